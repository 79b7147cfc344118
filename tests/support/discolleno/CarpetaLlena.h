#pragma once
// A folder on a full disk, in the executable that links this library: while an object lives,
// every write of data to a file below its folder fails with ENOSPC, and so, when asked, does
// making a new folder or unique file there (mkdir, mkdtemp, mkostemps). A disk may also keep
// some bytes left, and fail past them with another error (EIO for a disk that fails).
#include <cerrno>
#include <filesystem>

namespace testing_support {

class CarpetaLlena {
public:
    enum class Entradas { Admitidas, Rechazadas };
    explicit CarpetaLlena(const std::filesystem::path& carpeta, Entradas nuevas = Entradas::Admitidas);
    // The writes below `carpeta` go until `libres` bytes are written; the one that crosses it
    // writes what fits, and the later ones fail with `error`.
    CarpetaLlena(const std::filesystem::path& carpeta, long long libres, int error = ENOSPC);
    ~CarpetaLlena();
    CarpetaLlena(const CarpetaLlena&) = delete;
    CarpetaLlena& operator=(const CarpetaLlena&) = delete;
};

}  // namespace testing_support
