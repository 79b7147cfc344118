#include "platform/os/OpenFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/os/OpenName.h"
#include "platform/os/SharedFolder.h"
#include "platform/os/SystemError.h"
#include "platform/vb/Error.h"

namespace os {

namespace {

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// 75 naming the path: what stands there is not what was looked for (a link, a FIFO...).
[[noreturn]] void raiseWrongKind(const std::filesystem::path& path) {
    vb::raise(vb::err::PathFileAccess, vb::runtimeErrorText(vb::err::PathFileAccess) + ": " + path.string());
}

}  // namespace

OpenFolder::OpenFolder(const std::filesystem::path& path) : path_(path), fd_(::open(path.c_str(), FolderFlags)) {
    if (fd_.get() < 0) raiseSystemErrorAt(errno, path, true);
}

OpenFolder OpenFolder::named(const std::filesystem::path& path) {
    // Without a closing separator, so that a link at the folder's own name is looked at as one.
    std::string name = path.string();
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    const int fd = openName(AT_FDCWD, name, O_RDONLY, 0, NameKind::PlainFileOrFolder);
    if (fd < 0) {
        // ELOOP: a link not followed; ENXIO: a FIFO or another special file.
        if (errno == ELOOP || errno == ENXIO) raiseWrongKind(path);
        raiseSystemErrorAt(errno, path, true);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode)) {
        ::close(fd);
        raiseWrongKind(path);
    }
    return OpenFolder(fd, path);
}

OpenFolder OpenFolder::take(std::string_view name) const { return openInside(name, true); }

OpenFolder OpenFolder::openChild(std::string_view name) const { return openInside(name, false); }

OpenFolder OpenFolder::openInside(std::string_view name, bool make) const {
    const std::string entry(name);
    const std::filesystem::path shown = shownPathOf(name);
    const bool made = make && ::mkdirat(fd_.get(), entry.c_str(), 0777) == 0;
    if (make && !made && errno != EEXIST) raiseSystemErrorAt(errno, shown, true);
    const int fd = ::openat(fd_.get(), entry.c_str(), FolderFlags | O_NOFOLLOW);
    if (fd < 0) {
        // ELOOP: a link at the name; ENOTDIR: a file or anything else.
        if (errno == ELOOP || errno == ENOTDIR) raiseWrongKind(shown);
        raiseSystemErrorAt(errno, shown, true);
    }
    if (made) shareWithFolderGroup(fd, fd_.get());
    return OpenFolder(fd, shown);
}

std::filesystem::path OpenFolder::realPath() const {
    const std::string link = "/proc/self/fd/" + std::to_string(fd_.get());
    std::string target(4096, '\0');
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
        raiseSystemErrorAt(length < 0 ? errno : ENAMETOOLONG, path_, true);
    target.resize(static_cast<std::size_t>(length));
    return target;
}

std::filesystem::path OpenFolder::realPathOf(std::string_view name) const { return realPath() / std::string(name); }

std::filesystem::path OpenFolder::handlePath() const { return "/proc/self/fd/" + std::to_string(fd_.get()); }

std::filesystem::path OpenFolder::handlePathOf(std::string_view name) const { return handlePath() / std::string(name); }

bool OpenFolder::reachedByPath() const {
    struct stat held {}, named {};
    return ::fstat(fd_.get(), &held) == 0 && ::stat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

bool OpenFolder::holdsPlainFile(std::string_view name) const {
    struct stat info {};
    return ::fstatat(fd_.get(), std::string(name).c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode);
}

bool OpenFolder::holdsName(std::string_view name) const {
    struct stat info {};
    return ::fstatat(fd_.get(), std::string(name).c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

int OpenFolder::openPlainFile(std::string_view name) const {
    const int fd = openName(fd_.get(), std::string(name), O_RDONLY);
    if (fd < 0) raiseSystemErrorAt(errno, shownPathOf(name));
    return fd;
}

bool OpenFolder::standsAt(const OpenFolder& parent, std::string_view name) const {
    struct stat held {}, named {};
    return ::fstat(fd_.get(), &held) == 0 &&
           ::fstatat(parent.fd_.get(), std::string(name).c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(named.st_mode) && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace os
