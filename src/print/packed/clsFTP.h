#pragma once
// The FTP retrieval of missing definition files, page images and forms libraries: the list
// of wanted files, a retrieval that fetches what is missing (the forms library in place of
// the single files when one was named), and the local fallback of a library installed with
// another program.
#include <optional>
#include <string>
#include <vector>

#include "print/engine/B_FUN_IMAGEN.h"

class clsFTP {
public:
    std::string strURL;       // server address without a scheme
    std::string strUsuario;
    std::string strPassword;  // never logged
    // Seconds after which a command that does not move is cancelled.
    long lngSegundosEspera = 30;

    void NuevaTransferencia();
    void AgregarArchivo(const std::string& p_strNombreArchivo, const std::string& p_strSubCarpetaFTP,
                        const std::string& p_strCarpetaDestino, bool p_booFicheroComprimido);
    bool booRecuperarArchivos(bool p_booMostrarVentana, bool& p_booFTP_Realizado,
                              const std::string& p_strCodigoProgramaLocal, B_FUN_IMAGEN::Log& p_colErrores);
    long lngNumArchivos() const { return static_cast<long>(colArchivos_.size()); }
    void GuardarInformeErrores(const std::string& p_strFichero);
    bool booLocalizarLibreriaEnProgramaAyuda(const std::string& p_strCodigo, const std::string& p_strLibreria,
                                             B_FUN_IMAGEN::Log& p_colErrores);

private:
    struct Entrada {
        std::string ARCHIVO;
        std::string SC_FTP;
        std::string CARPETA_DESTINO;
    };
    std::vector<Entrada> colArchivos_;
    std::optional<Entrada> colArchivoComprimido_;
    std::vector<std::string> colInformeErrores_;
};
