// A zip archive updated in place: what it keeps, its mode, and the archives it cannot read.
#include "platform/compress/ZipUpdate.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "platform/os/AsideFile.h"
#include "platform/os/Paths.h"
#include "support/FileChecks.h"
#include "support/ProcesoLimitado.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GroupUmask;
using testing_support::modeOf;
using testing_support::namesIn;
using testing_support::TempDir;

// The content of a member read back by libzip on its own.
std::string member(const fs::path& archive, const std::string& name) {
    int error = 0;
    // ZIP_CHECKCONS makes libzip compare the archive's headers with its directory, so an
    // inconsistent archive comes back as the "<no archive>" marker instead of its content.
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!z) return "<no archive>";
    std::string data;
    if (zip_file_t* f = zip_fopen(z, name.c_str(), 0)) {
        char piece[4096];
        // The loop ends at 0, the end of the member, and also at a negative result, an error; a
        // failed read therefore shows up as shorter content in the caller's comparison.
        for (zip_int64_t n; (n = zip_fread(f, piece, sizeof piece)) > 0;) data.append(piece, static_cast<std::size_t>(n));
        zip_fclose(f);
    } else {
        data = "<no member>";
    }
    // Closes the handle without writing anything back.
    zip_discard(z);
    return data;
}

// Three updates follow one another, each in its own block so that the object is destroyed before
// the archive is opened again. The chmod between the first two gives the file a mode that a newly
// created one would not have here, so a replacement that lost the mode would show 0664 instead of
// 0660.
TEST(ZipUpdate, MembersAreAddedAndRemovedAndTheArchiveKeepsItsMode) {
    GroupUmask group;
    TempDir dir;
    const fs::path archive = dir.path() / "TELVO_2006.VRX";
    os::writeFileAtomically(dir.path() / "uno.MDB", std::string(50000, 'u'));
    os::writeFileAtomically(dir.path() / "dos.MDB", "dos");
    {
        compress::ZipUpdate zip(archive.string());
        EXPECT_TRUE(zip.members().empty());
        zip.add((dir.path() / "uno.MDB").string(), "UNO_1.MDB");
        zip.commit();
    }
    EXPECT_EQ(modeOf(archive), 0664u) << "a new archive: 0666 less the umask";
    ::chmod(archive.c_str(), 0660);
    {
        compress::ZipUpdate zip(archive.string());
        zip.add((dir.path() / "dos.MDB").string(), "DOS_2.MDB");
        zip.commit();
    }
    {
        compress::ZipUpdate zip(archive.string());
        // The added member comes after the one already there, and the checks by index below rely
        // on that order.
        EXPECT_EQ(zip.members(), (std::vector<std::string>{"UNO_1.MDB", "DOS_2.MDB"}));
        const auto declarados = zip.declaredMembers();
        ASSERT_EQ(declarados.size(), 2u);
        EXPECT_EQ(declarados[0].name, "UNO_1.MDB");
        EXPECT_EQ(declarados[0].size, fs::file_size(dir.path() / "uno.MDB"));
        EXPECT_LT(declarados[0].compressedSize, 1000u) << "50,000 bytes of one letter, deflated";
        EXPECT_EQ(declarados[0].method, ZIP_CM_DEFLATE);
        zip.remove("UNO_1.MDB");
        // The removal already shows in the declared members before the commit.
        ASSERT_EQ(zip.declaredMembers().size(), 1u);
        EXPECT_EQ(zip.declaredMembers()[0].name, "DOS_2.MDB");
        EXPECT_EQ(zip.declaredMembers()[0].size, 3u);
        zip.commit();
    }
    EXPECT_EQ(modeOf(archive), 0660u) << "a replaced archive keeps its mode";
    EXPECT_EQ(member(archive, "DOS_2.MDB"), "dos");
    EXPECT_EQ(member(archive, "UNO_1.MDB"), "<no member>");
    // The exact set of names also proves that no temporary file was left in the folder.
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"TELVO_2006.VRX", "uno.MDB", "dos.MDB"}));
}

TEST(ZipUpdate, AReplacingOpenStartsFromNoMembersAndReadsNothingOfTheOldFile) {
    TempDir dir;
    const fs::path archive = dir.path() / "Internet190.XML";
    os::writeFileAtomically(dir.path() / "uno.txt", "uno");
    os::writeFileAtomically(dir.path() / "dos.txt", "dos");
    {
        compress::ZipUpdate zip(archive.string());
        zip.add((dir.path() / "uno.txt").string(), "uno.txt");
        zip.commit();
    }
    // The list is built before the first pass, so the valid archive is read before it is
    // overwritten. The second old content is not a zip at all, which a normal open would refuse.
    for (const std::string& old : {os::readFile(archive), std::string("no es un zip")}) {
        os::writeFileAtomically(archive, old);
        compress::ZipUpdate zip(archive.string(), compress::ZipUpdate::Mode::Replace);
        EXPECT_TRUE(zip.members().empty());
        EXPECT_EQ(os::readFile(archive), old) << "nothing written before the commit";
        zip.add((dir.path() / "dos.txt").string(), "dos.txt");
        zip.commit();
        EXPECT_EQ(member(archive, "dos.txt"), "dos");
        // The first old content did hold this member, so its absence shows that the commit
        // replaced the archive rather than adding to it.
        EXPECT_EQ(member(archive, "uno.txt"), "<no member>");
    }
}

TEST(ZipUpdate, WhatAKilledUpdateLeftBesideTheArchiveGoesAtTheNextOne) {
    TempDir dir;
    const fs::path archive = dir.path() / "DECLARACION.190";
    os::writeFileAtomically(dir.path() / "datos.xml", "<ENVIO/>");
    // The leftover's name is a dot, the archive's own name, a number and .tmp. The .backup file
    // below also begins with the archive's name, but it does not fit that pattern and has to
    // survive.
    const std::string left = ".DECLARACION.190.123456789.tmp";
    std::ofstream(dir.path() / left) << "PK half an archive";
    std::ofstream(dir.path() / "DECLARACION.190.backup") << "the user's own";
    compress::ZipUpdate zip(archive.string());
    zip.add((dir.path() / "datos.xml").string(), "datos.xml");
    zip.commit();
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"DECLARACION.190", "DECLARACION.190.backup", "datos.xml"}));
    EXPECT_EQ(member(archive, "datos.xml"), "<ENVIO/>");
}

TEST(ZipUpdate, AFileThatIsNoArchiveIsDamagedAndOneThatCannotBeReadIsNot) {
    TempDir dir;
    const fs::path archive = dir.path() / "TELVO_2006.VRX";
    os::writeFileAtomically(dir.path() / "uno.MDB", std::string(200000, 'u'));
    {
        compress::ZipUpdate zip(archive.string());
        zip.add((dir.path() / "uno.MDB").string(), "UNO.MDB");
        zip.commit();
    }
    const std::string whole = os::readFile(archive);
    // A zip without a comment ends in a 22-byte end record, so cutting 30 bytes removes that
    // record and the last 8 bytes of the directory. In the last case the directory is whole, but
    // the PK signature of the first local header has been overwritten.
    struct Case {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"text", "no es un zip"},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"its directory cut", whole.substr(0, whole.size() - 30)},
        {"a member whose local header is gone", "XX" + whole.substr(2)},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.what);
        os::writeFileAtomically(archive, c.bytes);
        EXPECT_THROW(compress::ZipUpdate{archive.string()}, compress::DamagedArchive);
        // The refusal must leave the file byte for byte as it was.
        EXPECT_EQ(os::readFile(archive), c.bytes);
    }
    fs::remove(archive);
    fs::create_directory(archive);
    // A folder has to fail with an error that is not DamagedArchive. That handler stands first, so
    // the wider std::runtime_error handler cannot take such an exception and hide the mistake.
    try {
        compress::ZipUpdate zip(archive.string());
        ADD_FAILURE() << "a folder opened as an archive";
    } catch (const compress::DamagedArchive&) {
        ADD_FAILURE() << "a folder is not a damaged archive";
    } catch (const std::runtime_error& e) {
        // The message must carry the full path, so that the user can tell which archive could not
        // be read.
        EXPECT_NE(std::string(e.what()).find(archive.string()), std::string::npos) << e.what();
    }
}

// What another account put at the archive's name in a folder it may write is never read
// through: a link to an archive of its own, or a FIFO (held open for writing here, so that a
// read of it cannot wait).
TEST(ZipUpdate, ALinkOrAFifoAtTheArchivesNameIsNoArchive) {
    TempDir dir;
    testing_support::compartirEntreCuentas(dir.path());
    const fs::path archive = dir.path() / "TELVO_2006.VRX", ajeno = dir.path() / "ajeno.zip";
    os::writeFileAtomically(dir.path() / "uno.MDB", "uno");
    {
        // The link's target is a sound archive, so the refusal below can only come from the link
        // and not from what it leads to.
        compress::ZipUpdate zip(ajeno.string());
        zip.add((dir.path() / "uno.MDB").string(), "UNO.MDB");
        zip.commit();
    }
    const std::string antes = os::readFile(ajeno);
    fs::create_symlink(ajeno, archive);
    EXPECT_THROW(compress::ZipUpdate{archive.string()}, compress::DamagedArchive);
    EXPECT_TRUE(fs::is_symlink(archive));
    EXPECT_EQ(os::readFile(ajeno), antes);
    // Removes the link itself, not its target, and frees the name for the FIFO.
    fs::remove(archive);

    ASSERT_EQ(::mkfifo(archive.c_str(), 0666), 0);
    // Opening for reading and writing without blocking returns at once on Linux, with no other end
    // needed. The descriptor has to stay open until the constructor below has been tried.
    const int escritor = ::open(archive.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(escritor, 0);
    EXPECT_THROW(compress::ZipUpdate{archive.string()}, compress::DamagedArchive);
    ::close(escritor);
}

TEST(ZipUpdate, AnArchiveRenamedOverWhileItIsOpenedIsReadAsTheOneFileItOpened) {
    TempDir dir;
    // Two archives of very different sizes take the archive's name in turn, as the updates of
    // two workstations starting at once do.
    std::mt19937 random(7);
    // Random bytes hardly compress, so this archive stays near 300,000 bytes while the other holds
    // five bytes of content.
    std::string noise(300000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    os::writeFileAtomically(dir.path() / "grande.MDB", noise);
    os::writeFileAtomically(dir.path() / "chica.MDB", "chica");
    // The key is the name of the single member inside each archive, which lets the loop below
    // recognise either one by its member list.
    const std::map<std::string, fs::path> archives{{"GRANDE.MDB", dir.path() / "grande.zip"},
                                                   {"CHICA.MDB", dir.path() / "chica.zip"}};
    for (const auto& [name, archive] : archives) {
        compress::ZipUpdate zip(archive.string());
        zip.add((dir.path() / (name == "GRANDE.MDB" ? "grande.MDB" : "chica.MDB")).string(), name);
        zip.commit();
    }
    const fs::path archive = dir.path() / "TELVO_2006.VRX";
    // Puts an archive at the name before the thread starts, so the first open cannot fail for want
    // of a file.
    fs::copy_file(archives.at("CHICA.MDB"), archive);
    std::atomic<bool> stop{false};
    std::thread renamer([&] {
        // Even turns install the large archive and odd turns the small one. The rename replaces
        // the name in one step, so a reader finds one archive or the other and never a gap.
        for (int k = 0; !stop; ++k) {
            // The error_code overloads are needed here: an exception leaving the thread's function
            // would end the whole program.
            std::error_code ignored;
            fs::create_hard_link(k % 2 ? archives.at("CHICA.MDB") : archives.at("GRANDE.MDB"), dir.path() / "turno",
                                 ignored);
            fs::rename(dir.path() / "turno", archive, ignored);
        }
    });
    int opened = 0;
    std::string failure;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // Stops at the first failure, after 3000 opens or after three seconds, so a slow machine makes
    // fewer opens rather than a longer test.
    while (failure.empty() && opened < 3000 && std::chrono::steady_clock::now() < end) {
        try {
            compress::ZipUpdate zip(archive.string());
            const auto members = zip.members();
            if (members.size() != 1 || !archives.count(members[0])) failure = "members of neither archive";
            ++opened;
        } catch (const std::exception& e) {
            // The error is kept instead of thrown on: leaving the test with the renamer still
            // joinable would terminate the process.
            failure = e.what();
        }
    }
    // Must come before the join, since the thread's loop ends only when it sees this flag.
    stop = true;
    renamer.join();
    EXPECT_EQ(failure, "") << "after " << opened << " opens";
}

}  // namespace
