#include "validation/fields/General.h"

#include "platform/ui/Trap.h"
#include "platform/vb/Strings.h"

namespace fields {

bool General::booDescomponerCadena(std::string_view p_strCadena, vb::Collection<std::string>& p_Partes,
                                   std::string_view p_strSeparador, bool p_booAgregarPartesVacias,
                                   bool p_booUtilizarValorComoClave) {
    bool failed = false;
    try {
        p_Partes.clear();
        if (p_booUtilizarValorComoClave) p_booAgregarPartesVacias = false;
        std::u32string part;
        for (char32_t c : vb::toUtf32(p_strCadena)) {
            if (c == 0 || c == 9 || c == 10 || c == 13 || c == 27) c = U' ';
            if (vb::toUtf8(c) == p_strSeparador) {
                if (!AgregarParte(vb::toUtf8(part), p_booAgregarPartesVacias, p_booUtilizarValorComoClave, p_Partes))
                    failed = true;
                part.clear();  // a part that could not be added is dropped, not joined to the next
            } else {
                part += c;
            }
        }
        if (!AgregarParte(vb::toUtf8(part), p_booAgregarPartesVacias, p_booUtilizarValorComoClave, p_Partes))
            failed = true;
    } catch (...) {
        ui::showFailure("Descomponer Cadena", ui::describeCurrentException());
        failed = true;
    }
    return !failed;
}

bool General::AgregarParte(const std::string& p_strParte, bool p_booAgregarVacia, bool p_booComoClave,
                           vb::Collection<std::string>& p_Partes) {
    try {
        const std::string part = vb::Trim(p_strParte);
        if (!part.empty() || p_booAgregarVacia) {
            if (p_booComoClave)
                p_Partes.add(part, part);
            else
                p_Partes.add(part);
        }
        return true;
    } catch (...) {
        ui::showFailure("Agregar Parte", ui::describeCurrentException());
        return false;
    }
}

}  // namespace fields
