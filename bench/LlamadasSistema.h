#pragma once
// The read and write calls the process has made so far, as the kernel counts them.
#include <fstream>
#include <string>

namespace bench_support {

// `clave` is "syscr:" for read calls, "syscw:" for write calls.
inline double llamadasContadas(const std::string& clave) {
    std::ifstream io("/proc/self/io");
    for (std::string leida; io >> leida;) {
        double n = 0;
        io >> n;
        if (leida == clave) return n;
    }
    return 0;
}

inline double llamadasLectura() { return llamadasContadas("syscr:"); }
inline double llamadasEscritura() { return llamadasContadas("syscw:"); }

}  // namespace bench_support
