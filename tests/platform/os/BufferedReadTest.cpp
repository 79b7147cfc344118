// A file read in small pieces through the reader's buffer: the same bytes as the file, from any
// place onward, in few read calls.
#include "platform/os/BufferedRead.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "platform/os/OpenName.h"
#include "platform/os/Paths.h"
#include "support/TempDir.h"

namespace {

// The read calls the process has made so far, as the kernel counts them.
long llamadasLectura() {
    std::ifstream io("/proc/self/io");
    for (std::string clave; io >> clave;) {
        long n = 0;
        io >> n;
        if (clave == "syscr:") return n;
    }
    return 0;
}

class BufferedRead : public ::testing::Test {
protected:
    BufferedRead() {
        std::mt19937 azar(7);
        bytes.resize(3 * os::BufferedRead::BufferSize + 1234);
        for (char& c : bytes) c = static_cast<char>(azar());
        os::writeFileAtomically(dir.file("DATOS.BIN"), bytes);
    }
    testing_support::TempDir dir;
    std::string bytes;
};

TEST_F(BufferedRead, PiecesOfAnySizeFromAnyPlaceAreTheFilesBytesUpToItsEnd) {
    const os::OpenedFile file(dir.file("DATOS.BIN"));
    const std::size_t buffer = os::BufferedRead::BufferSize;
    struct Caso {
        std::uintmax_t desde;
        std::size_t trozo;
    } casos[] = {{0, 1}, {0, 512}, {0, 5000}, {17, 512}, {buffer - 1, 5000}, {0, buffer}, {3, buffer + 1},
                 {0, 4 * buffer}, {bytes.size(), 512}, {bytes.size() + 10, 512}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.desde) + " in pieces of " + std::to_string(caso.trozo));
        os::BufferedRead lectura(file, caso.desde);
        std::string leido, trozo(caso.trozo, '\0');
        for (std::size_t n; (n = lectura.read(trozo.data(), trozo.size())) > 0;) {
            leido.append(trozo, 0, n);
            if (n < trozo.size()) EXPECT_EQ(lectura.read(trozo.data(), trozo.size()), 0u) << "a short piece ends it";
        }
        const std::string esperado = caso.desde < bytes.size() ? bytes.substr(caso.desde) : std::string();
        EXPECT_TRUE(leido == esperado) << leido.size() << " bytes read of " << esperado.size();
    }
}

TEST_F(BufferedRead, SmallPiecesTakeOneReadCallForEachBufferOfTheFile) {
    const os::OpenedFile file(dir.file("DATOS.BIN"));
    os::BufferedRead lectura(file);
    char trozo[512];
    const long antes = llamadasLectura();
    std::size_t total = 0;
    for (std::size_t n; (n = lectura.read(trozo, sizeof trozo)) > 0;) total += n;
    const long llamadas = llamadasLectura() - antes;
    EXPECT_EQ(total, bytes.size());
    // Four buffers and the read that finds the end, beside the few calls that read the count;
    // one call a piece would be 400.
    EXPECT_LE(llamadas, 10) << "read calls for " << total / sizeof trozo << " pieces";
}

}  // namespace
