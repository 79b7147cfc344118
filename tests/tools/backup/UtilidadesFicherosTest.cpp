#include "tools/backup/UtilidadesFicheros.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/os/OpenFolder.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int Niveles = 1100;
constexpr rlim_t LimiteAbiertos = 256;

// `Niveles` folders, each named "d" inside the one before, below `raiz`; at the first, a middle
// and the last level a link to `fuera` and a link to the file in it.
void arbolProfundo(const fs::path& raiz, const fs::path& fuera) {
    fs::create_directory(raiz);
    int actual = ::open(raiz.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int nivel = 1; nivel <= Niveles; ++nivel) {
        ASSERT_EQ(::mkdirat(actual, "d", 0755), 0);
        const int sub = ::openat(actual, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(actual);
        actual = sub;
        if (nivel == 1 || nivel == Niveles / 2 || nivel == Niveles) {
            ASSERT_EQ(::symlinkat(fuera.c_str(), actual, "carpeta"), 0);
            ASSERT_EQ(::symlinkat((fuera / "guardado.txt").c_str(), actual, "fichero"), 0);
            ASSERT_EQ(::close(::openat(actual, "propio.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644)), 0);
        }
    }
    ::close(actual);
}

// Whether `borrar` succeeds in a child whose open files are limited to `LimiteAbiertos`.
bool conPocosAbiertos(const std::function<bool()>& borrar) {
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        const rlimit limite{LimiteAbiertos, LimiteAbiertos};
        if (::setrlimit(RLIMIT_NOFILE, &limite) != 0) ::_exit(2);
        ::_exit(borrar() ? 0 : 1);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

// Guards a mend: a tree deeper than the open files allowed is removed through the folder held
// open, and each link in it goes as a link, what it names intact.
TEST(UTL_FIC, RemovesATreeDeeperThanTheOpenFilesAllowedAndItsLinksAsLinks) {
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    const fs::path fuera = dir.path() / "fuera", raiz = dir.path() / "_TmpCs";
    fs::create_directory(fuera);
    std::ofstream(fuera / "guardado.txt") << "intacto";
    arbolProfundo(raiz, fuera);

    EXPECT_TRUE(conPocosAbiertos([&] {
        const os::OpenFolder padre(dir.path());
        const os::OpenFolder carpeta = padre.openChild("_TmpCs");
        return UTL_FIC::booEliminarCarpeta(padre, "_TmpCs", carpeta);
    }));
    EXPECT_FALSE(fs::exists(fs::symlink_status(raiz)));
    EXPECT_EQ(fs::directory_iterator(fuera)->path().filename(), "guardado.txt");
    std::ifstream guardado(fuera / "guardado.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(guardado), {}), "intacto");
}

// Guards a mend: the folder held open is emptied whatever its name is now, and a link put at
// its old name stays, with what it names.
TEST(UTL_FIC, TheFolderHeldOpenGoesAndALinkPutAtItsNameStays) {
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    const fs::path fuera = dir.path() / "fuera";
    fs::create_directories(dir.path() / "_TmpCs" / "sub");
    std::ofstream(dir.path() / "_TmpCs" / "sub" / "a.txt") << "a";
    fs::create_directory(fuera);
    std::ofstream(fuera / "guardado.txt") << "intacto";
    const os::OpenFolder padre(dir.path());
    const os::OpenFolder carpeta = padre.openChild("_TmpCs");
    fs::rename(dir.path() / "_TmpCs", dir.path() / "apartada");
    fs::create_directory_symlink(fuera, dir.path() / "_TmpCs");

    EXPECT_TRUE(UTL_FIC::booEliminarCarpeta(padre, "_TmpCs", carpeta));
    EXPECT_TRUE(fs::is_empty(dir.path() / "apartada"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "_TmpCs"));
    EXPECT_TRUE(fs::exists(fuera / "guardado.txt"));
}

}  // namespace
