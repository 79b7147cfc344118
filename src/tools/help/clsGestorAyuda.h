#pragma once
// Opens an HTML help page of the program with the desktop's opener, optionally at a
// bookmark. Pages are files "<folder>/<page>_<language>.HTML".
#include <string>

class clsGestorAyuda {
public:
    // The folder of the help pages.
    std::string strRuta;

    // Opens page `p_strNombre` in language `p_strIdioma` of folder `p_strRuta`, at the bookmark
    // when it is not blank. A failure to open is shown in a message box with its reason.
    void Ayuda(const std::string& p_strRuta, const std::string& p_strNombre, const std::string& p_strIdioma,
               const std::string& p_strMarcador);
    // Ayuda on the folder strRuta; any other error is ignored.
    void MostrarAyuda(const std::string& p_strNombre, const std::string& p_strIdioma, const std::string& p_strMarcador);

    // The page file of a folder, page and language.
    static std::string strRutaPagina(const std::string& ruta, const std::string& nombre, const std::string& idioma);
    // The text shown for an opening result code of 32 or less.
    static std::string strMensajeError(long codigo);

private:
    long lngAbrirArchivo(const std::string& destino);
};
