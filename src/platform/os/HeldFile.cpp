#include "platform/os/HeldFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/os/OpenFolder.h"
#include "platform/os/OpenName.h"
#include "platform/os/SharedFolder.h"
#include "platform/os/SystemError.h"
#include "platform/vb/Error.h"

namespace os {

namespace {

int lockNow(int fd, int operation) {
    int result;
    do result = ::flock(fd, operation | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result;
}

// Whether the descriptor is still the file the name stands for (a remover may have unlinked it
// between our open and our lock).
bool namesLockedFile(int fd, int folder, const std::string& name) {
    struct stat locked {}, named {};
    return ::fstat(fd, &locked) == 0 && ::fstatat(folder, name.c_str(), &named, 0) == 0 &&
           locked.st_ino == named.st_ino && locked.st_dev == named.st_dev;
}

}  // namespace

HeldFile::HeldFile(const std::filesystem::path& path) {
    switch (tryHold(path)) {
    case Outcome::Held: return;
    case Outcome::HeldByAnother: vb::raise(vb::err::PermissionDenied);
    case Outcome::CannotOpen: raiseSystemErrorAt(openError_, path);
    }
}

HeldFile::Outcome HeldFile::tryHoldOwnerOnly(const std::filesystem::path& path) {
    release();
    for (;;) {
        // The descriptor is never inherited: a started program must not keep the lock alive.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return openFailed(AT_FDCWD, path.string());
        if (const auto outcome = lockOpened(fd, AT_FDCWD, path.string(), path, true)) return *outcome;
    }
}

HeldFile::Outcome HeldFile::tryHold(const std::filesystem::path& path) {
    release();
    for (;;) {
        const int fd = openLockFile(path);
        if (fd < 0) return openFailed(AT_FDCWD, path.string());
        if (const auto outcome = lockOpened(fd, AT_FDCWD, path.string(), path, false)) return *outcome;
    }
}

HeldFile::Outcome HeldFile::tryHold(const OpenFolder& folder, std::string_view name) {
    release();
    const std::string entry(name);
    for (;;) {
        const int fd = openLockFile(folder.descriptor(), entry);
        if (fd < 0) return openFailed(folder.descriptor(), entry);
        if (const auto outcome = lockOpened(fd, folder.descriptor(), entry, folder.shownPathOf(name), false))
            return *outcome;
    }
}

// An open of the name that failed with errno: something standing at the name that is not ours
// to open (another account's file, a link, a FIFO) means the name is taken; a name whose state
// cannot be looked at either (a folder that may not be searched) is the folder's failure.
HeldFile::Outcome HeldFile::openFailed(int folder, const std::string& name) {
    openError_ = errno;
    if (openError_ != EACCES && openError_ != EPERM && openError_ != ELOOP && openError_ != ENXIO)
        return Outcome::CannotOpen;
    struct stat standing {};
    if (::fstatat(folder, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0) return Outcome::HeldByAnother;
    if (errno != ENOENT) openError_ = errno;
    return Outcome::CannotOpen;
}

// The lock on a file just opened; nothing when the name no longer stands for it (a remover
// unlinked it between the open and the lock) and the file that stands there now is to be tried.
std::optional<HeldFile::Outcome> HeldFile::lockOpened(int fd, int folder, const std::string& name,
                                                      const std::filesystem::path& shown, bool empty) {
    if (lockNow(fd, LOCK_EX) != 0) {
        const int lockError = errno;
        ::close(fd);
        openError_ = lockError;
        return lockError == EWOULDBLOCK ? Outcome::HeldByAnother : Outcome::CannotOpen;
    }
    if (!namesLockedFile(fd, folder, name)) {
        ::close(fd);
        return std::nullopt;
    }
    if (empty && ::ftruncate(fd, 0) != 0) {
        openError_ = errno;
        ::close(fd);
        return Outcome::CannotOpen;
    }
    // The folder is kept open with the file, so that the file is removed from it and no other.
    const int kept = folder == AT_FDCWD ? AT_FDCWD : ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (kept == -1) {
        openError_ = errno;
        ::close(fd);
        return Outcome::CannotOpen;
    }
    fd_ = fd;
    folder_ = kept;
    name_ = name;
    path_ = shown;
    return Outcome::Held;
}

HeldFile::~HeldFile() { release(); }

void HeldFile::removeAndRelease() {
    if (fd_ < 0) return;
    if (namesLockedFile(fd_, folder_, name_)) ::unlinkat(folder_, name_.c_str(), 0);
    release();
}

void HeldFile::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // drops the lock
    fd_ = -1;
    if (folder_ >= 0) ::close(folder_);
    folder_ = AT_FDCWD;
}

namespace {

bool isHeldAt(int folder, const std::string& name) {
    // A file left by another run: only a plain file, never waited on.
    const int fd = openName(folder, name, O_RDONLY);
    if (fd < 0) return errno != ENOENT;  // absent: nobody holds it; unreadable: cannot tell it is free
    // A shared lock conflicts only with an owner's exclusive one, so two checkers never
    // see each other as owners.
    const bool held = lockNow(fd, LOCK_SH) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

bool removeIfNotHeldAt(int folder, const std::string& name) {
    const int fd = openName(folder, name, O_RDONLY);
    if (fd < 0) return errno == ENOENT;  // already gone
    bool removed = false;
    if (lockNow(fd, LOCK_EX) == 0) {
        // Remove only the file that was locked, not one that replaced it meanwhile.
        if (namesLockedFile(fd, folder, name)) removed = ::unlinkat(folder, name.c_str(), 0) == 0;
    }
    ::close(fd);
    return removed;
}

}  // namespace

bool isHeld(const std::filesystem::path& path) { return isHeldAt(AT_FDCWD, path.string()); }

bool removeIfNotHeld(const std::filesystem::path& path) { return removeIfNotHeldAt(AT_FDCWD, path.string()); }

bool removeIfNotHeld(const OpenFolder& folder, std::string_view name) {
    return removeIfNotHeldAt(folder.descriptor(), std::string(name));
}

}  // namespace os
