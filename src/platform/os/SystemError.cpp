#include "platform/os/SystemError.h"

#include <cerrno>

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
    case EWOULDBLOCK: return vb::err::PermissionDenied;
    case ENAMETOOLONG: return vb::err::BadFileName;
    case EIO: return vb::err::DeviceIO;
    default: return vb::err::PathFileAccess;
    }
}

void raiseSystemError(int errnoValue, bool pathIsFolder) {
    const long number = errorNumberOf(errnoValue, pathIsFolder);
    throw SystemFailure(number, vb::runtimeErrorText(number), errnoValue);
}

void raiseSystemErrorAt(int errnoValue, const std::filesystem::path& where, bool pathIsFolder) {
    const long number = errorNumberOf(errnoValue, pathIsFolder);
    throw SystemFailure(number, vb::runtimeErrorText(number) + ": " + where.string(), errnoValue);
}

}  // namespace os
