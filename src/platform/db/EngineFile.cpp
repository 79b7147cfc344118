#include "platform/db/EngineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/os/OpenName.h"

namespace db {

namespace {

// The devices the engine opens by these names itself: the source of its random seed, and the
// file that fills a standard descriptor left closed.
bool isEngineDevice(const char* path) {
    return std::strcmp(path, "/dev/urandom") == 0 || std::strcmp(path, "/dev/null") == 0;
}

int openPlainOnly(const char* path, int flags, int mode) {
    if (!isEngineDevice(path))
        return os::openName(AT_FDCWD, path, flags, static_cast<mode_t>(mode), os::NameKind::PlainFileOrFolder);
    const int fd = ::open(path, flags | O_NONBLOCK, mode);
    if (fd < 0) return fd;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISCHR(status.st_mode)) return fd;
    ::close(fd);
    errno = ENXIO;  // the engine tells a file it cannot open
    return -1;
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

}  // namespace db
