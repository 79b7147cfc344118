#pragma once
// How the engine is given a database file: never through a link at its name or among its
// folders once its path is worked out, and never so that a file it opens (a journal included)
// can make it wait or hand it a special file.
#include <sqlite3.h>

#include <optional>
#include <string>

#include "platform/db/Database.h"

namespace db {

// `path` resolved to its real path where the account's own folders lead (os::realPathWhereOwn):
// a link at the name or among the folders is followed, once, only where the folder that holds
// it is the account's own; any other is kept, for the open to refuse.
std::string enginePath(const std::string& path);

// The folder that holds the file at `path` (as enginePath gives it), opened as a path
// (O_PATH) with no link at any step now, and the file's name in it: for what the layer itself
// does beside the engine. -1 with errno set when it cannot be opened.
int openEngineFolder(const std::string& path, std::string& name);

// sqlite3_open_v2 of enginePath(path) with the engine's no-follow flag added, so that a link
// left at the name fails the open. Before the first open of the process, the engine's own file
// opens are made to resolve their paths with no link at any step at the moment of each open (a
// folder swapped for a link after the path was worked out fails the open of the database, its
// journal or its log), never to wait, and to refuse anything but a plain file or a folder: a
// FIFO at a journal's name fails as the open of that file instead of stalling the program. The
// engine's own temporary files are made in the temporary folder as the environment names it.
int openEngineFile(const std::string& path, sqlite3** handle, int flags);

// The last file whose open the engine's opens refused on this thread (a link on its path, a
// FIFO, no permission...; not a file that is not there) since the last call: its path and the
// system's error. Empty when none was.
struct RefusedOpen {
    std::string path;
    int error = 0;
};
RefusedOpen takeRefusedOpen();

// When the refusal takeRefusedOpen() gives is of a file beside the database at `path` (its
// journal, write-ahead log or shared memory: the database's name with a suffix), the layer's
// error that tells it: the runtime's text for what the system refused and that file as the
// caller names the database ("Error de acceso a la ruta o al archivo: <path>-journal").
std::optional<DbError> refusedBeside(const std::string& path);

// When the open of the database at `path` meets a link it does not follow (at its name or among
// its folders, the first one left on its path as enginePath works it out), the layer's error that
// tells it: the link not followed, naming it and why (os::linkNotFollowedText).
std::optional<DbError> refusedLink(const std::string& path);

}  // namespace db
