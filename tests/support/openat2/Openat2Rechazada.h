#pragma once
// The errno names the refusals of openat2 are given by, for both ways of refusing it.
#include <cerrno>
#include <cstring>

namespace testing_support {

// ENOSYS, EPERM or EINVAL by its name; 0 for any other text.
inline int errnoDeNombre(const char* nombre) {
    if (!nombre) return 0;
    if (std::strcmp(nombre, "ENOSYS") == 0) return ENOSYS;
    if (std::strcmp(nombre, "EPERM") == 0) return EPERM;
    if (std::strcmp(nombre, "EINVAL") == 0) return EINVAL;
    return 0;
}

}  // namespace testing_support
