#pragma once
// A file written beside the file it is to replace and renamed over it once whole, so a
// failure or a kill never leaves a half-written file in place of a good one.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/os/UniqueFd.h"

namespace os {

class OpenFolder;

class AsideFile {
public:
    enum class Access {
        // Exactly the permissions of the plain file of this account's own that it replaces, or,
        // where there is none (nothing, a link or another account's file at the name), 0666
        // less the umask with the group rights of a shared folder (SharedFolder).
        Usual,
        // 0600.
        OwnerOnly,
        // 0600 with the group rights of a shared folder, whatever a file at the name had.
        OwnerAndSharedGroup,
    };

    // Creates ".<target's name>.<number>.tmp" beside `target` with the access asked for. It is
    // held, as HeldFile holds a file, until it has taken the target's place or is removed. The
    // target's folder is opened once, here, and everything is done in it.
    // Each failure to make, write, sync or place the file raises the runtime's error followed
    // by the target's folder ("Disco lleno: /tmp/x"; 76 missing folder, 70 permission...); a
    // folder reached through a held folder's handle is named where the system says it is now.
    AsideFile(const std::filesystem::path& target, Access access);
    // Usual access, or OwnerOnly with `ownerOnly`.
    explicit AsideFile(const std::filesystem::path& target, bool ownerOnly = false)
        : AsideFile(target, ownerOnly ? Access::OwnerOnly : Access::Usual) {}
    // The same for the file `name` of a folder held open, made and placed in the folder itself
    // whatever happens meanwhile to the folder's name. A folder the system can no longer name
    // (removed) is named in messages by the path it was opened by.
    AsideFile(const OpenFolder& folder, std::string_view name, Access access = Access::Usual);
    // Removes the file unless it took the target's place.
    ~AsideFile();
    AsideFile(const AsideFile&) = delete;
    AsideFile& operator=(const AsideFile&) = delete;

    // The aside file's path, for code that takes one: in the target's folder as given or, in a
    // folder held open, through that folder itself (/proc/self/fd/<n>/<name>).
    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& target() const { return target_; }
    int descriptor() const { return fd_; }

    // Appends bytes, or the whole of a file in blocks: one named by its path, or what an open
    // descriptor reads to its end (`shownAs` names it when a read fails).
    void write(std::string_view bytes);
    void append(const std::filesystem::path& from);
    void append(int from, const std::filesystem::path& shownAs);
    // Renames the file over the target. A durable file is forced to the disk first, and the
    // folder after. A working file is not; the target is unlinked just before, as replacing
    // an existing file makes the file system send the new one to the disk at once.
    void replaceTarget(bool durable = true);
    // Puts the file, forced to the disk, in the target's place only while there is no target:
    // false, and the target left as it is, when one has appeared meanwhile. On a file system
    // with neither a rename that never replaces nor second names, the target is looked for just
    // before a plain rename, and one made in between is replaced.
    bool placeAsNewTarget();
    // The same under another name in the target's folder (the last name of `target`), which
    // becomes the target once placed.
    bool placeAsNewTarget(const std::filesystem::path& target);

private:
    AsideFile(int folder, const std::filesystem::path& shownFolder, bool held, std::string name, Access access);
    // The path of `name` in the target's folder, as path() and target() give it.
    std::filesystem::path pathIn(const std::string& name) const;
    // The target's folder as messages name it.
    std::filesystem::path shownFolder() const;
    [[noreturn]] void raiseAt(int errnoValue, bool pathIsFolder = false) const;
    void writeAll(std::string_view bytes);
    void syncFolder() const;
    bool renameWithoutReplacing(const std::string& to);

    UniqueFd folder_;                   // the target's folder, open as a path
    std::filesystem::path givenFolder_;  // the folder's path as given, or as the held folder was opened
    bool held_ = false;                  // a folder held open, named where it is now
    std::string name_;                   // the target's name in the folder
    std::string asideName_;
    std::filesystem::path target_, path_;
    int fd_ = -1;
    bool placed_ = false;
};

// Removes the aside files of `target` that runs ended before they replaced it (killed, or the
// machine stopped), with the journal and lock files the database engine keeps beside a file;
// a file its writer still holds stays, and so do the files beside it.
void removeLeftAsideFiles(const std::filesystem::path& target);
// The same for every target in `folder` whose name matches `targetPattern` (matchesPattern:
// "*.pdf", "RERARI06*.BAK"), so a run that writes there clears what killed runs of its kind
// left, whatever document they were writing.
void removeLeftAsideFilesIn(const std::filesystem::path& folder, std::string_view targetPattern);

}  // namespace os
