#pragma once
// Opening a path that is resolved at the moment of the open with no link at any step: for code
// that must be handed a path (the database engine, the lock files beside its databases), a path
// whose folders another account may rename and replace with a link after it was worked out.
#include <sys/types.h>

#include <string>

namespace os {

// open(2) of `path` with `flags` and `mode`, but a link at any step of the path, its last name
// included, fails the open with ELOOP (as does a /proc/self/fd/<n> link). Resolved by the
// system in one call where it can (openat2 with RESOLVE_NO_SYMLINKS), else one folder at a time.
int openWithoutLinks(const char* path, int flags, mode_t mode = 0);

// The resolution one folder at a time (each opened O_NOFOLLOW relative to the one above), for
// systems without openat2; openWithoutLinks falls back to it there.
int openWithoutLinksByWalk(const char* path, int flags, mode_t mode = 0);

// The real path of `path`, for such code to be handed: a link at any step, its last name
// included, is followed only where the folder that holds it is the account's own
// (isOwnFolder); from a link that is not, or a name that is not there, on, the rest is kept as
// given, so that an open of the result with no link refuses that link. A relative path is
// taken from the working folder.
std::string realPathWhereOwn(const std::string& path);

}  // namespace os
