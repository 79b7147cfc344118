// The full disk the other tests stand on: set from inside through CarpetaLlena or by the
// variables of the preloaded library, the writes below the folder go until the bytes left are
// written and then fail, the other folders keep their room, and new entries are refused only
// when asked.
#include "support/discolleno/CarpetaLlena.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "platform/os/Paths.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CarpetaLlena;

// Ten bytes, so the results below read directly as whole writes (10), partial ones (smaller) or
// failures (-1).
const std::string Datos = "0123456789";

// One way of writing `Datos` to a file open at `fd`.
struct Llamada {
    const char* nombre;
    // Hands back the call's own result, so that a short write stays visible to the test.
    std::function<ssize_t(int)> escribir;
};

// One entry for each kind of replaced write call. pwrite is given the current end of the file as
// its offset, so it appends just as the other two do.
const Llamada Llamadas[] = {
    {"write", [](int fd) { return ::write(fd, Datos.data(), Datos.size()); }},
    {"pwrite", [](int fd) { return ::pwrite(fd, Datos.data(), Datos.size(), ::lseek(fd, 0, SEEK_END)); }},
    {"writev",
     [](int fd) {
         // Split, so that what fits ends inside a part.
         const iovec partes[] = {{const_cast<char*>(Datos.data()), 4}, {const_cast<char*>(Datos.data() + 4), 6}};
         // With 5 bytes left, this must write all 4 of the first part and 1 of the second.
         return ::writev(fd, partes, 2);
     }},
};

// Keeps a file open for a scope. O_APPEND makes a later opening of the same file continue after
// what is there rather than overwrite it.
struct Fichero {
    explicit Fichero(const fs::path& ruta) : fd(::open(ruta.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600)) {}
    ~Fichero() { ::close(fd); }
    int fd;
};

// The results of four writes of `Datos` and the error of the last one.
std::vector<ssize_t> cuatroEscrituras(const Llamada& llamada, const fs::path& ruta, int& error) {
    const Fichero f(ruta);
    std::vector<ssize_t> hechas;
    errno = 0;
    for (int i = 0; i < 4; ++i) hechas.push_back(llamada.escribir(f.fd));
    // Taken before `f` closes its descriptor, which could change errno. It tells something only
    // when the last write returned -1.
    error = errno;
    return hechas;
}

// Gives each test a folder to fill, with a subfolder, and a neighbour that must stay unaffected.
// The destructor clears the environment variables because they belong to the process and would
// otherwise reach the tests that run after.
class DiscoSimulado : public ::testing::Test {
protected:
    DiscoSimulado() {
        fs::create_directories(llena / "dentro");
        fs::create_directories(vecina);
    }
    ~DiscoSimulado() override {
        unsetenv("TELVO_DISCO_LLENO");
        unsetenv("TELVO_DISCO_LIBRE");
        unsetenv("TELVO_FALLAR_ESCRITURAS");
    }

    // Declared before the two paths, since they are initialised from it in declaration order.
    testing_support::TempDir dir;
    fs::path llena = dir.path() / "llena";
    // A folder whose name begins as the full one's.
    fs::path vecina = dir.path() / "llena2";
};

TEST_F(DiscoSimulado, TheWritesGoUntilTheBytesLeftAreWrittenAndThenFailWithTheDisksError) {
    for (const int fallo : {ENOSPC, EIO})
        for (const Llamada& llamada : Llamadas) {
            SCOPED_TRACE(std::string(llamada.nombre) + (fallo == EIO ? " EIO" : " ENOSPC"));
            // The error number in the name gives each pair of call and error a new file, so the
            // content check below sees just this round's bytes.
            const fs::path ruta = llena / "dentro" / (std::string(llamada.nombre) + std::to_string(fallo));
            int error = 0;
            {
                // Two writes of 10 leave 5 of the 25 bytes, the third writes those 5 and the
                // fourth finds none left.
                const CarpetaLlena lleno(llena, 25, fallo);
                EXPECT_EQ(cuatroEscrituras(llamada, ruta, error), (std::vector<ssize_t>{10, 10, 5, -1}));
                EXPECT_EQ(error, fallo);
                EXPECT_EQ(os::readFile(ruta), Datos + Datos + Datos.substr(0, 5));
                // Other folders keep their room.
                EXPECT_EQ(cuatroEscrituras(llamada, vecina / llamada.nombre, error),
                          (std::vector<ssize_t>{10, 10, 10, 10}));
            }
            // A new full disk has its own bytes left.
            {
                // The same folder and file again: had the 25 bytes already written still counted,
                // nothing would fit in 12. Starting from zero, 10 go in, then 2, then none.
                const CarpetaLlena lleno(llena, 12, fallo);
                EXPECT_EQ(cuatroEscrituras(llamada, ruta, error), (std::vector<ssize_t>{10, 2, -1, -1}));
            }
            // Both objects are out of scope here, and the destructor of the last one emptied the
            // disk setting.
            EXPECT_EQ(cuatroEscrituras(llamada, ruta, error), (std::vector<ssize_t>{10, 10, 10, 10}))
                << "the disk has room again";
        }
}

TEST_F(DiscoSimulado, AWriteOfNoBytesWritesNothingAndDoesNotFail) {
    const Fichero f(llena / "vacio");
    // The write of one byte comes second to show that the disk really is full, and to leave in
    // errno the error that the caller checks.
    const auto sinBytes = [&] {
        EXPECT_EQ(::write(f.fd, Datos.data(), 0), 0);
        EXPECT_EQ(::write(f.fd, Datos.data(), 1), -1);
    };
    {
        // Without a byte count the object leaves zero bytes, so even a single byte is refused.
        const CarpetaLlena lleno(llena);
        sinBytes();
        EXPECT_EQ(errno, ENOSPC);
    }
    setenv("TELVO_DISCO_LLENO", (llena.string() + "/").c_str(), 1);
    sinBytes();
    EXPECT_EQ(errno, ENOSPC);
    // The full disk is looked up before the failing writes, so while this variable named the
    // folder the error would stay ENOSPC and not become EIO.
    unsetenv("TELVO_DISCO_LLENO");
    setenv("TELVO_FALLAR_ESCRITURAS", (llena.string() + "/").c_str(), 1);
    sinBytes();
    EXPECT_EQ(errno, EIO);
}

TEST_F(DiscoSimulado, NewEntriesAreRefusedBelowTheFolderOnlyWhenAsked) {
    struct Entrada {
        const char* nombre;
        std::function<bool(const fs::path& carpeta)> hacer;
    };
    const Entrada entradas[] = {
        {"mkdir", [](const fs::path& c) { return ::mkdir((c / "nueva").c_str(), 0700) == 0; }},
        {"mkdtemp",
         [](const fs::path& c) {
             std::string plantilla = (c / "tmp.XXXXXX").string();
             return ::mkdtemp(plantilla.data()) != nullptr;
         }},
        {"mkostemps",
         [](const fs::path& c) {
             std::string plantilla = (c / "tmp.XXXXXX.txt").string();
             // The 4 is the length of `.txt`, the suffix mkostemps must leave alone after the X's.
             const int fd = ::mkostemps(plantilla.data(), 4, 0);
             if (fd >= 0) ::close(fd);
             return fd >= 0;
         }},
    };
    for (const Entrada& e : entradas) {
        SCOPED_TRACE(e.nombre);
        {
            const CarpetaLlena lleno(llena, CarpetaLlena::Entradas::Rechazadas);
            // The check is on the parent of the new entry, so the folder itself and one nested in
            // it are both covered.
            for (const fs::path& carpeta : {llena, llena / "dentro"}) {
                errno = 0;
                EXPECT_FALSE(e.hacer(carpeta)) << carpeta;
                EXPECT_EQ(errno, ENOSPC);
            }
            EXPECT_TRUE(e.hacer(vecina));
        }
        // The default admits new entries even with no bytes left. For mkdir this also shows that
        // the refused call made nothing: `nueva` would already exist and the call would fail.
        const CarpetaLlena lleno(llena / "dentro");
        EXPECT_TRUE(e.hacer(llena / "dentro"));
    }
}

TEST_F(DiscoSimulado, TheVariablesOfThePreloadedLibraryFillTheDiskOfTheFolderTheyName) {
    for (const Llamada& llamada : Llamadas) {
        SCOPED_TRACE(llamada.nombre);
        const fs::path ruta = llena / llamada.nombre;
        int error = 0;
        setenv("TELVO_DISCO_LLENO", (llena.string() + "/").c_str(), 1);
        setenv("TELVO_DISCO_LIBRE", "15", 1);
        // Of the 15 bytes, 10 go to the first write and 5 to the second.
        EXPECT_EQ(cuatroEscrituras(llamada, ruta, error), (std::vector<ssize_t>{10, 5, -1, -1}));
        EXPECT_EQ(error, ENOSPC);
        // Named again, the same folder keeps its count; another one starts its own.
        setenv("TELVO_DISCO_LLENO", (llena.string() + "/").c_str(), 1);
        EXPECT_EQ(cuatroEscrituras(llamada, ruta, error), (std::vector<ssize_t>{-1, -1, -1, -1}));
        setenv("TELVO_DISCO_LLENO", (vecina.string() + "/").c_str(), 1);
        // The count now belongs to `llena2`. That is also why the next call in the loop gets its
        // full 15 bytes when `llena` is named again.
        EXPECT_EQ(cuatroEscrituras(llamada, vecina / llamada.nombre, error), (std::vector<ssize_t>{10, 5, -1, -1}));
        setenv("TELVO_DISCO_LLENO", (llena.string() + "/").c_str(), 1);
        // Without a number of bytes left nothing fits, whatever was counted. It has to be unset
        // before the writes: coming back from `llena2` restarts the count, so with 15 still set
        // they would give 10 and 5 again.
        unsetenv("TELVO_DISCO_LIBRE");
        EXPECT_EQ(cuatroEscrituras(llamada, ruta, error), (std::vector<ssize_t>{-1, -1, -1, -1}));
        unsetenv("TELVO_DISCO_LLENO");

        setenv("TELVO_FALLAR_ESCRITURAS", (llena.string() + "/").c_str(), 1);
        EXPECT_EQ(cuatroEscrituras(llamada, ruta, error), (std::vector<ssize_t>{-1, -1, -1, -1}));
        EXPECT_EQ(error, EIO);
        unsetenv("TELVO_FALLAR_ESCRITURAS");
        // With none of the variables set, the same file takes whole writes again.
        EXPECT_EQ(cuatroEscrituras(llamada, ruta, error), (std::vector<ssize_t>{10, 10, 10, 10}));
    }
}

}  // namespace
