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

std::string asidePrefix(const fs::path& target) { return "." + target.filename().string() + "."; }

bool sameFile(int fd, const fs::path& path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_ino == named.st_ino &&
           open.st_dev == named.st_dev;
}

// The target's folder as a message names it; one reached through a folder held open
// (/proc/self/fd/<n>) as the system names that folder now or, where it no longer can (the folder
// was removed), as `heldAs` names it.
fs::path shownFolderOf(const fs::path& target, const fs::path& heldAs) {
    const fs::path folder = folderOf(target);
    if (!folder.string().starts_with("/proc/self/fd/")) return folder;
    std::error_code error;
    const fs::path real = fs::canonical(folder, error);
    return !error ? real : heldAs.empty() ? folder : heldAs;
}

// The runtime's error for a failed write, sync or rename of `target`'s file, followed by the
// folder to free or to mend ("Disco lleno: /tmp/x").
[[noreturn]] void raiseAt(int errnoValue, const fs::path& target, const fs::path& heldAs, bool pathIsFolder = false) {
    raiseSystemErrorAt(errnoValue, shownFolderOf(target, heldAs), pathIsFolder);
}

void writeAll(int fd, std::string_view bytes, const fs::path& target, const fs::path& heldAs) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) raiseAt(written < 0 ? errno : ENOSPC, target, heldAs);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AsideFile::AsideFile(const OpenFolder& folder, std::string_view name, Access access)
    : AsideFile(folder.handlePathOf(name), access, folder.path()) {}

AsideFile::AsideFile(const fs::path& target, Access access, const fs::path& heldAs)
    : target_(target), heldAs_(heldAs) {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    const fs::path folder = folderOf(target);
    // A plain file of ours replaced gives its mode, exactly; a link, or a file another account
    // put at the name, gives nothing.
    struct stat existing {};
    const bool replaces = access == Access::Usual && ::lstat(target.c_str(), &existing) == 0 &&
                          S_ISREG(existing.st_mode) && existing.st_uid == ::geteuid();
    const bool shared = access == Access::OwnerAndSharedGroup || (access == Access::Usual && !replaces);
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        path_ = folder / (asidePrefix(target) + std::to_string(generator() % 1000000000) + std::string(AsideSuffix));
        const int fd =
            ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, access == Access::Usual ? 0666 : 0600);
        if (fd < 0) {
            if (errno != EEXIST) raiseAt(errno, target, heldAs_, true);
            continue;
        }
        // Held from the start; a cleaner that took the file between its creation and the lock
        // has removed it, and another name is tried.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !sameFile(fd, path_)) {
            ::close(fd);
            continue;
        }
        if (replaces && ::fchmod(fd, existing.st_mode & 07777) != 0) {
            const int chmodError = errno;
            ::close(fd);
            ::unlink(path_.c_str());
            raiseAt(chmodError, target, heldAs_);
        }
        if (shared) shareWithFolderGroup(fd, folder);
        fd_ = fd;
    }
    if (fd_ < 0) raiseAt(EEXIST, target, heldAs_, true);
}

AsideFile::~AsideFile() {
    if (fd_ < 0) return;
    if (!placed_) ::unlink(path_.c_str());
    ::close(fd_);
}

void AsideFile::write(std::string_view bytes) { writeAll(fd_, bytes, target_, heldAs_); }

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
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            raiseSystemErrorAt(errno, shownAs);
        }
        if (n == 0) return;
        writeAll(fd_, std::string_view(buffer, static_cast<std::size_t>(n)), target_, heldAs_);
    }
}

void AsideFile::replaceTarget(bool durable) {
    if (durable && ::fsync(fd_) != 0) raiseAt(errno, target_, heldAs_);
    if (!durable && ::unlink(target_.c_str()) != 0 && errno != ENOENT) raiseAt(errno, target_, heldAs_);
    // Renamed while still held, so no cleaner takes it for a file left behind.
    if (::rename(path_.c_str(), target_.c_str()) != 0) raiseAt(errno, target_, heldAs_);
    placed_ = true;
    const int closing = fd_;
    fd_ = -1;
    if (::close(closing) != 0 && durable) raiseAt(errno, target_, heldAs_);
    if (durable) syncFolder(folderOf(target_));
}

namespace {

// Gives the file `from` the name `to` while nothing has that name; false when something has.
bool renameWithoutReplacing(const fs::path& from, const fs::path& to, const fs::path& heldAs) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    // A file system without that kind of rename (a network one): a second name, which is
    // refused just as surely when the target exists.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) raiseAt(errno, to, heldAs);
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST) return false;
    // Nor second names (some shared folders): a rename after a fresh look. A file made between
    // the look and the rename is replaced; on such a file system nothing closes that window.
    if (errno != EPERM && errno != EOPNOTSUPP) raiseAt(errno, to, heldAs);
    struct stat existing {};
    if (::lstat(to.c_str(), &existing) == 0) return false;
    if (errno != ENOENT) raiseAt(errno, to, heldAs);
    if (::rename(from.c_str(), to.c_str()) != 0) raiseAt(errno, to, heldAs);
    return true;
}

}  // namespace

bool AsideFile::placeAsNewTarget() { return placeAsNewTarget(target_); }

bool AsideFile::placeAsNewTarget(const fs::path& target) {
    if (::fsync(fd_) != 0) raiseAt(errno, target, heldAs_);
    if (!renameWithoutReplacing(path_, target, heldAs_)) return false;
    target_ = target;
    placed_ = true;
    const int closing = fd_;
    fd_ = -1;
    if (::close(closing) != 0) raiseAt(errno, target_, heldAs_);
    syncFolder(folderOf(target_));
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
