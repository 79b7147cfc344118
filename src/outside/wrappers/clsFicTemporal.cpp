/*
 * Finds the temporary folder and creates new files, and turns a failure of either into an empty
 * string, so callers test for emptiness instead of catching.
 */
#include "outside/wrappers/clsFicTemporal.h"

#include "common/UTL_FIC.h"
#include "platform/os/TempFiles.h"

namespace wrappers {

std::string clsFicTemporal::strGetTempPath() const {
    try {
        return UTL_FIC::strDirectorioTemporal();
    } catch (...) {
        return {};
    }
}

std::string clsFicTemporal::strCrear() const {
    try {
        return os::createUniqueFile("QVD", ".TMP").string();
    } catch (...) {
        return {};
    }
}

}  // namespace wrappers
