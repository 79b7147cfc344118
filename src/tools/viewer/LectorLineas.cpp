#include "tools/viewer/LectorLineas.h"

#include <cerrno>

#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/ui/Trap.h"

LectorLineas::LectorLineas(const std::string& p_strFichero) : lector_(p_strFichero) {
    if (!lector_.isOpen()) os::raiseSystemError(errno);
}

bool LectorLineas::booLeerLinea(std::string& p_strLinea, std::int64_t& p_lngPosicion) {
    if (!lector_.next(bruto_, p_lngPosicion)) return false;
    if (vb::isAscii(bruto_)) {
        p_strLinea.swap(bruto_);
    } else {
        p_strLinea = vb::decode(bruto_, vb::CodePage::Windows1252);
    }
    return true;
}

void LectorLineas::Situar(std::int64_t p_lngPosicion) {
    if (!lector_.seek(p_lngPosicion)) vb::raise(vb::err::InputPastEnd);
}

std::string RegistroXML(const std::string& p_strLinea) {
    return ui::trapped<std::string>("Registro XML", {}, [&] {
        const std::string linea = vb::Trim(p_strLinea);
        if (linea.empty()) return std::string();
        const std::size_t cierre = linea.find('>');
        const std::size_t desde = cierre == std::string::npos ? 0 : cierre + 1;
        const std::size_t hasta = linea.find('<', desde);
        if (hasta == std::string::npos) vb::raise(vb::err::InvalidCall);
        return linea.substr(desde, hasta - desde);
    });
}

std::string strRegistroDeLinea(const std::string& p_strLinea, bool p_booInternet) {
    if (!p_booInternet) return p_strLinea;
    if (vb::Trim(vb::UCase(vb::Left(p_strLinea, 7))) != "<SUBREG") return {};
    return RegistroXML(p_strLinea);
}
