#pragma once
// A trace of every open, creation, rename, removal and mode change of a name inside one folder
// (the shared work folder of a road), with how the name was reached, for the tests that hold
// each such call of the programs to the rule of folders other accounts can write. Linked into a
// test executable (TrazaNombres.cpp among its sources) it traces that process while
// empezarTraza() holds; preloaded (LD_PRELOAD of the telvo_traza_nombres library, which
// entornoTraza() names) it traces a program started with that environment. With TELVO_TRAZA_PILA
// set, each traced call's line and its stack go to standard error too, to find its caller.
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// One traced call on a name inside the folder.
struct LlamadaTrazada {
    std::string programa;  // the process's name
    std::string llamada;   // "openat", "rename", "unlink"...
    // How the name was reached: "carpeta" (one name relative to a folder held open), "fd"
    // (/proc/self/fd/<n>/<name>), "fd-carpeta" and "carpeta-misma" (the folder held open itself,
    // /proc/self/fd/<n> or "." in it, or ".." from it), "sin-enlaces" (openat2 with
    // RESOLVE_NO_SYMLINKS), "ruta-carpeta" (a name of the traced folder itself by that folder's
    // path, which only the accounts above it can change), "ruta" (any other path resolved as it
    // stands, its links followed).
    std::string como;
    int flags = -1;        // the open's flags; -1 where the call takes none (fopen, opendir...)
    std::string ruta;      // the name's path, its folder as the system resolved it
};

// Traces this process's calls, and those of the programs it starts meanwhile (its environment
// preloads the library), into `registro`, of names inside `carpeta`, until terminarTraza().
void empezarTraza(const std::filesystem::path& registro, const std::filesystem::path& carpeta);
void terminarTraza();
// The environment that makes a started program trace its calls as this process does now
// ("LD_PRELOAD=...", "TELVO_TRAZA=...", "TELVO_TRAZA_CARPETA=...").
std::vector<std::string> entornoTraza();

std::vector<LlamadaTrazada> leerTraza(const std::filesystem::path& registro);
// Why the call breaks the rule (a name reached through a path that may hold a link, a link at
// the name that may be followed, an open that may wait on a FIFO); empty when it keeps it: one
// name relative to a folder held open (or of the traced folder by its own path), opened with
// O_NOFOLLOW or made new with O_EXCL; through /proc/self/fd/<n>/<name> likewise; a path resolved
// with no link at any step; and never an open that could wait.
std::string faltaDe(const LlamadaTrazada& llamada);
std::string texto(const LlamadaTrazada& llamada);

}  // namespace testing_support
