// A workstation that ends while others start: its number goes to one of them, never to two.
// The calls that let go of its marker and that lock a marker are interposed, so that a
// starting workstation runs at the moment the test chooses.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "main/shell/clsGestorRed.h"
#include "platform/os/HeldFile.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"
#include "support/tomada/CarpetaTomada.h"

namespace {

namespace fs = std::filesystem;

// The file watched (by its inode) and what is done when its descriptor is closed, or once it
// has been opened and is about to be locked.
ino_t watched = 0;
std::function<void()> afterClose, beforeLock;

bool isWatched(int fd) {
    struct stat info {};
    return watched != 0 && ::fstat(fd, &info) == 0 && info.st_ino == watched;
}

}  // namespace

extern "C" int close(int fd) {
    static const auto call = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "close"));
    if (!afterClose || !isWatched(fd)) return call(fd);
    const auto action = std::move(afterClose);
    afterClose = nullptr;
    const int result = call(fd);
    action();
    return result;
}

extern "C" int flock(int fd, int operation) noexcept {
    static const auto call = reinterpret_cast<int (*)(int, int)>(::dlsym(RTLD_NEXT, "flock"));
    if (beforeLock && isWatched(fd)) {
        const auto action = std::move(beforeLock);
        beforeLock = nullptr;
        action();
    }
    return call(fd, operation);
}

namespace {

class PuestoQueTermina : public ::testing::Test {
protected:
    void TearDown() override {
        afterClose = nullptr;
        beforeLock = nullptr;
        watched = 0;
    }
    // A workstation registered on the users folder.
    std::unique_ptr<clsGestorRed> registrar() {
        auto puesto = std::make_unique<clsGestorRed>(dir.path().string());
        std::string carpeta = usuarios.string();
        EXPECT_TRUE(puesto->booInicializar(carpeta));
        return puesto;
    }
    // Whether the workstation holds the file its marker's name stands for.
    ::testing::AssertionResult sostiene(const clsGestorRed& puesto) {
        const fs::path marcador = usuarios / puesto.strUsuario();
        os::HeldFile otro;
        if (puesto.strUsuario().empty() || otro.tryHold(marcador) != os::HeldFile::Outcome::HeldByAnother)
            return ::testing::AssertionFailure() << "nobody holds " << marcador;
        return ::testing::AssertionSuccess();
    }

    testing_support::ScopedScriptedDialogs cuadros;
    testing_support::TempDir dir;
    fs::path usuarios = dir.path() / "_Usuarios";
};

TEST_F(PuestoQueTermina, TwoWorkstationsStartingAsOneEndsNeverHoldOneNumber) {
    struct Momento {
        const char* cuando;
        bool alCerrar;  // the first starter runs once the ending one has let go of its marker
    };
    for (const auto& momento : {Momento{"a starter runs as soon as the ending workstation lets go", true},
                                Momento{"the workstation ends once a starter has opened its marker", false}}) {
        SCOPED_TRACE(momento.cuando);
        fs::remove_all(usuarios);
        auto terminando = registrar();
        ASSERT_EQ(terminando->strUsuario(), "Usuario_0001.TXT");
        struct stat marcador {};
        ASSERT_EQ(::stat((usuarios / "Usuario_0001.TXT").c_str(), &marcador), 0);
        watched = marcador.st_ino;

        std::unique_ptr<clsGestorRed> primero;
        if (momento.alCerrar) {
            afterClose = [&] { primero = registrar(); };
            terminando.reset();
        } else {
            beforeLock = [&] { terminando.reset(); };
            primero = registrar();
        }
        ASSERT_FALSE(afterClose || beforeLock) << "the moment never came";
        ASSERT_TRUE(primero);
        auto segundo = registrar();
        EXPECT_NE(primero->strUsuario(), segundo->strUsuario());
        EXPECT_TRUE(sostiene(*primero));
        EXPECT_TRUE(sostiene(*segundo));
        watched = 0;
    }
}

// Mends: the users folder renamed away at the moment the start takes it and a link to another
// folder put in its place: the marker is made and held in the folder taken, nothing where the
// link points.
TEST_F(PuestoQueTermina, TheUsersFolderSwappedForALinkAsTheStartTakesItGetsTheMarkerInTheFolderTaken) {
    const fs::path apartada = dir.path() / "apartada", fuera = dir.path() / "fuera";
    fs::create_directory(usuarios);
    fs::create_directory(fuera);
    testing_support::carpetaTomada = "_Usuarios";
    testing_support::alTomarCarpeta = [&] {
        fs::rename(usuarios, apartada);
        fs::create_directory_symlink(fuera, usuarios);
    };
    auto puesto = std::make_unique<clsGestorRed>(dir.path().string());
    std::string carpeta = usuarios.string();
    const bool registrado = puesto->booInicializar(carpeta);
    EXPECT_FALSE(testing_support::alTomarCarpeta) << "the moment never came";
    EXPECT_TRUE(fs::is_empty(fuera)) << "a marker outside the work folder";
    ASSERT_TRUE(registrado);
    EXPECT_EQ(puesto->strUsuario(), "Usuario_0001.TXT");
    os::HeldFile otro;
    EXPECT_EQ(otro.tryHold(apartada / "Usuario_0001.TXT"), os::HeldFile::Outcome::HeldByAnother);
    puesto.reset();
    EXPECT_TRUE(fs::is_empty(apartada)) << "the marker goes from the folder it was made in";
    EXPECT_TRUE(fs::is_empty(fuera));
}

}  // namespace
