#pragma once
// Small file helpers of the wrapper tests.
#include <fstream>
#include <iterator>
#include <string>

namespace wrappers_test {

inline void escribir(const std::string& ruta, const std::string& bytes) {
    std::ofstream(ruta, std::ios::binary) << bytes;
}

inline std::string leer(const std::string& ruta) {
    std::ifstream entrada(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

}  // namespace wrappers_test
