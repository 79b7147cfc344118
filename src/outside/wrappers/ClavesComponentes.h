#pragma once
// The keys of the outside components, one value each for the whole program: the key of the
// file seals and the password of the internet file's archive that the filing-file viewer
// opens. Both are settings of the shared INI with fixed defaults; callers hand them to the
// components and never log or show them.
#include <string>

namespace wrappers {

// Section "CLAVES" of the shared INI, key "Sello"; the default key when absent or empty.
std::string strClaveSello();
// Section "CLAVES" of the shared INI, key "ZipVisor"; the default password when absent or empty.
std::string strPasswordZipVisor();

}  // namespace wrappers
