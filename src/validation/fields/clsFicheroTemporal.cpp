#include "validation/fields/clsFicheroTemporal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/os/TempFiles.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "validation/fields/FuncionesBasicas.h"

namespace fields {

namespace {

[[noreturn]] void raiseDiskFullAt(const std::string& folder) {
    std::filesystem::path named = os::nativePath(folder);
    if (!named.has_filename()) named = named.parent_path();  // the trailing separator
    os::raiseSystemErrorAt(ENOSPC, named, true);
}

}  // namespace

void clsFicheroTemporal::forget() {
    strNF_Temporal_.clear();
    booCreado_ = false;
}

std::string clsFicheroTemporal::strCrear(std::optional<std::string> p_strPath, std::optional<std::string> p_strPrefijo,
                                         std::optional<std::int16_t> p_intIndice) {
    forget();
    try {
        std::string prefix = vb::Left(p_strPrefijo ? *p_strPrefijo : std::string("_$$"), 3);
        for (char& c : prefix)
            if (c == '/' || c == '\\') c = '_';  // the name stays inside the folder
        const std::int16_t index = p_intIndice.value_or(0);
        if (FuncionesBasicas::booStrVacio(strPath_))
            strPath_ = p_strPath && !FuncionesBasicas::booStrVacio(*p_strPath) ? *p_strPath
                                                                              : FuncionesBasicas::strGetTempPath();
        const std::filesystem::path folder = os::nativePath(strPath_);
        std::string name;
        if (index == 0) {
            name = os::createUniqueFile(prefix, ".TMP", folder).string();
        } else {
            char number[8];
            std::snprintf(number, sizeof number, "%X", static_cast<unsigned>(static_cast<std::uint16_t>(index)));
            name = (folder / (prefix + number + ".TMP")).string();
        }
        strNF_Temporal_ = name;
        booCreado_ = true;
        return name;
    } catch (const vb::Error& fallo) {
        forget();
        if (fallo.number() != vb::err::DiskFull) return {};
        // Without a folder of its own the temporary folder could not be made; its error names
        // the folder in which it was to be made.
        if (FuncionesBasicas::booStrVacio(strPath_)) throw;
        raiseDiskFullAt(strPath_);
    } catch (...) {
        forget();
        return {};
    }
}

void clsFicheroTemporal::Borrar() {
    if (!booCreado_) return;
    std::error_code ignored;
    std::filesystem::remove(strNF_Temporal_, ignored);
    forget();
}

bool clsFicheroTemporal::booReCrear() {
    if (!booCreado_) return false;
    const int fd = ::open(strNF_Temporal_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace fields
