#include "platform/os/WithoutLinks.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

namespace os {

namespace {

std::atomic<bool> systemResolves{true};

int failing(int fd, int error) {
    if (fd >= 0) ::close(fd);
    errno = error;
    return -1;
}

std::vector<std::string> namesOf(std::string_view path) {
    std::vector<std::string> names;
    while (!path.empty()) {
        const auto end = path.find('/');
        const std::string_view name = path.substr(0, end);
        if (!name.empty() && name != ".") names.emplace_back(name);
        if (end == std::string_view::npos) break;
        path.remove_prefix(end + 1);
    }
    return names;
}

// ELOOP where `name` in `folder` is a link, else `error`.
int linkOr(int folder, const std::string& name, int error) {
    struct stat standing {};
    return ::fstatat(folder, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(standing.st_mode) ? ELOOP
                                                                                                            : error;
}

}  // namespace

int openWithoutLinksByWalk(const char* path, int flags, mode_t mode) {
    const std::string_view given(path);
    if (given.empty()) return failing(-1, ENOENT);
    std::vector<std::string> names = namesOf(given);
    if (given.back() == '/') flags |= O_DIRECTORY;
    const std::string last = names.empty() ? "." : names.back();
    if (!names.empty()) names.pop_back();

    int folder = ::open(given.front() == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return -1;
    for (const std::string& name : names) {
        const int next = ::openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) return failing(folder, linkOr(folder, name, errno));
        ::close(folder);
        folder = next;
    }
    const int fd = ::openat(folder, last.c_str(), flags | O_NOFOLLOW, mode);
    const int error = fd < 0 ? linkOr(folder, last, errno) : 0;
    ::close(folder);
    if (fd < 0) return failing(-1, error);
    // O_PATH opens the link itself where the other flags let it.
    struct stat opened {};
    if ((flags & O_PATH) && ::fstat(fd, &opened) == 0 && S_ISLNK(opened.st_mode)) return failing(fd, ELOOP);
    return fd;
}

int openWithoutLinks(const char* path, int flags, mode_t mode) {
    if (systemResolves.load(std::memory_order_relaxed)) {
        open_how how{};
        how.flags = static_cast<unsigned>(flags);
        // The system refuses a mode with nothing to create.
        how.mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode : 0;
        how.resolve = RESOLVE_NO_SYMLINKS;
        const long fd = ::syscall(SYS_openat2, AT_FDCWD, path, &how, sizeof how);
        if (fd >= 0 || errno != ENOSYS) return static_cast<int>(fd);
        systemResolves.store(false, std::memory_order_relaxed);
    }
    return openWithoutLinksByWalk(path, flags, mode);
}

}  // namespace os
