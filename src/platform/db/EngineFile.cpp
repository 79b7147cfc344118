#include "platform/db/EngineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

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

int refused(const char* path, int fd, int error) {
    if (fd >= 0) ::close(fd);
    lastRefused = {path, error};
    errno = error;
    return -1;
}

// The engine's open: the path resolved with no link at any step at this very moment, so that a
// folder of it swapped for a link after the path was worked out fails the open; never waiting,
// and only a plain file, a folder (the one it syncs) or one of its devices.
int openPlainOnly(const char* path, int flags, int mode) {
    const int fd = isEngineTemporary(path, flags) ? ::open(path, flags | O_NONBLOCK, mode)
                                                  : os::openWithoutLinks(path, flags | O_NONBLOCK, static_cast<mode_t>(mode));
    if (fd < 0) return errno == ENOENT ? -1 : refused(path, -1, errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0) return refused(path, fd, errno);
    if (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode) || (S_ISCHR(status.st_mode) && isEngineDevice(path)))
        return fd;
    return refused(path, fd, ENXIO);  // the engine tells a file it cannot open
}

bool installPlainOnlyOpen() {
    sqlite3_initialize();
    sqlite3_vfs* layer = sqlite3_vfs_find("unix");
    if (!layer || layer->iVersion < 3 || !layer->xSetSystemCall) return false;
    // The variants of the unix layer share one table of system calls.
    return layer->xSetSystemCall(layer, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openPlainOnly)) == SQLITE_OK;
}

}  // namespace

std::string enginePath(const std::string& path) {
    const std::filesystem::path given(path);
    if (!given.has_filename()) return path;
    std::error_code ec;
    const std::filesystem::path folder =
        std::filesystem::canonical(given.has_parent_path() ? given.parent_path() : std::filesystem::path("."), ec);
    if (ec) return path;  // no such folder: the open fails as it would
    return (folder / given.filename()).string();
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
    if (refused.path.size() <= engine.size() || refused.path.compare(0, engine.size(), engine) != 0) return std::nullopt;
    const long number = os::errorNumberOf(refused.error);
    return DbError(number, vb::runtimeErrorText(number) + ": " + path + refused.path.substr(engine.size()));
}

}  // namespace db
