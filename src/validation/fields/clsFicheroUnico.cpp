#include "validation/fields/clsFicheroUnico.h"

#include <filesystem>
#include <system_error>

#include "platform/vb/Strings.h"
#include "validation/fields/FuncionesBasicas.h"

namespace fields {

clsFicheroUnico::~clsFicheroUnico() {
    try {
        booBorrar();  // also a file closed earlier, unless another holder has its name now
    } catch (...) {
    }
}

void clsFicheroUnico::strFileExt(const std::string& extension) {
    if (FuncionesBasicas::booStrVacio(extension) || extension == ".") return;
    if (extension.front() != '.') {
        strFileExt_ = "." + extension;
    } else if (extension.find('.', 1) == std::string::npos) {
        strFileExt_ = extension;
    }
}

void clsFicheroUnico::strPath(const std::string& path) {
    if (FuncionesBasicas::booStrVacio(path)) return;
    strPath_ = FuncionesBasicas::strAddBS(path);
}

std::string clsFicheroUnico::strCrear(std::optional<std::string> p_strPath, std::optional<std::string> p_strPrefijo,
                                      std::optional<std::int16_t> p_intLongitud,
                                      std::optional<std::string> p_strFileExt,
                                      std::optional<std::int32_t> p_intCodigoInicio) {
    if (booAbierto()) return {};
    if (p_strPath) strPath(*p_strPath);
    if (p_strPrefijo) strPrefijo = *p_strPrefijo;
    if (p_intLongitud) intLongitud = *p_intLongitud;
    if (p_strFileExt) strFileExt(*p_strFileExt);
    long number = p_intCodigoInicio.value_or(0);

    std::error_code ec;
    if (FuncionesBasicas::booStrVacio(strPath_) || !std::filesystem::is_directory(strPath_, ec) || intLongitud == 0)
        return {};
    const long digits = intLongitud - vb::Len(strPrefijo);
    if (digits < 1) return {};
    long highest = 1;
    for (long i = 0; i < digits && highest <= 1000000000L; ++i) highest *= 10;
    highest -= 1;

    for (; number <= highest; ++number) {
        const std::string code =
            FuncionesBasicas::strAlinNumeroDer(std::to_string(number), static_cast<std::int16_t>(digits), "0");
        const std::string name = strPrefijo + code + strFileExt_;
        const std::string fullName = strPath_ + name;
        switch (reserva_.tryHoldOwnerOnly(fullName)) {
        case os::HeldFile::Outcome::Held:
            strCodigo_ = code;
            strFileName_ = name;
            return fullName;
        case os::HeldFile::Outcome::HeldByAnother:
            continue;
        case os::HeldFile::Outcome::CannotOpen:
            return {};
        }
    }
    return {};
}

bool clsFicheroUnico::booCerrar() {
    if (!booAbierto()) return false;
    reserva_.release();
    return true;
}

bool clsFicheroUnico::booBorrar() {
    if (strFileName_.empty()) return booCerrar();
    const std::string fullName = strPath_ + strFileName_;
    std::error_code ec;
    bool deleted = false;
    if (booAbierto()) {
        deleted = std::filesystem::remove(fullName, ec);  // still under our lock
    } else {
        // Closed earlier: the name may have been reserved by another holder since.
        deleted = std::filesystem::exists(fullName, ec) && os::removeIfNotHeld(fullName);
    }
    booCerrar();
    return deleted;
}

}  // namespace fields
