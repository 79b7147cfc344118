#include "tools/viewer/LectorLineas.h"

#include <algorithm>
#include <cstring>

#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/vb/CodePage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/ui/Trap.h"

namespace {

constexpr std::size_t TamañoBloque = 1 << 16;

bool esAscii(const std::string& texto) {
    return std::all_of(texto.begin(), texto.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

LectorLineas::LectorLineas(const std::string& p_strFichero) : bloque_(TamañoBloque) {
    fichero_.open(os::nativePath(p_strFichero), std::ios::binary);
    if (!fichero_) os::raiseSystemError(errno);
    fichero_.seekg(0, std::ios::end);
    longitud_ = static_cast<std::int64_t>(fichero_.tellg());
    fichero_.seekg(0);
}

bool LectorLineas::booRellenar() {
    fichero_.read(bloque_.data(), static_cast<std::streamsize>(bloque_.size()));
    inicio_ = 0;
    fin_ = static_cast<std::size_t>(fichero_.gcount());
    return fin_ > 0;
}

bool LectorLineas::booLeerLinea(std::string& p_strLinea, std::int64_t& p_lngPosicion) {
    p_lngPosicion = posicion_;
    bruto_.clear();
    bool leido = false;
    for (;;) {
        if (inicio_ == fin_ && !booRellenar()) break;
        leido = true;
        const char* desde = bloque_.data() + inicio_;
        const void* salto = std::memchr(desde, '\n', fin_ - inicio_);
        const std::size_t hasta =
            salto ? static_cast<std::size_t>(static_cast<const char*>(salto) - desde) : fin_ - inicio_;
        bruto_.append(desde, hasta);
        const std::size_t tomados = hasta + (salto ? 1 : 0);
        inicio_ += tomados;
        posicion_ += static_cast<std::int64_t>(tomados);
        if (salto) break;
    }
    if (!leido) return false;
    if (!bruto_.empty() && bruto_.back() == '\r') bruto_.pop_back();
    if (esAscii(bruto_)) {
        p_strLinea.swap(bruto_);
    } else {
        p_strLinea = vb::decode(bruto_, vb::CodePage::Windows1252);
    }
    return true;
}

void LectorLineas::Situar(std::int64_t p_lngPosicion) {
    fichero_.clear();
    fichero_.seekg(p_lngPosicion);
    if (!fichero_) vb::raise(vb::err::InputPastEnd);
    inicio_ = fin_ = 0;
    posicion_ = p_lngPosicion;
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
