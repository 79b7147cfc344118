#include "platform/db/EngineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/os/OpenName.h"
#include "platform/os/PathWalk.h"
#include "platform/os/SystemError.h"
#include "platform/os/WithoutLinks.h"

namespace db {

namespace {

thread_local RefusedOpen lastRefused;

// The devices the engine opens by these names itself: the source of its random seed, and the
// file that fills a standard descriptor left closed.
bool isEngineDevice(const char* path) {
    return std::strcmp(path, "/dev/urandom") == 0 || std::strcmp(path, "/dev/null") == 0;
}

// A temporary file of the engine's own ("etilqs_" and a random part, made anew and unlinked at
// once): made in the temporary folder the environment names, through the links that lead
// there; O_EXCL never follows a link at the name itself.
bool isEngineTemporary(const char* path, int flags) {
    const char* name = std::strrchr(path, '/');
    return (flags & O_CREAT) && (flags & O_EXCL) && std::strncmp(name ? name + 1 : path, "etilqs_", 7) == 0;
}

// The engine's file: the folder that holds it opened with no link at any step at this very
// moment, so that a folder of the path swapped for a link after the path was worked out fails
// the open, and the name opened there by the one opener of names, never through a link.
int openWithNoLink(const char* path, int flags, mode_t mode) {
    std::string name;
    const int folder = openEngineFolder(path, name);
    if (folder < 0) return -1;
    const int fd = os::openName(folder, name, flags | O_NOFOLLOW, mode, os::NameKind::PlainFileOrFolder);
    const int error = errno;
    ::close(folder);
    errno = error;
    return fd;
}

// Every open the engine makes: never waiting, and only a plain file, a folder (the one it
// syncs) or one of its devices; what is refused is kept for the layer to tell.
int openPlainOnly(const char* path, int flags, int mode) {
    int fd;
    if (isEngineDevice(path)) {
        fd = ::open(path, flags | O_NONBLOCK, mode);
        struct stat status {};
        if (fd >= 0 && (::fstat(fd, &status) != 0 || !S_ISCHR(status.st_mode))) {
            ::close(fd);
            fd = -1;
            errno = ENXIO;  // the engine tells a file it cannot open
        }
    } else if (isEngineTemporary(path, flags)) {
        fd = os::openName(AT_FDCWD, path, flags, static_cast<mode_t>(mode));
    } else {
        fd = openWithNoLink(path, flags, static_cast<mode_t>(mode));
    }
    if (fd < 0 && errno != ENOENT) lastRefused = {path, errno};
    return fd;
}

bool installPlainOnlyOpen() {
    sqlite3_initialize();
    sqlite3_vfs* layer = sqlite3_vfs_find("unix");
    if (!layer || layer->iVersion < 3 || !layer->xSetSystemCall) return false;
    // The variants of the unix layer share one table of system calls.
    return layer->xSetSystemCall(layer, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openPlainOnly)) == SQLITE_OK;
}

}  // namespace

std::string enginePath(const std::string& path) { return os::realPathWhereOwn(path); }

int openEngineFolder(const std::string& path, std::string& name) {
    const std::size_t slash = path.rfind('/');
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) name = ".";
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    return os::openWithoutLinks(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

int openEngineFile(const std::string& path, sqlite3** handle, int flags) {
    static const bool installed = installPlainOnlyOpen();
    (void)installed;
    return sqlite3_open_v2(enginePath(path).c_str(), handle, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
}

RefusedOpen takeRefusedOpen() { return std::exchange(lastRefused, {}); }

std::optional<DbError> refusedBeside(const std::string& path) {
    const RefusedOpen refused = takeRefusedOpen();
    const std::string engine = enginePath(path);
    if (refused.path.size() <= engine.size() || refused.path.compare(0, engine.size(), engine) != 0)
        return std::nullopt;
    return DbError(os::errorNumberOf(refused.error),
                   os::systemErrorText(refused.error, path + refused.path.substr(engine.size())));
}

std::optional<DbError> refusedLink(const std::string& path) {
    os::PathWalk walk(enginePath(path));
    if (!walk.usable() || walk.walk(os::LinkRule::Refused) != ELOOP) return std::nullopt;
    const std::string link = walk.realPath(1);
    return DbError(vb::err::PathFileAccess, os::linkNotFollowedText(link.empty() ? path : link));
}

}  // namespace db
