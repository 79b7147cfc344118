/*
 * Turns the errno of a failed system call into a runtime error number, a text and a thrown
 * SystemFailure that keeps the errno. Both raising functions take their number from errorNumberOf,
 * but only the one given a path builds its text with systemErrorText, which hands ELOOP to
 * linkNotFollowedText.
 */
#include "platform/os/SystemError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/OpenName.h"

#include "platform/vb/Error.h"

namespace os {

long errorNumberOf(int errnoValue, bool pathIsFolder) {
    switch (errnoValue) {
    case ENOENT:
    case ENOTDIR: return pathIsFolder ? vb::err::PathNotFound : vb::err::FileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return vb::err::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    // Same value as EAGAIN on Linux, so openLockFile giving up after its attempts also maps to 70.
    case EWOULDBLOCK: return vb::err::PermissionDenied;
    case ENAMETOOLONG: return vb::err::BadFileName;
    case EIO: return vb::err::DeviceIO;
    // ELOOP ends here as 75, though systemErrorText words it differently.
    default: return vb::err::PathFileAccess;
    }
}

std::string linkNotFollowedText(const std::filesystem::path& link) {
    std::string text = "No se sigue el vínculo '" + link.string() + "'";
    // A bare name has an empty parent, which open would refuse with ENOENT.
    const std::filesystem::path holding = link.has_parent_path() ? link.parent_path() : std::filesystem::path(".");
    const int folder = ::open(holding.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened becomes the reason itself; O_PATH needs no read permission on
    // it.
    const auto why = folder >= 0 ? whyNotOwnFolder(folder) : std::optional<NotOwnFolder>(NotOwnFolder{holding});
    if (folder >= 0) ::close(folder);
    if (!why) return text;
    const std::string shown = why->folder.empty() ? holding.string() : why->folder.string();
    return text + ": la carpeta '" + shown + (why->otherOwner ? "' es de otra cuenta" : "' la pueden escribir otras cuentas");
}

std::string systemErrorText(int errnoValue, const std::filesystem::path& where, bool pathIsFolder) {
    if (errnoValue == ELOOP) return linkNotFollowedText(where);
    return vb::runtimeErrorText(errorNumberOf(errnoValue, pathIsFolder)) + ": " + where.string();
}

void raiseSystemError(int errnoValue, bool pathIsFolder) {
    const long number = errorNumberOf(errnoValue, pathIsFolder);
    throw SystemFailure(number, vb::runtimeErrorText(number), errnoValue);
}

void raiseSystemErrorAt(int errnoValue, const std::filesystem::path& where, bool pathIsFolder) {
    throw SystemFailure(errorNumberOf(errnoValue, pathIsFolder), systemErrorText(errnoValue, where, pathIsFolder),
                        errnoValue);
}

}  // namespace os
