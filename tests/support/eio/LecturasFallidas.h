#pragma once
// The full disk of LecturasFallidas.cpp set from inside the executable that links it, in place
// of its environment variables (testing_support::CarpetaLlena sets it for a scope).
#include <cerrno>
#include <string>

namespace testing_support::eio {

struct DiscoLleno {
    // The beginning of the paths on the full disk, a folder with its slash at the end.
    std::string carpeta;
    // The bytes still written there (counted from `llenarDisco`); the writes past them fail with
    // `error` (EIO for a disk that fails rather than fills).
    long long libres = 0;
    int error = ENOSPC;
    // Whether no folder or unique file can be made there either (mkdir, mkdtemp, mkostemps).
    bool sinEntradasNuevas = false;
};

void llenarDisco(const DiscoLleno& disco);
void vaciarDisco();

}  // namespace testing_support::eio
