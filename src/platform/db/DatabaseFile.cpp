#include "platform/db/DatabaseFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "platform/db/Database.h"
#include "platform/db/JetErrors.h"
#include "platform/db/SqlFunctions.h"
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

[[noreturn]] void raiseFileError(FileProblem problem, long number, std::string_view name = {}) {
    throw FileError(problem, DbError(number, jetErrorText(number, name)));
}

// The connection's failure as the engine's error, of the kind `problem`.
[[noreturn]] void raiseFileError(FileProblem problem, sqlite3* connection, int resultCode) {
    try {
        raiseFromSqlite(connection, resultCode);
    } catch (const DbError& e) {
        throw FileError(problem, e);
    }
}

Connection openFile(const std::string& path, int flags) {
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection connection(handle);
    if (rc != SQLITE_OK) {
        const bool noRoom = handle && os::errorNumberOf(sqlite3_system_errno(handle)) == vb::err::DiskFull;
        raiseFileError(noRoom ? FileProblem::DiskFull : FileProblem::Other, jet::CannotOpen, path);
    }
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
    const Connection source = openSource(from);
    // Made anew: whatever stood there (and any journal of it) would be taken for its content.
    std::error_code ec;
    std::filesystem::remove(to + "-journal", ec);
    if (std::filesystem::exists(to, ec)) std::filesystem::resize_file(to, 0, ec);
    const Connection target = openFile(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // A working copy: nothing of it is worth a journal or a wait for the disk.
    sqlite3_exec(target.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source.get(), "main");
    if (!backup) {
        const int rc = sqlite3_errcode(target.get());
        raiseFileError(problemOf(rc, sqlite3_system_errno(target.get())), target.get(), rc);
    }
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
        // The source's failure (not a database, unreadable) says more than the target's.
        sqlite3* failed = sqlite3_errcode(source.get()) != SQLITE_OK ? source.get() : target.get();
        int systemError = sqlite3_system_errno(target.get());
        if (systemError == 0) systemError = sqlite3_system_errno(source.get());
        const FileProblem problem = problemOf(rc, systemError);
        if ((rc & 0xff) == SQLITE_NOTADB) raiseFileError(problem, jet::UnrecognizedFormat, from);
        raiseFileError(problem, failed, rc);
    }
}

std::string checkDatabase(const std::string& path, bool quick) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return jetErrorText(jet::FileNotFound, path);
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        const std::string problem = handle ? sqlite3_errmsg(handle) : "cannot open";
        sqlite3_close_v2(handle);
        return problem;
    }
    const Connection connection(handle);
    sqlite3_busy_timeout(handle, 5000);
    // The layer's collation orders the indexes of text columns: checked against another, they would look damaged.
    registerSqlFunctions(handle);
    sqlite3_stmt* statement = nullptr;
    const char* sql = quick ? "PRAGMA quick_check(1)" : "PRAGMA integrity_check(1)";
    int rc = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
    std::string problem;
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        problem = text ? text : "";
        if (problem == "ok") problem.clear();
    } else {
        problem = sqlite3_errmsg(handle);
    }
    sqlite3_finalize(statement);
    return problem;
}

}  // namespace db
