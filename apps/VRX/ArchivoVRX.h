#pragma once
// The archive of user-database copies: a zip file holding the newest copies, each stored
// compressed under the database's name and the time of the copy.
#include <string>
#include <vector>

inline constexpr int CopiasGuardadas = 5;

// What came of a copy that was made.
enum class Copia {
    Archivada,         // in the archive with the older copies
    ArchivoApartado,   // the archive was damaged: set aside as <archive>.<date>_<time>, and a new one holds the copy
    BaseDañada,        // the database failed its check: nothing archived, the archive as it was
};

// Takes a consistent copy of `database` (while others may write to it), checks it, adds it to
// `archive` (created when absent) and removes the oldest copies of that database beyond
// `keep`. Raises std::runtime_error with the reason on any other failure; the archive is
// then left as it was. `problema` receives what a failed check or a set-aside archive was.
Copia agregarCopia(const std::string& archive, const std::string& database, std::string& problema,
                   int keep = CopiasGuardadas);
// The members of the archive, in stored order.
std::vector<std::string> miembros(const std::string& archive);
