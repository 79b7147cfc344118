#include "platform/os/OpenName.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/os/SystemError.h"

namespace os {

namespace {

constexpr int FolderPath = O_PATH | O_DIRECTORY | O_CLOEXEC;

// Closes `fd` keeping errno as it was.
void closeKeepingError(int fd) {
    const int error = errno;
    ::close(fd);
    errno = error;
}

// Nobody but this account (and root) may put anything in the folder: ours or root's, writable by
// its owner alone; a sticky folder of root's where `above` (names in it are their makers' alone).
bool keptByAccount(const struct stat& folder, bool above) {
    if (!S_ISDIR(folder.st_mode)) return false;
    if (folder.st_uid != ::geteuid() && folder.st_uid != 0) return false;
    if (!(folder.st_mode & (S_IWGRP | S_IWOTH))) return true;
    return above && folder.st_uid == 0 && (folder.st_mode & S_ISVTX);
}

}  // namespace

namespace {

std::filesystem::path pathOfDescriptor(int fd) {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ignored);
}

}  // namespace

std::optional<NotOwnFolder> whyNotOwnFolder(int folderFd) {
    int current = ::openat(folderFd, ".", FolderPath);
    if (current < 0) return NotOwnFolder{};
    struct stat here {};
    const auto refused = [&](const struct stat& folder) {
        NotOwnFolder why{pathOfDescriptor(current), folder.st_uid != ::geteuid() && folder.st_uid != 0};
        ::close(current);
        return why;
    };
    if (::fstat(current, &here) != 0) return refused(here);
    if (!keptByAccount(here, false)) return refused(here);
    // Up by "..", from the folder itself, to the root, which is its own "..".
    for (;;) {
        const int up = ::openat(current, "..", FolderPath);
        if (up < 0) return refused(here);
        ::close(current);
        current = up;
        struct stat above {};
        if (::fstat(current, &above) != 0) return refused(above);
        if (above.st_dev == here.st_dev && above.st_ino == here.st_ino) break;
        if (!keptByAccount(above, true)) return refused(above);
        here = above;
    }
    ::close(current);
    return std::nullopt;
}

bool isOwnFolder(int folderFd) { return !whyNotOwnFolder(folderFd); }

int openName(int folderFd, const std::string& name, int flags, mode_t mode, NameKind kind) {
    if (const std::size_t slash = name.rfind('/'); slash != std::string::npos) {
        const std::string folder = slash == 0 ? std::string("/") : name.substr(0, slash);
        const std::string last = name.substr(slash + 1);
        const int holding = ::openat(folderFd, folder.c_str(), FolderPath);
        if (holding < 0) return -1;
        const int fd = openName(holding, last.empty() ? std::string(".") : last, flags, mode, kind);
        closeKeepingError(holding);
        return fd;
    }
    const int asked = flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::openat(folderFd, name.c_str(), asked | O_NOFOLLOW, mode);
    if (fd < 0 && errno == ELOOP && !(flags & O_NOFOLLOW)) {
        if (isOwnFolder(folderFd))
            fd = ::openat(folderFd, name.c_str(), asked, mode);
        else
            errno = ELOOP;
    }
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        closeKeepingError(fd);
        return -1;
    }
    if (S_ISREG(info.st_mode) || (S_ISDIR(info.st_mode) && kind == NameKind::PlainFileOrFolder)) return fd;
    ::close(fd);
    errno = S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
    return -1;
}

OpenedFile::OpenedFile(const std::filesystem::path& path) : OpenedFile(AT_FDCWD, path.string(), path) {}

OpenedFile::OpenedFile(int folderFd, std::string_view name, const std::filesystem::path& shownAs)
    : path_(shownAs), fd_(openName(folderFd, std::string(name), O_RDONLY)) {
    if (fd_.get() < 0) raiseSystemErrorAt(errno, path_);
}

std::uintmax_t OpenedFile::size() const {
    struct stat info {};
    if (::fstat(fd_.get(), &info) != 0) raiseSystemErrorAt(errno, path_);
    return static_cast<std::uintmax_t>(info.st_size);
}

std::size_t OpenedFile::readAt(std::uintmax_t offset, char* into, std::size_t length) const {
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd_.get(), into + got, length - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) raiseSystemErrorAt(errno, path_);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

std::string OpenedFile::readAll() const {
    std::string bytes;
    char block[65536];
    for (std::size_t n; (n = readAt(bytes.size(), block, sizeof block)) > 0;) bytes.append(block, n);
    return bytes;
}

}  // namespace os
