/*
 * Reads and writes single INI values, turning an exception into a message box and a neutral
 * result, so callers need no try block of their own. The two lower routines build on that pair:
 * one follows an entry of QVD.INI to another program's INI file, the other copies a mark from
 * Instal.ini into a given file.
 */
#include "common/UTL_FINI.h"

#include "common/UTL_FIC.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Trap.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace UTL_FINI {

namespace {

// Boxes of these helpers carry an OK button only and the program's default caption.
void mostrarFallo(const std::string& descripcion) { ui::msgBox(descripcion, ui::style::OKOnly); }

}  // namespace

std::string strLeerValorINI(const std::string& fichero, std::string_view seccion, std::string_view clave,
                            std::string_view valorDefecto) {
    try {
        return vb::Trim(ini::readString(fichero, seccion, clave, valorDefecto));
    } catch (...) {
        mostrarFallo(ui::describeCurrentException());
        return {};
    }
}

bool GuardarValorINI(const std::string& fichero, std::string_view seccion, std::string_view clave,
                     std::string_view valor) {
    try {
        // A refused write comes back as false without a description, so the text is built here
        // with the file name; an exception brings its own.
        if (ini::writeString(fichero, seccion, clave, valor)) return true;
        mostrarFallo(vb::runtimeErrorText(vb::err::PathFileAccess) + ": " + fichero);
    } catch (...) {
        mostrarFallo(ui::describeCurrentException());
    }
    return false;
}

std::string strObtenerCarpetaDatos(const std::string& p_strCodigo, const std::string& p_strFicheroINI) {
    return ui::trapped<std::string>("Carpeta Red", {}, [&] {
        const std::string qvd = UTL_FIC::strComponerRuta(UTL_FIC::strDirectorioWindows(), "QVD.INI");
        const std::string entrada = strLeerValorINI(qvd, "PROGRAMAS DE AYUDA", p_strCodigo, "");
        // Not listed and not readable both arrive here as the empty text, and both end the search.
        if (entrada.empty()) return std::string();
        const std::string carpeta = UTL_FIC::strExtraerRuta(entrada);
        if (carpeta.empty()) return std::string();
        const std::string iniPrograma = UTL_FIC::strComponerRuta(carpeta, p_strFicheroINI);
        // Compared in upper case, so "Red" counts too; another value, or none, leaves the folder
        // of the QVD.INI entry as the answer.
        if (vb::UCase(strLeerValorINI(iniPrograma, "Instalacion", "TipoInstalacion", "")) == "RED")
            return strLeerValorINI(iniPrograma, "Instalacion", "CarpetaRed", "");
        return carpeta;
    });
}

void GrabarMarcaOrigenPrograma(const std::string& p_strFicheroDestino) {
    ui::trapped<bool>("GrabarMarcaOrigenPrograma", false, [&] {
        const std::string instal = UTL_FIC::strComponerRuta(os::programFolder().string(), "Instal.ini");
        const std::string marca = strLeerValorINI(instal, "Opciones", "TIPO_ORIGEN", "I");
        return GuardarValorINI(p_strFicheroDestino, "Parametros", "TIPO_ORIGEN", marca);
    });
}

}  // namespace UTL_FINI
