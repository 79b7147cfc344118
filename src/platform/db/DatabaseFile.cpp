#include "platform/db/DatabaseFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "platform/db/ConnectionGuard.h"
#include "platform/db/Database.h"
#include "platform/db/EngineFile.h"
#include "platform/db/JetErrors.h"
#include "platform/db/SqlFunctions.h"
#include "platform/os/OpenName.h"
#include "platform/os/SystemError.h"
#include "platform/vb/Error.h"

namespace db {

namespace {

struct Close {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
using Connection = std::unique_ptr<sqlite3, Close>;

FileProblem problemOf(int resultCode, int systemError) {
    switch (resultCode & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return FileProblem::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return FileProblem::Busy;
    case SQLITE_FULL: return FileProblem::DiskFull;
    case SQLITE_IOERR:
        // A write that the file system refused for want of room (a quota, a size limit).
        return os::errorNumberOf(systemError) == vb::err::DiskFull ? FileProblem::DiskFull : FileProblem::InputOutput;
    default: return FileProblem::Other;
    }
}

[[noreturn]] void raiseFileError(FileProblem problem, long number, const std::string& file, std::string detail = {}) {
    throw FileError(problem, DbError(number, jetErrorText(number, file)), file, std::move(detail));
}

// Whether the extended result code tells a page that could not be read: unreadable (a disk
// that fails a read gives EIO, which the engine tells as a damaged file system), cut short or
// no database page, or a file of the source's (its journal) that could not be opened. Any other
// failure of a copy is its writing's.
bool failedReading(int resultCode) {
    switch (resultCode) {
    case SQLITE_IOERR_READ:
    case SQLITE_IOERR_SHORT_READ:
    case SQLITE_IOERR_CORRUPTFS: return true;
    default:
        return (resultCode & 0xff) == SQLITE_CORRUPT || (resultCode & 0xff) == SQLITE_NOTADB ||
               (resultCode & 0xff) == SQLITE_CANTOPEN;
    }
}

// The failure `resultCode` on `file`, as the engine's error of its kind; the engine's own words
// (the connection's, when it holds that failure) are its detail.
FileError failureOf(sqlite3* connection, int resultCode, const std::string& file, int systemError) {
    if (connection && sqlite3_errcode(connection) == SQLITE_OK) connection = nullptr;
    const std::string detail = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(resultCode);
    // A file beside it that the engine could not take (its journal, its log) is told as what it is.
    if (const auto beside = refusedBeside(file)) return FileError(FileProblem::Other, *beside, file, detail);
    const FileProblem problem = problemOf(resultCode, systemError);
    long number = 0;
    switch (problem) {
    case FileProblem::Damaged:
        number = (resultCode & 0xff) == SQLITE_NOTADB ? jet::UnrecognizedFormat : jet::Corrupt;
        break;
    case FileProblem::Busy: number = jet::Locked; break;
    case FileProblem::DiskFull: number = jet::DiskFull; break;
    case FileProblem::InputOutput: number = jet::DiskIO; break;
    case FileProblem::Other:
        if ((resultCode & 0xff) == SQLITE_CANTOPEN) {
            number = jet::CannotOpen;  // named as the file whose open failed, not the connection's
            break;
        }
        try {
            raiseFromSqlite(connection, resultCode);
        } catch (const DbError& e) {
            return FileError(problem, e, file, detail);
        }
    }
    // A full or failing disk is told with the file's folder, the others with the file.
    const bool ofTheDisk = problem == FileProblem::DiskFull || problem == FileProblem::InputOutput;
    const std::string named = ofTheDisk ? std::filesystem::path(file).parent_path().string() : file;
    return FileError(problem, DbError(number, jetErrorText(number, named)), file, detail);
}

// A failed open of `path` (the engine reads the file's header as it opens it).
FileError openFailure(sqlite3* handle, int resultCode, const std::string& path) {
    if (const auto link = refusedLink(path))
        return FileError(FileProblem::Other, *link, path, sqlite3_errstr(resultCode));
    if (const auto beside = refusedBeside(path))
        return FileError(FileProblem::Other, *beside, path, sqlite3_errstr(resultCode));
    FileError error = failureOf(handle, resultCode, path, handle ? sqlite3_system_errno(handle) : 0);
    if (error.problem() != FileProblem::Other) return error;
    return FileError(FileProblem::Other, DbError(jet::CannotOpen, jetErrorText(jet::CannotOpen, path)), path,
                     error.detail());
}

Connection openFile(const std::string& path, int flags) {
    sqlite3* handle = nullptr;
    int rc = openEngineFile(path, &handle, flags | SQLITE_OPEN_NOMUTEX);
    if (rc == SQLITE_OK) rc = guardConnection(handle);
    Connection connection(handle);
    if (rc != SQLITE_OK) throw openFailure(handle, rc, path);
    sqlite3_extended_result_codes(handle, 1);
    return connection;
}

// Read/write where the account may write, so that the journal of a writer that stopped half
// way is rolled back first, as any connection of the program would; read-only otherwise.
Connection openSource(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) raiseFileError(FileProblem::Other, jet::FileNotFound, path);
    try {
        return openFile(path, SQLITE_OPEN_READWRITE);
    } catch (const DbError&) {
        return openFile(path, SQLITE_OPEN_READONLY);
    }
}

}  // namespace

void copyDatabase(const std::string& from, const std::string& to, std::chrono::milliseconds wait) {
    takeRefusedOpen();  // what the engine refuses from here on is this copy's
    const Connection source = openSource(from);
    // Made anew: whatever stood there (and any journal of it) would be taken for its content.
    // Done in its folder as the engine reaches it, and to a plain file only, never through a
    // link (the engine's open then refuses one).
    std::string name;
    if (const int folder = openEngineFolder(enginePath(to), name); folder >= 0) {
        ::unlinkat(folder, (name + "-journal").c_str(), 0);
        if (const int fd = os::openName(folder, name, O_WRONLY | O_TRUNC | O_NOFOLLOW); fd >= 0) ::close(fd);
        ::close(folder);
    }
    const Connection target = openFile(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // A working copy: nothing of it is worth a journal on the disk or a wait for it (the
    // defensive mode allows no connection to go without a journal).
    sqlite3_exec(target.get(), "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source.get(), "main");
    if (!backup)
        throw failureOf(target.get(), sqlite3_extended_errcode(target.get()), to, sqlite3_system_errno(target.get()));
    // All pages in one step, so under one read lock: one state of the database, never pages of two.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    int rc;
    while ((rc = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    sqlite3_backup_finish(backup);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) raiseFileError(FileProblem::Busy, jet::Locked, from);
    if (rc != SQLITE_DONE) {
        // A page the source could not give is the source's failure, though the engine tells it
        // on the target's connection; a write or a sync that failed is the target's.
        const bool sourceFailed = sqlite3_errcode(source.get()) != SQLITE_OK || failedReading(rc);
        sqlite3* failed = sourceFailed && sqlite3_errcode(source.get()) != SQLITE_OK ? source.get() : target.get();
        throw failureOf(failed, rc, sourceFailed ? from : to, sqlite3_system_errno(failed));
    }
}

std::optional<FileError> checkDatabase(const std::string& path, bool quick) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return FileError(FileProblem::Other, DbError(jet::FileNotFound, jetErrorText(jet::FileNotFound, path)), path);
    takeRefusedOpen();  // what the engine refuses from here on is this check's
    sqlite3* handle = nullptr;
    int opened = openEngineFile(path, &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    if (opened == SQLITE_OK) opened = guardConnection(handle);
    const Connection connection(handle);
    if (opened != SQLITE_OK) return openFailure(handle, opened, path);
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, 5000);
    // The layer's collation orders the indexes of text columns: checked against another, they would look damaged.
    registerSqlFunctions(handle);
    sqlite3_stmt* statement = nullptr;
    const char* sql = quick ? "PRAGMA quick_check(1)" : "PRAGMA integrity_check(1)";
    int rc = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    std::optional<FileError> problem;
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const std::string row = text ? text : "";
        if (row != "ok")
            problem.emplace(FileProblem::Damaged, DbError(jet::Corrupt, jetErrorText(jet::Corrupt, path)), path, row);
    } else {
        problem = failureOf(handle, sqlite3_extended_errcode(handle), path, sqlite3_system_errno(handle));
    }
    sqlite3_finalize(statement);
    return problem;
}

}  // namespace db
