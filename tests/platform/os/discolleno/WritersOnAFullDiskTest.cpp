// Every writer of the platform on a full disk: the runtime's "Disco lleno" followed by the
// folder to free, and the file that was there before left whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/os/AsideFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/os/TempFiles.h"
#include "platform/vb/Error.h"
#include "support/TempDir.h"
#include "support/discolleno/CarpetaLlena.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CarpetaLlena;

// Keeps the folder to be filled apart from the source file, which lies outside it, so the copying
// writers can still read their input.
class WritersOnAFullDisk : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, and both files are written while
    // there is still room.
    WritersOnAFullDisk() {
        fs::create_directory(full);
        os::writeFileAtomically(target, previous);
        os::writeFileAtomically(source, std::string(200000, 's'));
    }

    // The error the writer raises while the folder's disk is full; none is a failure.
    static os::SystemFailure failureOf(const std::function<void()>& writer, const fs::path& folder,
                                       CarpetaLlena::Entradas entries = CarpetaLlena::Entradas::Admitidas) {
        // Lives for this one call, so the checks on names and contents run after it is gone.
        CarpetaLlena llena(folder, entries);
        try {
            writer();
        } catch (const os::SystemFailure& failure) {
            // Just this type is caught; another exception leaves the function and fails the test.
            return failure;
        }
        // ADD_FAILURE does not stop the test, so a failure with number 0 is returned, which
        // matches none of the expected values.
        ADD_FAILURE() << "the write passed";
        return os::SystemFailure(0, "", 0);
    }

    // The names in the full folder.
    std::vector<std::string> names() const {
        // Takes in whatever the folder holds, so a temporary file left behind by a writer shows up
        // beside data.txt.
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(full)) found.push_back(entry.path().filename().string());
        return found;
    }

    testing_support::TempDir dir;
    // The paths are built from dir, so dir has to be declared before them.
    const fs::path full = dir.path() / "full";
    const fs::path target = full / "data.txt";
    const fs::path source = dir.path() / "source.txt";
    const std::string previous = "the previous file\r\n";
};

TEST_F(WritersOnAFullDisk, EachWriterNamesTheFullFolderAndKeepsThePreviousFile) {
    const std::string bytes(100000, 'n');
    const struct {
        const char* writer;
        std::function<void()> write;
    } cases[] = {
        {"writeFileAtomically", [&] { os::writeFileAtomically(target, bytes); }},
        {"writeFileAtomicallyFrom",
         [&] {
             // Gives three full blocks and then 0, the end of the data: the counter is compared at
             // 3, 2 and 1, and the fourth call finds 0. It is local to the writer, so each run
             // starts again at 3.
             int blocks = 3;
             os::writeFileAtomicallyFrom(target, [&](char* buffer, std::size_t size) -> std::size_t {
                 if (blocks-- == 0) return 0;
                 std::fill_n(buffer, size, 'b');
                 return size;
             });
         }},
        {"writeWorkingFile", [&] { os::writeWorkingFile(target, bytes, true); }},
        {"copyFileAtomically", [&] { os::copyFileAtomically(source, target); }},
        {"copyWorkingFile", [&] { os::copyWorkingFile(source, target); }},
        {"AsideFile::write",
         [&] {
             // The object is local to the writer, so it is already destroyed when the names in the
             // folder are checked. When write raises, replaceTarget is not reached.
             os::AsideFile aside(target);
             aside.write(bytes);
             aside.replaceTarget();
         }},
        {"AsideFile::append",
         [&] {
             // Would end under a name of its own, new.txt, so for this writer the list of names
             // also shows that nothing was placed.
             os::AsideFile aside(target, os::AsideFile::Access::OwnerOnly);
             aside.append(source);
             aside.placeAsNewTarget(full / "new.txt");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        const os::SystemFailure failure = failureOf(c.write, full);
        EXPECT_EQ(failure.number(), vb::err::DiskFull);
        // The message names the folder to free, not the file that was being written.
        EXPECT_EQ(failure.description(), "Disco lleno: " + full.string());
        EXPECT_EQ(os::readFile(target), previous);
        // Exactly one name may remain: neither a half-written file nor new.txt.
        EXPECT_EQ(names(), std::vector<std::string>{"data.txt"});
    }
}

TEST_F(WritersOnAFullDisk, AFolderReachedThroughItsHandleIsNamedWhereItIs) {
    const os::OpenFolder held(full);
    // The writer gets a path that goes through held, yet the message must give the folder's own
    // place. held is declared outside the writer and so outlives the write.
    const os::SystemFailure failure = failureOf([&] { os::writeWorkingFile(held.handlePathOf("data.txt"), "new"); }, full);
    // Compared with the canonical path, since the temporary folder's path may itself pass through
    // a link.
    EXPECT_EQ(failure.description(), "Disco lleno: " + fs::canonical(full).string());
    EXPECT_EQ(os::readFile(target), previous);
}

TEST_F(WritersOnAFullDisk, AUniqueFileThatCannotBeMadeNamesTheFolder) {
    // Here the making of the file is what has to fail, not the writing of its bytes, hence the
    // value other than the default of failureOf.
    const os::SystemFailure file = failureOf([&] { os::createUniqueFile("QVD", ".TMP", full); }, full,
                                             CarpetaLlena::Entradas::Rechazadas);
    EXPECT_EQ(file.number(), vb::err::DiskFull);
    EXPECT_EQ(file.description(), "Disco lleno: " + full.string());
    EXPECT_EQ(names(), std::vector<std::string>{"data.txt"});
}

}  // namespace
