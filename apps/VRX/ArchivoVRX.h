#pragma once
// The archive of user-database copies: a zip file holding the newest copies, each stored
// compressed under the database's name and the time of the copy.
#include <string>
#include <vector>

inline constexpr int CopiasGuardadas = 5;

// Adds a copy of `database` to `archive` (created when absent) and removes the oldest copies
// of that database beyond `keep`. Raises std::runtime_error with the reason on any failure;
// the archive is then left as it was.
void agregarCopia(const std::string& archive, const std::string& database, int keep = CopiasGuardadas);
// The members of the archive, in stored order.
std::vector<std::string> miembros(const std::string& archive);
