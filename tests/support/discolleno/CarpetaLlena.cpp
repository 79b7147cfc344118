/*
 * Ties the single process-wide full disk to an object's lifetime: a second live object replaces
 * the first one's setting, and whichever is destroyed first clears it.
 */
#include "support/discolleno/CarpetaLlena.h"

#include "support/eio/LecturasFallidas.h"

namespace testing_support {

namespace {

// Prefixes are compared with resolved paths, so symlinks must be gone; the slash keeps `llena2`
// from matching `llena`.
std::string conBarra(const std::filesystem::path& carpeta) {
    return std::filesystem::weakly_canonical(carpeta).string() + "/";
}

}  // namespace

CarpetaLlena::CarpetaLlena(const std::filesystem::path& carpeta, Entradas nuevas) {
    eio::llenarDisco({.carpeta = conBarra(carpeta), .sinEntradasNuevas = nuevas == Entradas::Rechazadas});
}

CarpetaLlena::CarpetaLlena(const std::filesystem::path& carpeta, long long libres, int error) {
    eio::llenarDisco({.carpeta = conBarra(carpeta), .libres = libres, .error = error});
}

CarpetaLlena::~CarpetaLlena() { eio::vaciarDisco(); }

}  // namespace testing_support
