#include "platform/os/AsideFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <vector>

#include "platform/os/HeldFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/OpenName.h"
#include "platform/os/Paths.h"
#include "platform/os/SharedFolder.h"
#include "platform/os/SystemError.h"
#include "platform/vb/Error.h"

namespace os {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view AsideSuffix = ".tmp";
// What the database engine keeps beside an open database file.
constexpr std::string_view Companions[] = {"-journal", ".lck"};

fs::path folderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

std::string asidePrefix(const std::string& name) { return "." + name + "."; }

int duplicate(int fd) { return fd < 0 ? -1 : ::fcntl(fd, F_DUPFD_CLOEXEC, 0); }

}  // namespace

AsideFile::AsideFile(const fs::path& target, Access access)
    : AsideFile(::open(folderOf(target).c_str(), FolderPath), folderOf(target),
                folderOf(target).string().starts_with("/proc/self/fd/"), target.filename().string(), access) {}

AsideFile::AsideFile(const OpenFolder& folder, std::string_view name, Access access)
    : AsideFile(duplicate(folder.descriptor()), folder.path(), true, std::string(name), access) {}

AsideFile::AsideFile(int folder, const fs::path& shownFolder, bool held, std::string name, Access access)
    : folder_(folder), givenFolder_(shownFolder), held_(held), name_(std::move(name)) {
    if (folder_.get() < 0) {
        const int error = errno;
        raiseSystemErrorAt(error, givenFolder_, true);
    }
    target_ = pathIn(name_);
    thread_local std::mt19937_64 generator{std::random_device{}()};
    // A plain file of ours replaced gives its mode, exactly; a link, or a file another account
    // put at the name, gives nothing.
    struct stat existing {};
    const bool replaces = access == Access::Usual &&
                          ::fstatat(folder_.get(), name_.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISREG(existing.st_mode) && existing.st_uid == ::geteuid();
    const bool shared = access == Access::OwnerAndSharedGroup || (access == Access::Usual && !replaces);
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        asideName_ = asidePrefix(name_) + std::to_string(generator() % 1000000000) + std::string(AsideSuffix);
        path_ = pathIn(asideName_);
        const int fd = ::openat(folder_.get(), asideName_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                access == Access::Usual ? 0666 : 0600);
        if (fd < 0) {
            if (errno != EEXIST) raiseAt(errno, true);
            continue;
        }
        // Held from the start; a cleaner that took the file between its creation and the lock
        // has removed it, and another name is tried.
        struct stat made {}, named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &made) != 0 ||
            ::fstatat(folder_.get(), asideName_.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            made.st_ino != named.st_ino || made.st_dev != named.st_dev) {
            ::close(fd);
            continue;
        }
        if (replaces && ::fchmod(fd, existing.st_mode & 07777) != 0) {
            const int chmodError = errno;
            ::close(fd);
            ::unlinkat(folder_.get(), asideName_.c_str(), 0);
            raiseAt(chmodError);
        }
        if (shared) shareWithFolderGroup(fd, folder_.get());
        fd_ = fd;
    }
    if (fd_ < 0) raiseAt(EEXIST, true);
}

AsideFile::~AsideFile() {
    if (fd_ < 0) return;
    if (!placed_) ::unlinkat(folder_.get(), asideName_.c_str(), 0);
    ::close(fd_);
}

fs::path AsideFile::pathIn(const std::string& name) const {
    return held_ ? handlePath(folder_.get()) / name : givenFolder_ / name;
}

fs::path AsideFile::shownFolder() const {
    if (!held_) return givenFolder_;
    const fs::path now = placeOf(folder_.get());
    return now.empty() ? givenFolder_ : now;
}

// The runtime's error for a failed write, sync or rename of the target's file, followed by the
// folder to free or to mend ("Disco lleno: /tmp/x").
void AsideFile::raiseAt(int errnoValue, bool pathIsFolder) const {
    raiseSystemErrorAt(errnoValue, shownFolder(), pathIsFolder);
}

void AsideFile::writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) raiseAt(written < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void AsideFile::syncFolder() const {
    const int fd = ::openat(folder_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void AsideFile::write(std::string_view bytes) { writeAll(bytes); }

void AsideFile::append(const fs::path& from) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) raiseSystemErrorAt(errno, from);
    try {
        append(in, from);
    } catch (...) {
        ::close(in);
        throw;
    }
    ::close(in);
}

void AsideFile::append(int from, const fs::path& shownAs) {
    std::vector<char> buffer(65536);
    for (;;) {
        const ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            raiseSystemErrorAt(errno, shownAs);
        }
        if (n == 0) return;
        writeAll(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
}

void AsideFile::replaceTarget(bool durable) {
    if (durable && ::fsync(fd_) != 0) raiseAt(errno);
    if (!durable && ::unlinkat(folder_.get(), name_.c_str(), 0) != 0 && errno != ENOENT) raiseAt(errno);
    // Renamed while still held, so no cleaner takes it for a file left behind.
    if (::renameat(folder_.get(), asideName_.c_str(), folder_.get(), name_.c_str()) != 0) raiseAt(errno);
    placed_ = true;
    const int closing = fd_;
    fd_ = -1;
    if (::close(closing) != 0 && durable) raiseAt(errno);
    if (durable) syncFolder();
}

// Gives the aside file the name `to` while nothing has that name; false when something has.
bool AsideFile::renameWithoutReplacing(const std::string& to) {
    const int folder = folder_.get();
    if (::renameat2(folder, asideName_.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    // A file system without that kind of rename (a network one): a second name, which is
    // refused just as surely when the target exists.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) raiseAt(errno);
    if (::linkat(folder, asideName_.c_str(), folder, to.c_str(), 0) == 0) {
        ::unlinkat(folder, asideName_.c_str(), 0);
        return true;
    }
    if (errno == EEXIST) return false;
    // Nor second names (some shared folders): a rename after a fresh look. A file made between
    // the look and the rename is replaced; on such a file system nothing closes that window.
    if (errno != EPERM && errno != EOPNOTSUPP) raiseAt(errno);
    struct stat existing {};
    if (::fstatat(folder, to.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) return false;
    if (errno != ENOENT) raiseAt(errno);
    if (::renameat(folder, asideName_.c_str(), folder, to.c_str()) != 0) raiseAt(errno);
    return true;
}

bool AsideFile::placeAsNewTarget() { return placeAsNewTarget(name_); }

bool AsideFile::placeAsNewTarget(const fs::path& target) {
    const std::string name = target.filename().string();
    if (::fsync(fd_) != 0) raiseAt(errno);
    if (!renameWithoutReplacing(name)) return false;
    name_ = name;
    target_ = pathIn(name_);
    placed_ = true;
    const int closing = fd_;
    fd_ = -1;
    if (::close(closing) != 0) raiseAt(errno);
    syncFolder();
    return true;
}

namespace {

// The target's name of an aside file ".<name>.<digits>.tmp"; empty when it is not one.
std::string asideTargetName(std::string_view name) {
    if (name.size() <= 1 + AsideSuffix.size() || name.front() != '.' ||
        name.substr(name.size() - AsideSuffix.size()) != AsideSuffix)
        return {};
    const std::string_view inner = name.substr(1, name.size() - 1 - AsideSuffix.size());
    const std::size_t dot = inner.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == inner.size() ||
        inner.substr(dot + 1).find_first_not_of("0123456789") != std::string_view::npos)
        return {};
    return std::string(inner.substr(0, dot));
}

// Removes the aside files in `folder` whose target's name `isOurs` accepts, and what the
// database engine keeps beside them, unless their writer still holds them.
template <class IsOurs>
void removeLeftAsides(const fs::path& folder, IsOurs&& isOurs) {
    std::vector<fs::path> asides;
    std::vector<std::pair<fs::path, fs::path>> companions;  // the file and the aside file it is beside
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (const std::string target = asideTargetName(name); !target.empty() && isOurs(target))
            asides.push_back(it->path());
        for (std::string_view companion : Companions) {
            if (name.size() <= companion.size() || name.compare(name.size() - companion.size(), std::string::npos, companion) != 0)
                continue;
            const std::string aside = name.substr(0, name.size() - companion.size());
            if (const std::string target = asideTargetName(aside); !target.empty() && isOurs(target))
                companions.emplace_back(it->path(), it->path().parent_path() / aside);
        }
    }
    // Collected first: a folder read while its entries go may skip some.
    for (const fs::path& aside : asides) removeIfNotHeld(aside);
    for (const auto& [companion, aside] : companions)
        if (!isHeld(aside)) removeIfNotHeld(companion);
}

}  // namespace

void removeLeftAsideFiles(const fs::path& target) {
    const std::string name = target.filename().string();
    removeLeftAsides(folderOf(target), [&](const std::string& targetName) { return targetName == name; });
}

void removeLeftAsideFilesIn(const fs::path& folder, std::string_view targetPattern) {
    removeLeftAsides(folder, [&](const std::string& targetName) { return matchesPattern(targetName, targetPattern); });
}

}  // namespace os
