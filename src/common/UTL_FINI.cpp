#include "common/UTL_FINI.h"

#include "platform/ini/IniFile.h"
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
        if (ini::writeString(fichero, seccion, clave, valor)) return true;
        mostrarFallo(vb::runtimeErrorText(vb::err::PathFileAccess) + ": " + fichero);
    } catch (...) {
        mostrarFallo(ui::describeCurrentException());
    }
    return false;
}

}  // namespace UTL_FINI
