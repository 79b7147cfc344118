#pragma once
// What the program makes in a folder that several accounts share through its group is open to
// that group whatever the umask: read and write, and for a folder also search and the setgid
// bit, so that what is made in it belongs to the group too. Such a folder has the setgid bit,
// is group-writable, neither sticky nor world-writable, and is of a group this process belongs
// to; what is made there carries the folder's group. Anywhere else the umask's modes stand.
#include <filesystem>
#include <string>

namespace os {

// Gives `fd`, just made in `folder`, the folder's group rights. Best effort: a file system that
// keeps modes of its own keeps them; errno is left as it was.
void shareWithFolderGroup(int fd, const std::filesystem::path& folder);
// The same with the folder held open (OpenFolder::descriptor()).
void shareWithFolderGroup(int fd, int folderFd);
// Makes the folder (one level) and shares it likewise; false, with errno set, when it could not
// be made (EEXIST when something stands at the name).
bool makeFolder(const std::filesystem::path& path);
// Opens the lock file at `path` for a lock that the accounts sharing its folder take over from
// one another: made 0666 less the umask with the folder's group rights where it is new, opened
// where it stands, read-only where this account may not write it (a lock needs no write
// access); never through a link, never waiting on what stands there, never inherited. -1 with
// errno set when it cannot be opened (ENOENT: no such folder; ELOOP: a link at the name; ENXIO:
// a FIFO or anything else but a plain file there).
int openLockFile(const std::filesystem::path& path);
// The same for the file `name` of the folder held open at `folderFd`.
int openLockFile(int folderFd, const std::string& name);

}  // namespace os
