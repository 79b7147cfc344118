#pragma once
// How the engine is given a database file: never through a link at its name, and never so
// that a file it opens (a journal included) can make it wait or hand it a special file.
#include <sqlite3.h>

#include <string>

namespace db {

// `path` with the folder that holds it resolved to its real path: a link among the folders
// leading to the file is the place's own and is followed here, once; the name is kept as given.
std::string enginePath(const std::string& path);

// sqlite3_open_v2 of enginePath(path) with the engine's no-follow flag added, so that a link at
// the name, or one swapped in for the folder after it was resolved, fails the open. Before the
// first open of the process, the engine's own file opens are made non-blocking and refuse
// anything but a plain file or a folder: a FIFO at a journal's name fails as the open of that
// file instead of stalling the program.
int openEngineFile(const std::string& path, sqlite3** handle, int flags);

}  // namespace db
