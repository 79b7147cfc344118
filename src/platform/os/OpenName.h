#pragma once
// Names in folders that other accounts may write (the shared work folder, a drive or documents
// folder, the folder of a file the user picks): whether a folder is the account's own, and the
// one way the program opens a name there.
//
//   const int fd = os::openName(folder.descriptor(), "RERARI06.MDB", O_RDONLY);
//   if (fd < 0) os::raiseSystemErrorAt(errno, shown);  // ELOOP: a link refused; ENXIO: a FIFO...
//
//   const os::OpenedFile source(workFolder / "RERARI06.MDB");  // by path, raising
//   const std::string bytes = source.readAll();                 // every read through it
#include <fcntl.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/UniqueFd.h"

namespace os {

// How a folder is opened only to reach the names in it (openat, fstatat): no read of it needed.
inline constexpr int FolderPath = O_PATH | O_DIRECTORY | O_CLOEXEC;

// The file or folder open at `fd` as a path through the descriptor itself (/proc/self/fd/<n>):
// it reaches what is open whatever happens meanwhile to its name.
std::filesystem::path handlePath(int fd);
// Where the system says the file or folder open at `fd` is now; empty, errno set, where it
// cannot say (it was removed, or lies outside this process's root).
std::filesystem::path placeOf(int fd);

// Whether the folder open at `folderFd` (AT_FDCWD: the current folder) is the account's own: it
// and every folder above it belong to this account or to root and nobody else may write them,
// save that a sticky folder of root's (the shared temporary folder) counts above it. Only the
// account can put a link or anything else in such a folder. False when it cannot be told.
bool isOwnFolder(int folderFd);

// Why the folder open at `folderFd` is not the account's own: the first folder, from it upward,
// that another account owns or that others may write. Empty when it is the account's own.
struct NotOwnFolder {
    std::filesystem::path folder;  // as the system gives it back; empty when it cannot say
    bool otherOwner = false;       // owned by another account, else writable by others
};
std::optional<NotOwnFolder> whyNotOwnFolder(int folderFd);

// What openName takes at the name.
enum class NameKind { PlainFile, PlainFileOrFolder };

// Opens `name` in the folder open at `folderFd` (AT_FDCWD: the current folder; a name with
// folders in it is a name in the folder that holds its last part, reached as given) with `flags`
// and `mode` as open(2) takes them, never waiting: only a plain file, or a folder where `kind`
// allows it, is kept open; anything else (a FIFO, a device, a socket) is closed at once. A link
// at the name is followed only where the folder holding it is the account's own, and never when
// `flags` holds O_NOFOLLOW. The descriptor is never inherited and keeps O_NONBLOCK, which plain
// files and folders ignore. -1 with errno set: ELOOP a link not followed, ENXIO something other
// than a plain file or folder, EISDIR a folder where only a plain file was taken, or the
// system's own error (ENOENT nothing there...).
int openName(int folderFd, const std::string& name, int flags, mode_t mode = 0,
             NameKind kind = NameKind::PlainFile);

// A plain file opened for reading by openName, closed with the object: what is read of it is
// read through this one descriptor, never again by its path.
class OpenedFile {
public:
    OpenedFile() = default;  // holds nothing
    // Raises vb::Error naming the path: 53 nothing there, 75 a link not followed or something
    // other than a plain file, 70 no permission...
    explicit OpenedFile(const std::filesystem::path& path);
    // The file `name` of the folder open at `folderFd`, named `shownAs` in messages.
    OpenedFile(int folderFd, std::string_view name, const std::filesystem::path& shownAs);
    bool isOpen() const { return fd_.get() >= 0; }
    int descriptor() const { return fd_.get(); }
    const std::filesystem::path& path() const { return path_; }
    // Its size now. Raises vb::Error naming the path.
    std::uintmax_t size() const;
    // Up to `length` bytes from `offset`, fewer only at the end of the file. Raises vb::Error
    // naming the path.
    std::size_t readAt(std::uintmax_t offset, char* into, std::size_t length) const;
    // The whole file from its first byte.
    std::string readAll() const;

private:
    std::filesystem::path path_;
    UniqueFd fd_;
};

}  // namespace os
