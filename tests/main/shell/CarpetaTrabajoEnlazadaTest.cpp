// The work folder reached by its own path through a link that root made where nobody else can put
// one (a link in the root folder to the disk that holds it): the workstations folder is taken
// there as anywhere, and the markers are made in the folder the link leads to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "main/shell/clsGestorRed.h"
#include "platform/os/HeldFile.h"
#include "support/ScopedScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(CarpetaTrabajoEnlazada, AWorkFolderReachedThroughALinkOfRootsInTheRootFolderIsTaken) {
    if (::geteuid() != 0) GTEST_SKIP() << "a link in the root folder is the administrator's";
    testing_support::TempDir dir;
    testing_support::ScopedScriptedDialogs cuadros;
    const fs::path enlace = "/" + dir.path().filename().string();
    fs::create_directory_symlink(dir.path(), enlace);
    {
        clsGestorRed red(dir.path().string());
        std::string usuarios = (enlace / "_Usuarios").string();
        EXPECT_TRUE(red.booInicializar(usuarios));
        EXPECT_TRUE(os::isHeld(dir.path() / "_Usuarios" / "Usuario_0001.TXT"));
    }
    fs::remove(enlace);
}

}  // namespace
