#pragma once
// Opening a path that is resolved at the moment of the open with no link at any step: for code
// that must be handed a path (the database engine, the lock files beside its databases), a path
// whose folders another account may rename and replace with a link after it was worked out.
#include <sys/types.h>

#include <string>

namespace os {

// open(2) of `path` with `flags` and `mode`, but a link at any step of the path, its last name
// included, fails the open with ELOOP (as does a /proc/self/fd/<n> link). Resolved by the
// system in one call (openat2 with RESOLVE_NO_SYMLINKS) where one open of the root showed, once
// per process, that the call is there and allowed; else (a kernel without it, a sandbox that
// refuses it) one folder at a time. A refusal of the open itself (EPERM, EINVAL) is its answer.
int openWithoutLinks(const char* path, int flags, mode_t mode = 0);

// The resolution one folder at a time (each opened O_NOFOLLOW relative to the one above), for
// systems without openat2 or that refuse it; openWithoutLinks falls back to it there. Its
// answers are the system's (EEXIST for an exclusive creation at a link, EISDIR for a name with a
// closing separator to be made).
int openWithoutLinksByWalk(const char* path, int flags, mode_t mode = 0);

// The real path of `path`, for such code to be handed: a link at any step, its last name
// included, is followed only where the folder that holds it is the account's own
// (isOwnFolder); from a link that is not, or a name that is not there, on, the rest is kept as
// given, so that an open of the result with no link refuses that link. A relative path is
// taken from the working folder. One open with no link answers for a path that has none; only
// a path where it meets a link is walked.
std::string realPathWhereOwn(const std::string& path);

}  // namespace os
