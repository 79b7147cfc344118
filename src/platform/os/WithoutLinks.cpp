#include "platform/os/WithoutLinks.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <string_view>

#include "platform/os/OpenName.h"
#include "platform/os/PathWalk.h"

namespace os {

namespace {

long systemOpen(const char* path, int flags, mode_t mode) {
    open_how how{};
    how.flags = static_cast<unsigned>(flags);
    // The system refuses a mode with nothing to create.
    how.mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode : 0;
    how.resolve = RESOLVE_NO_SYMLINKS;
    return ::syscall(SYS_openat2, AT_FDCWD, path, &how, sizeof how);
}

// Whether the system resolves paths for this process: decided once, by one open of the root. A
// kernel without openat2 answers ENOSYS; a sandbox's filter that does not know it answers EPERM
// or ENOSYS, or EINVAL or E2BIG where it cannot read the call's arguments.
bool systemResolves() {
    static const bool resolves = [] {
        const long fd = systemOpen("/", O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
        if (fd >= 0) {
            ::close(static_cast<int>(fd));
            return true;
        }
        return errno != ENOSYS && errno != EPERM && errno != EINVAL && errno != E2BIG;
    }();
    return resolves;
}

}  // namespace

int openWithoutLinksByWalk(const char* path, int flags, mode_t mode) {
    const std::string_view given(path);
    if (given.empty()) {
        errno = ENOENT;
        return -1;
    }
    PathWalk walk(given);
    if (!walk.usable()) return -1;
    if (const int error = walk.walk(LinkRule::Refused, 1); error != 0) {
        errno = error == ENXIO ? ENOTDIR : error;
        return -1;
    }
    const std::string last = walk.rest().empty() ? "." : walk.rest().front();
    const bool closingSeparator = given.back() == '/';
    // As the system answers: a name with a closing separator is never made, and an exclusive
    // creation at a link (a dangling one included) finds the name taken.
    if (closingSeparator && (flags & O_CREAT)) {
        errno = EISDIR;
        return -1;
    }
    const int fd = ::openat(walk.folder(), last.c_str(), flags | O_NOFOLLOW | (closingSeparator ? O_DIRECTORY : 0), mode);
    if (fd < 0) {
        struct stat standing {};
        if (errno != EEXIST && ::fstatat(walk.folder(), last.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(standing.st_mode))
            errno = ELOOP;
        return -1;
    }
    // O_PATH opens the link itself where the other flags let it.
    struct stat opened {};
    if ((flags & O_PATH) && ::fstat(fd, &opened) == 0 && S_ISLNK(opened.st_mode)) {
        ::close(fd);
        errno = ELOOP;
        return -1;
    }
    return fd;
}

int openWithoutLinks(const char* path, int flags, mode_t mode) {
    // A refusal of this open (EPERM of an immutable file, a security module's) is its answer.
    if (systemResolves()) return static_cast<int>(systemOpen(path, flags, mode));
    return openWithoutLinksByWalk(path, flags, mode);
}

namespace {

// The real path of `path` where one open with no link at any step reaches it, or the folder
// that holds a name not there yet; empty where that open meets a link, or fails otherwise.
std::string realPathWithoutLinks(const std::string& path) {
    if (!systemResolves()) return {};
    const int fd = static_cast<int>(systemOpen(path.c_str(), O_PATH | O_CLOEXEC, 0));
    if (fd >= 0) {
        std::string real = placeOf(fd).string();
        ::close(fd);
        return real;
    }
    if (errno != ENOENT || path.back() == '/') return {};
    const std::size_t slash = path.rfind('/');
    const std::string last = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (last == "." || last == "..") return {};
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int holding = static_cast<int>(systemOpen(folder.c_str(), FolderPath, 0));
    if (holding < 0) return {};
    std::string real = placeOf(holding).string();
    ::close(holding);
    return real.empty() ? real : real == "/" ? "/" + last : real + "/" + last;
}

}  // namespace

std::string realPathWhereOwn(const std::string& path) {
    if (path.empty()) return path;
    // Most paths hold no link: one open shows it, and the walk is for those that do.
    if (std::string real = realPathWithoutLinks(path); !real.empty()) return real;
    PathWalk walk(path);
    if (!walk.usable()) return path;
    walk.walk(LinkRule::WhereOwn);
    const std::string real = walk.realPath();
    return real.empty() ? path : real;
}

}  // namespace os
