/*
 * Opens a folder once and then works on its entries relative to that descriptor. The public
 * constructor walks a path to get there, while take() and openChild() share openInside() to go one
 * level down, each result owning a descriptor of its own. The checks compare or look at what
 * stands at a name at that moment, and failures to open are raised with the path the folder was
 * opened by, not its present place.
 */
#include "platform/os/OpenFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/os/OpenName.h"
#include "platform/os/PathWalk.h"
#include "platform/os/SharedFolder.h"
#include "platform/os/SystemError.h"
#include "platform/vb/Error.h"

namespace os {

namespace {

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

}  // namespace

OpenFolder::OpenFolder(const std::filesystem::path& path, IfMissing missing) : path_(path) {
    PathWalk walk(path.string());
    if (!walk.usable()) raiseSystemErrorAt(errno, path, true);
    if (const int error = walk.walk(LinkRule::WhereOwn, 0, missing == IfMissing::Make); error != 0)
        raiseSystemErrorAt(error, error == ELOOP && !walk.realPath(1).empty() ? std::filesystem::path(walk.realPath(1)) : path, true);
    // Opening "." of the folder the walk reached gives this object its own descriptor without
    // looking the folder's name up again.
    fd_.reset(::openat(walk.folder(), ".", FolderFlags));
    if (fd_.get() < 0) raiseSystemErrorAt(errno, path, true);
}

OpenFolder OpenFolder::take(std::string_view name) const { return openInside(name, true); }

OpenFolder OpenFolder::openChild(std::string_view name) const { return openInside(name, false); }

// Makes the folder first where asked, then opens whatever stands at the name, so a new and an
// existing folder pass the same checks.
OpenFolder OpenFolder::openInside(std::string_view name, bool make) const {
    const std::string entry(name);
    const std::filesystem::path shown = shownPathOf(name);
    const bool made = make && ::mkdirat(fd_.get(), entry.c_str(), 0777) == 0;
    // EEXIST is no failure here: the open below decides whether what stands there is a folder.
    if (make && !made && errno != EEXIST) raiseSystemErrorAt(errno, shown, true);
    // The kind must allow folders, since openName otherwise closes one and gives EISDIR.
    const int fd = openName(fd_.get(), entry, FolderFlags | O_NOFOLLOW, 0, NameKind::PlainFileOrFolder);
    if (fd < 0) {
        // O_DIRECTORY refuses a link at the name as it does a file: ENOTDIR for both.
        struct stat standing {};
        const bool link = errno == ENOTDIR && ::fstatat(fd_.get(), entry.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISLNK(standing.st_mode);
        // A link gives ELOOP and a plain file ENXIO. If the entry vanished before fstatat, errno
        // is by then the ENOENT of that call, and this is raised.
        raiseSystemErrorAt(link ? ELOOP : errno == ENOTDIR ? ENXIO : errno, shown, true);
    }
    // Only a folder made by this call gets the group rights; one that already stood there keeps
    // its own.
    if (made) shareWithFolderGroup(fd, fd_.get());
    return OpenFolder(fd, shown);
}

std::filesystem::path OpenFolder::realPath() const {
    std::filesystem::path real = placeOf(fd_.get());
    if (real.empty()) raiseSystemErrorAt(errno, path_, true);
    return real;
}

std::filesystem::path OpenFolder::realPathOf(std::string_view name) const { return realPath() / std::string(name); }

std::filesystem::path OpenFolder::handlePath() const { return os::handlePath(fd_.get()); }

std::filesystem::path OpenFolder::handlePathOf(std::string_view name) const { return handlePath() / std::string(name); }

// Device and inode are compared together, as an inode number is unique only within its file
// system.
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

// The name is looked at without following a link, so a link at `name` that leads to this very
// folder gives false.
bool OpenFolder::standsAt(const OpenFolder& parent, std::string_view name) const {
    struct stat held {}, named {};
    return ::fstat(fd_.get(), &held) == 0 &&
           ::fstatat(parent.fd_.get(), std::string(name).c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(named.st_mode) && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace os
