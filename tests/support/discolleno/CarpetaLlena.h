#pragma once
// A folder on a full disk, in the executable that links this library: while an object lives,
// every write of data to a file below its folder fails with ENOSPC.
#include <filesystem>

namespace testing_support {

class CarpetaLlena {
public:
    explicit CarpetaLlena(const std::filesystem::path& carpeta);
    ~CarpetaLlena();
    CarpetaLlena(const CarpetaLlena&) = delete;
    CarpetaLlena& operator=(const CarpetaLlena&) = delete;
};

}  // namespace testing_support
