#include "platform/db/SidecarLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/os/SharedFolder.h"
#include "platform/os/SystemError.h"

namespace db {

namespace {

int flockNow(int fd, int operation) {
    int result;
    do result = ::flock(fd, operation | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result;
}

// A holder that closes takes the lock exclusively for a moment to see whether it is the
// last one; a conflict is only real when it outlasts that moment.
bool lockSoon(int fd, int operation) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (flockNow(fd, operation) == 0) return true;
        if (errno != EWOULDBLOCK) return false;
        ::usleep(2000);
    }
    return false;
}

// Whether `fd` is still the file at `path` (the last holder of another process may have
// removed it between our open and our lock).
bool stillLinked(int fd, const std::string& path) {
    struct stat byFd {}, byPath {};
    if (::fstat(fd, &byFd) != 0 || ::stat(path.c_str(), &byPath) != 0) return false;
    return byFd.st_dev == byPath.st_dev && byFd.st_ino == byPath.st_ino;
}

}  // namespace

bool SidecarLock::acquire(const std::string& databasePath, Kind kind) {
    release();
    const std::string path = lockPathFor(databasePath);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = os::openLockFile(path);
        if (fd < 0) os::raiseSystemError(errno);
        if (!lockSoon(fd, kind == Kind::Exclusive ? LOCK_EX : LOCK_SH)) {
            ::close(fd);
            return false;
        }
        if (stillLinked(fd, path)) {
            fd_ = fd;
            path_ = path;
            return true;
        }
        ::close(fd);  // removed under us: take the new file
    }
    return false;
}

void SidecarLock::release() {
    if (fd_ < 0) return;
    // The last holder removes the file; holding it exclusively means nobody else has it.
    if (flockNow(fd_, LOCK_EX) == 0) ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

}  // namespace db
