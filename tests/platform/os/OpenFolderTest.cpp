#include "platform/os/OpenFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/os/SystemError.h"
#include "platform/vb/Error.h"
#include "support/ErrorOf.h"
#include "support/ProcesoLimitado.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::errorOf;

// The folders the program keeps in a folder others may write are taken only where a folder
// stands or can be made: anything else put at the name is an error naming the path, and left as
// it is.
TEST(OpenFolder, TakesAFolderOnlyWhereARealFolderIsOrCanBeMade) {
    testing_support::TempDir dir;
    fs::create_directory(dir.path() / "standing");
    std::ofstream(dir.path() / "standing" / "inside") << "stays";
    std::ofstream(dir.path() / "file") << "x";
    fs::create_directory(dir.path() / "elsewhere");
    fs::create_directory_symlink(dir.path() / "elsewhere", dir.path() / "link");
    ::mkfifo((dir.path() / "fifo").c_str(), 0600);

    const os::OpenFolder work(dir.path());
    EXPECT_TRUE(work.take("new").isOpen());
    EXPECT_TRUE(fs::is_directory(dir.path() / "new"));
    EXPECT_TRUE(work.take("standing").holdsPlainFile("inside"));
    for (const char* planted : {"file", "link", "fifo"}) {
        EXPECT_EQ(errorOf([&] { (void)work.take(planted); }), vb::err::PathFileAccess) << planted;
        EXPECT_EQ(errorOf([&] { (void)work.openChild(planted); }), vb::err::PathFileAccess) << planted;
        try {
            (void)work.take(planted);
        } catch (const vb::Error& e) {
            EXPECT_NE(e.description().find((dir.path() / planted).string()), std::string::npos) << e.description();
            // A link is told as one, whatever refused it; a file or a FIFO is not.
            EXPECT_EQ(e.description().rfind("No se sigue el vínculo '" + (dir.path() / planted).string() + "'", 0) == 0,
                      std::string(planted) == "link")
                << e.description();
        }
        EXPECT_NE(fs::symlink_status(dir.path() / planted).type(), fs::file_type::directory) << planted;
    }
    EXPECT_NE(errorOf([&] { (void)work.openChild("absent"); }), 0);
    EXPECT_EQ(errorOf([&] { (void)os::OpenFolder(dir.path() / "absent").take("_bak"); }), vb::err::PathNotFound);
    EXPECT_TRUE(fs::is_empty(dir.path() / "elsewhere"));
}

TEST(OpenFolder, FollowsTheFolderItOpenedWhenItsNameIsSwappedForALink) {
    testing_support::TempDir dir;
    const os::OpenFolder work(dir.path());
    const os::OpenFolder taken = work.take("_TmpCs");
    EXPECT_TRUE(taken.reachedByPath());
    fs::create_directory(dir.path() / "other");
    fs::rename(dir.path() / "_TmpCs", dir.path() / "moved");
    fs::create_directory_symlink(dir.path() / "other", dir.path() / "_TmpCs");
    EXPECT_FALSE(taken.reachedByPath());

    EXPECT_EQ(taken.realPath(), fs::canonical(dir.path() / "moved"));
    EXPECT_EQ(taken.realPathOf("RERARI06.MDB"), fs::canonical(dir.path() / "moved") / "RERARI06.MDB");
    EXPECT_EQ(taken.shownPathOf("RERARI06.MDB"), dir.path() / "_TmpCs" / "RERARI06.MDB");
    std::ofstream(taken.handlePathOf("RERARI06.MDB")) << "x";
    EXPECT_TRUE(fs::exists(dir.path() / "moved" / "RERARI06.MDB"));
    EXPECT_TRUE(fs::is_empty(dir.path() / "other"));
}

// A folder the user or a setting chose (documents, drive, backup, the work folder): a link at
// any step, its own name included, is followed only where the folder holding it is the account's
// own, and only a folder is taken; a refused link is told as one, naming it.
TEST(OpenFolder, FollowsALinkAtAnyStepOnlyWhereTheFolderHoldingItIsTheAccountsOwn) {
    testing_support::TempDir dir;
    const fs::path compartida = dir.path() / "compartida";
    testing_support::compartirEntreCuentas(compartida);
    for (const fs::path& carpeta : {dir.path(), compartida}) {
        fs::create_directory(carpeta / "real");
        std::ofstream(carpeta / "real" / "dentro") << "x";
        fs::create_directory_symlink(carpeta / "real", carpeta / "enlace");
        std::ofstream(carpeta / "fichero") << "x";
        ::mkfifo((carpeta / "fifo").c_str(), 0600);
    }
    fs::create_directory(compartida / "real" / "abajo");
    std::ofstream(compartida / "real" / "abajo" / "dentro") << "x";
    struct Caso {
        fs::path ruta;
        long error;  // 0: opened, and a folder holding "dentro"
        fs::path vinculo = {};  // the link a refusal names
    };
    const Caso casos[] = {
        {dir.path() / "real", 0},
        {dir.path() / "real/", 0},
        {dir.path() / "enlace", 0},  // the account's own folder holds the link
        {compartida / "real", 0},
        {compartida / "enlace", vb::err::PathFileAccess, compartida / "enlace"},
        {compartida / "enlace/", vb::err::PathFileAccess, compartida / "enlace"},
        {compartida / "enlace/abajo", vb::err::PathFileAccess, compartida / "enlace"},  // above the folder too
        {dir.path() / "enlace" / ".." / "compartida" / "real", 0},
        {compartida / "fichero", vb::err::PathFileAccess},
        {compartida / "fifo", vb::err::PathFileAccess},
        {compartida / "ausente", vb::err::PathNotFound},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        if (c.error != 0) {
            EXPECT_EQ(errorOf([&] { (void)os::OpenFolder(c.ruta); }), c.error);
            if (!c.vinculo.empty()) {
                try {
                    (void)os::OpenFolder(c.ruta);
                } catch (const vb::Error& e) {
                    EXPECT_EQ(e.description(), os::linkNotFollowedText(c.vinculo));
                }
            }
            continue;
        }
        const os::OpenFolder carpeta(c.ruta);
        EXPECT_TRUE(carpeta.holdsPlainFile("dentro"));
        EXPECT_EQ(carpeta.path(), c.ruta);
    }
}

// A folder made where missing: each missing folder made in the one opened before it, never
// through a link, so that nothing is made where a link others could put leads.
TEST(OpenFolder, MakesTheFoldersMissingWithoutFollowingALinkOthersCouldPut) {
    testing_support::TempDir dir, otra;
    const fs::path compartida = dir.path() / "compartida";
    testing_support::compartirEntreCuentas(compartida);
    fs::create_directory_symlink(otra.path(), compartida / "Documentos");
    fs::create_directory_symlink(otra.path(), dir.path() / "propio");
    EXPECT_EQ(errorOf([&] { (void)os::OpenFolder(compartida / "Documentos/2006", os::OpenFolder::IfMissing::Make); }),
              vb::err::PathFileAccess);
    EXPECT_TRUE(fs::is_empty(otra.path()));
    const os::OpenFolder hecha(compartida / "nueva/2006", os::OpenFolder::IfMissing::Make);
    EXPECT_TRUE(fs::is_directory(compartida / "nueva/2006"));
    const os::OpenFolder propia(dir.path() / "propio/2006", os::OpenFolder::IfMissing::Make);
    EXPECT_TRUE(fs::is_directory(otra.path() / "2006"));  // the account's own link, followed
    EXPECT_EQ(errorOf([&] { (void)os::OpenFolder(dir.path() / "ausente"); }), vb::err::PathNotFound);
    EXPECT_FALSE(fs::exists(dir.path() / "ausente"));
}

// Guards what the restore relies on: a file of a folder others may write is read only where a
// plain file stands, never through a link and never waiting on a FIFO.
TEST(OpenFolder, OpensOnlyAPlainFileStandingAtTheName) {
    testing_support::TempDir dir;
    testing_support::compartirEntreCuentas(dir.path());
    std::ofstream(dir.path() / "plain") << "bytes";
    std::ofstream(dir.path() / "target") << "elsewhere";
    fs::create_symlink(dir.path() / "target", dir.path() / "link");
    fs::create_directory(dir.path() / "folder");
    ::mkfifo((dir.path() / "fifo").c_str(), 0600);

    const os::OpenFolder work(dir.path());
    const int fd = work.openPlainFile("plain");
    char leido[5];
    EXPECT_EQ(::read(fd, leido, sizeof leido), 5);
    ::close(fd);
    EXPECT_TRUE(work.holdsPlainFile("plain"));
    struct Caso {
        const char* name;
        long error;
        bool stands;
    };
    for (const Caso& c : {Caso{"link", vb::err::PathFileAccess, true}, Caso{"fifo", vb::err::PathFileAccess, true},
                          Caso{"folder", vb::err::PathFileAccess, true}, Caso{"absent", vb::err::FileNotFound, false}}) {
        EXPECT_EQ(errorOf([&] { ::close(work.openPlainFile(c.name)); }), c.error) << c.name;
        EXPECT_FALSE(work.holdsPlainFile(c.name)) << c.name;
        EXPECT_EQ(work.holdsName(c.name), c.stands) << c.name;
    }
}

}  // namespace
