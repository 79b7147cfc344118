#pragma once
// The archive of user-database copies: a zip file holding the newest copies, each stored
// compressed under the database's name and the time of the copy.
#include <chrono>
#include <string>
#include <vector>

inline constexpr int CopiasGuardadas = 5;
// The longest wait for a database or an archive that another workstation holds.
inline constexpr std::chrono::seconds EsperaMaxima{5};

// What came of a run: its exit status (main/shell/EstadoVRX.h) and, for any but vrx::Hecha, why,
// in the program's words; the diagnosis is the engine's own report, when it gave one.
struct Resultado {
    int estado;
    std::string motivo;
    std::string diagnostico = {};
};

// Takes a consistent copy of `database` (while others may write to it), checks it, adds it to
// `archive` (created when absent) and removes the oldest copies of that database beyond
// `keep`. One run at a time changes an archive: the others wait for it. The archive stays as
// it was unless the copy is added (or the archive was damaged and set aside as
// <archive>.<date>_<time>, and a new one holds the copy).
Resultado agregarCopia(const std::string& archive, const std::string& database, int keep = CopiasGuardadas);
// The members of the archive, in stored order.
std::vector<std::string> miembros(const std::string& archive);
