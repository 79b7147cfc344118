/*
 * Reorders or strips characters of box-table texts purely by position.
 */
#include "data/objects/ModuloObjetos.h"

#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace ModuloObjetos {

std::string strFechaAAAAMMDD(std::string_view texto) {
    const std::string text = vb::Trim(texto);
    if (vb::Len(text) != 8) return {};
    // "01022024" is cut into 2024, 02 and 01 and gives "20240201"; the characters are not checked
    // to be digits.
    return vb::Mid(text, 5, 4) + vb::Mid(text, 3, 2) + vb::Mid(text, 1, 2);
}

std::string strQuitarPuntoDecimal(std::string_view texto) {
    try {
        const auto point = texto.find('.');
        if (point == std::string_view::npos) return std::string(texto);
        // "1.234.5" gives "1234.5": later points stay.
        return std::string(texto.substr(0, point)) + std::string(texto.substr(point + 1));
    } catch (...) {
        ui::showFailure("strQuitarPuntoDecimal", ui::describeCurrentException());
        return {};
    }
}

}  // namespace ModuloObjetos
