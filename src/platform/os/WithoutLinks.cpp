#include "platform/os/WithoutLinks.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <deque>
#include <string>
#include <string_view>

#include "platform/os/OpenName.h"

namespace os {

namespace {

constexpr int FolderPath = O_PATH | O_DIRECTORY | O_CLOEXEC;

std::atomic<bool> systemResolves{true};

int failing(int fd, int error) {
    if (fd >= 0) ::close(fd);
    errno = error;
    return -1;
}

std::deque<std::string> namesOf(std::string_view path) {
    std::deque<std::string> names;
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
    std::deque<std::string> names = namesOf(given);
    if (given.back() == '/') flags |= O_DIRECTORY;
    const std::string last = names.empty() ? "." : names.back();
    if (!names.empty()) names.pop_back();

    int folder = ::open(given.front() == '/' ? "/" : ".", FolderPath);
    if (folder < 0) return -1;
    for (const std::string& name : names) {
        const int next = ::openat(folder, name.c_str(), FolderPath | O_NOFOLLOW);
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

namespace {

constexpr int MostLinks = 40;  // as the system follows at most

// The folder held while a path is resolved, and its real path.
class Walk {
public:
    explicit Walk(bool fromRoot) : fd_(::open(fromRoot ? "/" : ".", FolderPath)), usable_(fromRoot) {
        char here[PATH_MAX];
        if (!fromRoot && ::getcwd(here, sizeof here) && here[0] == '/') {
            path_ = here;
            if (path_ == "/") path_.clear();
            usable_ = true;
        }
    }
    ~Walk() {
        if (fd_ >= 0) ::close(fd_);
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    bool usable() const { return fd_ >= 0 && usable_; }
    int fd() const { return fd_; }
    void toRoot() { enter(::open("/", FolderPath), {}); }
    // Into the folder `name` of this one, never through a link; false when it cannot be entered.
    bool into(const std::string& name) {
        const int next = ::openat(fd_, name.c_str(), FolderPath | O_NOFOLLOW);
        if (next < 0) return false;
        enter(next, name == ".." ? path_.substr(0, path_.rfind('/')) : path_ + "/" + name);
        return true;
    }
    std::string with(const std::deque<std::string>& rest) const {
        std::string out = path_;
        for (const auto& name : rest) out += "/" + name;
        return out.empty() ? "/" : out;
    }

private:
    void enter(int fd, std::string path) {
        if (fd < 0) return;
        ::close(fd_);
        fd_ = fd;
        path_ = std::move(path);
    }
    int fd_;
    bool usable_;
    std::string path_;  // "" for the root
};

}  // namespace

std::string realPathWhereOwn(const std::string& path) {
    if (path.empty()) return path;
    Walk walk(path.front() == '/');
    if (!walk.usable()) return path;
    std::deque<std::string> rest = namesOf(path);
    for (int links = 0; !rest.empty();) {
        const std::string name = rest.front();
        if (name == "..") {
            if (!walk.into(name)) break;
            rest.pop_front();
            continue;
        }
        struct stat standing {};
        if (::fstatat(walk.fd(), name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) != 0) break;
        if (S_ISLNK(standing.st_mode)) {
            if (++links > MostLinks || !isOwnFolder(walk.fd())) break;
            std::string target(PATH_MAX, '\0');
            const ssize_t length = ::readlinkat(walk.fd(), name.c_str(), target.data(), target.size());
            if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) break;
            target.resize(static_cast<std::size_t>(length));
            rest.pop_front();
            const std::deque<std::string> names = namesOf(target);
            rest.insert(rest.begin(), names.begin(), names.end());
            if (target.front() == '/') walk.toRoot();
            continue;
        }
        if (!S_ISDIR(standing.st_mode) || !walk.into(name)) break;
        rest.pop_front();
    }
    return walk.with(rest);
}

}  // namespace os
