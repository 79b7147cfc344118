#pragma once
// A database file as a whole: a consistent copy of it while others may be writing, and the
// engine's own check of a file.
#include <chrono>
#include <optional>
#include <string>

#include "platform/db/Database.h"

namespace db {

// What kind of failure the engine met on a database file.
enum class FileProblem {
    Damaged,      // no database, or a malformed one (a file cut short, a page that is no page)
    Busy,         // another connection's lock outlasted the wait
    DiskFull,     // no room to write (a full disk, a quota, a size limit)
    InputOutput,  // the disk failed a read or a write
    Other,        // absent, not to be opened...
};

class FileError : public DbError {
public:
    FileError(FileProblem problem, const DbError& cause, std::string file, std::string detail = {})
        : DbError(cause), problem_(problem), file_(std::move(file)), detail_(std::move(detail)) {}
    FileProblem problem() const noexcept { return problem_; }
    // The file whose read or write failed.
    const std::string& file() const noexcept { return file_; }
    // The engine's own report, in its words, for a diagnosis (empty when it gave none).
    const std::string& detail() const noexcept { return detail_; }

private:
    FileProblem problem_;
    std::string file_;
    std::string detail_;
};

// Copies the database `from` into the file `to` (created, or emptied first when it exists)
// through the engine's online backup: the copy is one consistent state of the database even
// while other connections write to it; a writer's lock only delays it, for at most `wait`.
// The copy is a working file: it is not forced to the disk.
// Raises FileError (3024 no such file, 3260 still locked after the wait, 3343 not a database,
// 3049 damaged, 3026 no room for the copy, 3043 a read or a write the disk failed...).
void copyDatabase(const std::string& from, const std::string& to,
                  std::chrono::milliseconds wait = std::chrono::seconds(30));

// The engine's check of every page, record and index of the file (quick: without comparing
// the indexes with their tables). Nothing when it is sound; otherwise what kept it from
// passing: Damaged for the engine's corruption or the check's first problem (its detail, as
// "row 4 missing from index ..."), InputOutput, Busy, or Other (no such file...).
// Nothing in the file changes.
std::optional<FileError> checkDatabase(const std::string& path, bool quick = false);

}  // namespace db
