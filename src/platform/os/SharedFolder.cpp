#include "platform/os/SharedFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/os/OpenName.h"

namespace os {

namespace {

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

bool isMemberOf(gid_t group) {
    if (::getegid() == group) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// A folder whose group shares what is made in it: a setgid folder the group may write, that is
// neither sticky nor world-writable, of a group this process belongs to.
bool isSharedWithOwnGroup(const struct stat& folder) {
    const mode_t mode = folder.st_mode;
    return S_ISDIR(mode) && (mode & S_ISGID) && (mode & S_IWGRP) && !(mode & S_ISVTX) && !(mode & S_IWOTH) &&
           isMemberOf(folder.st_gid);
}

}  // namespace

namespace {

void shareWithGroupOf(int fd, const struct stat& in) {
    struct stat made {};
    if (::fstat(fd, &made) == 0 && isSharedWithOwnGroup(in) && made.st_gid == in.st_gid) {
        const mode_t rights = S_ISDIR(made.st_mode) ? S_IRGRP | S_IWGRP | S_IXGRP | S_ISGID : S_IRGRP | S_IWGRP;
        const mode_t mode = made.st_mode & 07777;
        if ((mode & rights) != rights) (void)::fchmod(fd, mode | rights);
    }
}

}  // namespace

void shareWithFolderGroup(int fd, const std::filesystem::path& folder) {
    const int saved = errno;
    struct stat in {};
    const std::filesystem::path place = folder.empty() ? std::filesystem::path(".") : folder;
    if (::stat(place.c_str(), &in) == 0) shareWithGroupOf(fd, in);
    errno = saved;
}

void shareWithFolderGroup(int fd, int folderFd) {
    const int saved = errno;
    struct stat in {};
    if (::fstat(folderFd, &in) == 0) shareWithGroupOf(fd, in);
    errno = saved;
}

bool makeFolder(const std::filesystem::path& path) {
    if (::mkdir(path.c_str(), 0777) != 0) return false;
    // Opened as the folder it is, never through a link put in its place meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        shareWithFolderGroup(fd, folderOf(path));
        ::close(fd);
    }
    return true;
}

namespace {

template <class Share>
int openLockFileAt(int folder, const char* name, Share&& share) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int made = ::openat(folder, name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (made >= 0) {
            share(made);
            return made;
        }
        if (errno != EEXIST) return -1;
        // A plain file only: never waiting on a FIFO put at the name, nor taking one for it.
        int opened = openName(folder, name, O_RDWR | O_NOFOLLOW);
        if (opened < 0 && errno == EACCES) opened = openName(folder, name, O_RDONLY | O_NOFOLLOW);
        if (opened >= 0 || errno != ENOENT) return opened;
        // Removed by its last holder between the two opens: made anew.
    }
    errno = EAGAIN;
    return -1;
}

}  // namespace

int openLockFile(const std::filesystem::path& path) {
    return openLockFileAt(AT_FDCWD, path.c_str(), [&](int made) { shareWithFolderGroup(made, folderOf(path)); });
}

int openLockFile(int folderFd, const std::string& name) {
    return openLockFileAt(folderFd, name.c_str(), [&](int made) { shareWithFolderGroup(made, folderFd); });
}

}  // namespace os
