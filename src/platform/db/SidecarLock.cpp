#include "platform/db/SidecarLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/db/EngineFile.h"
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

// Whether `fd` is still the file `name` of the folder (the last holder of another process may
// have removed it between our open and our lock).
bool stillLinked(int fd, int folder, const std::string& name) {
    struct stat byFd {}, byName {};
    if (::fstat(fd, &byFd) != 0 || ::fstatat(folder, name.c_str(), &byName, AT_SYMLINK_NOFOLLOW) != 0) return false;
    return byFd.st_dev == byName.st_dev && byFd.st_ino == byName.st_ino;
}

}  // namespace

bool SidecarLock::acquire(const std::string& databasePath, Kind kind) {
    release();
    // The folder as the engine is given it, opened with no link at any step now; the file is
    // opened and removed relative to it.
    std::string name;
    const int folder = openEngineFolder(lockPathFor(enginePath(databasePath)), name);
    if (folder < 0) os::raiseSystemError(errno);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = os::openLockFile(folder, name);
        if (fd < 0) {
            const int error = errno;
            ::close(folder);
            os::raiseSystemError(error);
        }
        if (!lockSoon(fd, kind == Kind::Exclusive ? LOCK_EX : LOCK_SH)) {
            ::close(fd);
            ::close(folder);
            return false;
        }
        if (stillLinked(fd, folder, name)) {
            fd_ = fd;
            folder_ = folder;
            name_ = name;
            return true;
        }
        ::close(fd);  // removed under us: take the new file
    }
    ::close(folder);
    return false;
}

void SidecarLock::release() {
    if (fd_ < 0) return;
    // The last holder removes the file; holding it exclusively means nobody else has it.
    if (flockNow(fd_, LOCK_EX) == 0) ::unlinkat(folder_, name_.c_str(), 0);
    ::close(fd_);
    ::close(folder_);
    fd_ = folder_ = -1;
    name_.clear();
}

}  // namespace db
