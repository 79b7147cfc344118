#include "platform/os/OpenName.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/posix_acl_xattr.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/os/SystemError.h"

namespace os {

namespace {

// Closes `fd` keeping errno as it was.
void closeKeepingError(int fd) {
    const int error = errno;
    ::close(fd);
    errno = error;
}

// Whether another entry of the local account file than `account` has `group` as its primary
// group. Only the local file is read: the accounts of a directory service are not listed (many
// refuse it), so a private group is told by its name, its members and this file.
bool primaryGroupOfAnother(gid_t group, const char* account) {
    FILE* accounts = ::fopen("/etc/passwd", "re");
    if (!accounts) return true;
    bool another = false;
    while (const passwd* entry = ::fgetpwent(accounts))
        if (entry->pw_gid == group && std::strcmp(entry->pw_name, account) != 0) another = true;
    ::fclose(accounts);
    return another;
}

// The account's private group: named as the account, its primary group, with no member but the
// account and no other account's primary group.
std::optional<gid_t> lookUpPrivateGroup(uid_t uid) {
    const passwd* account = ::getpwuid(uid);
    if (!account) return std::nullopt;
    const std::string name = account->pw_name;
    const gid_t primary = account->pw_gid;
    const group* entry = ::getgrgid(primary);
    if (!entry || name != entry->gr_name) return std::nullopt;
    for (char* const* member = entry->gr_mem; member && *member; ++member)
        if (name != *member) return std::nullopt;
    if (primaryGroupOfAnother(primary, name.c_str())) return std::nullopt;
    return primary;
}

// The same for the effective account, looked up once for it.
std::optional<gid_t> privateGroup() {
    static std::mutex guard;
    static std::optional<uid_t> lookedUpFor;
    static std::optional<gid_t> group;
    const std::lock_guard lock(guard);
    if (lookedUpFor != ::geteuid()) {
        group = lookUpPrivateGroup(::geteuid());
        lookedUpFor = ::geteuid();
    }
    return group;
}

// Whether an access list entry of the folder open at `fd` gives write to an account or group
// other than this account and its private group; true where the list cannot be read.
bool listGivesOthersWrite(int fd) {
    constexpr unsigned NamedUser = 0x02, NamedGroup = 0x08, Write = 0x02;
    std::vector<char> list(4096);
    // An O_PATH descriptor has no xattr calls: the list is read through its path.
    const ssize_t length = ::getxattr(handlePath(fd).c_str(), "system.posix_acl_access", list.data(), list.size());
    if (length < 0) return errno != ENODATA && errno != ENOTSUP;
    const std::size_t header = sizeof(posix_acl_xattr_header), size = sizeof(posix_acl_xattr_entry);
    for (std::size_t at = header; at + size <= static_cast<std::size_t>(length); at += size) {
        posix_acl_xattr_entry entry {};
        std::memcpy(&entry, list.data() + at, size);
        if (!(entry.e_perm & Write)) continue;
        if (entry.e_tag == NamedUser && entry.e_id != ::geteuid()) return true;
        if (entry.e_tag == NamedGroup && (!privateGroup() || entry.e_id != *privateGroup())) return true;
    }
    return false;
}

// Nobody but this account (and root) may put anything in the folder open at `fd`: ours or
// root's, writable by its owner alone or by the account's private group (with an access list the
// mode's group bits are its mask, and no entry may give write to anyone else); a sticky folder
// of root's where `above` (names in it are their makers' alone).
bool keptByAccount(int fd, const struct stat& folder, bool above) {
    if (!S_ISDIR(folder.st_mode)) return false;
    if (folder.st_uid != ::geteuid() && folder.st_uid != 0) return false;
    if (folder.st_mode & S_IWOTH) return above && folder.st_uid == 0 && (folder.st_mode & S_ISVTX);
    if (!(folder.st_mode & S_IWGRP)) return true;
    if (privateGroup() == folder.st_gid && !listGivesOthersWrite(fd)) return true;
    return above && folder.st_uid == 0 && (folder.st_mode & S_ISVTX);
}

}  // namespace

std::filesystem::path handlePath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

std::filesystem::path placeOf(int fd) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(handlePath(fd).c_str(), target.data(), target.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) >= target.size()) {
        errno = ENAMETOOLONG;
        return {};
    }
    target.resize(static_cast<std::size_t>(length));
    if (target.front() != '/' || target.ends_with(" (deleted)")) {
        errno = ENOENT;
        return {};
    }
    return target;
}

std::optional<NotOwnFolder> whyNotOwnFolder(int folderFd) {
    int current = ::openat(folderFd, ".", FolderPath);
    if (current < 0) return NotOwnFolder{};
    struct stat here {};
    const auto refused = [&](const struct stat& folder) {
        NotOwnFolder why{placeOf(current), folder.st_uid != ::geteuid() && folder.st_uid != 0};
        ::close(current);
        return why;
    };
    if (::fstat(current, &here) != 0) return refused(here);
    if (!keptByAccount(current, here, false)) return refused(here);
    // Up by "..", from the folder itself, to the root, which is its own "..".
    for (;;) {
        const int up = ::openat(current, "..", FolderPath);
        if (up < 0) return refused(here);
        ::close(current);
        current = up;
        struct stat above {};
        if (::fstat(current, &above) != 0) return refused(above);
        if (above.st_dev == here.st_dev && above.st_ino == here.st_ino) break;
        if (!keptByAccount(current, above, true)) return refused(above);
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
