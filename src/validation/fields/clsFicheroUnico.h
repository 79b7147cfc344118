#pragma once
// Reserves a numbered file name "<prefix><number filled with zeros><extension>" of a fixed
// length in a folder by creating the file (owner-only) and holding it locked until it is
// closed; numbers held by another holder are passed over. Releasing the object deletes
// the reserved file.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/os/HeldFile.h"

namespace fields {

class clsFicheroUnico {
public:
    clsFicheroUnico() = default;
    ~clsFicheroUnico();
    clsFicheroUnico(const clsFicheroUnico&) = delete;
    clsFicheroUnico& operator=(const clsFicheroUnico&) = delete;

    std::string strPrefijo;
    std::int16_t intLongitud = 0;  // characters of prefix plus number

    bool booAbierto() const { return reserva_.held(); }
    // "TXT" and ".TXT" are stored as ".TXT"; a blank text, "." and a text with a second
    // dot are ignored.
    void strFileExt(const std::string& extension);
    const std::string& strFileExt() const { return strFileExt_; }
    // Stored trimmed and ending in the path separator; a blank text is ignored.
    void strPath(const std::string& path);
    const std::string& strPath() const { return strPath_; }
    const std::string& strFileName() const { return strFileName_; }
    const std::string& strCodigo() const { return strCodigo_; }

    // Applies the arguments given, then reserves the first free number from the first
    // number (0 when omitted). The full name, or empty when a file is already reserved,
    // the settings are incomplete, the folder is missing or every number is taken.
    std::string strCrear(std::optional<std::string> p_strPath = std::nullopt,
                         std::optional<std::string> p_strPrefijo = std::nullopt,
                         std::optional<std::int16_t> p_intLongitud = std::nullopt,
                         std::optional<std::string> p_strFileExt = std::nullopt,
                         std::optional<std::int32_t> p_intCodigoInicio = std::nullopt);
    // Closes the reserved file; True when one was open.
    bool booCerrar();
    // Closes and deletes the reserved file; True when a file was deleted.
    bool booBorrar();

private:
    std::string strPath_;
    std::string strFileExt_;
    std::string strFileName_;
    std::string strCodigo_;
    os::HeldFile reserva_;
};

}  // namespace fields
