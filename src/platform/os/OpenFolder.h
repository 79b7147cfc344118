#pragma once
// A folder held open, so that what is done in it is done relative to the folder itself
// (openat, fstatat, renameat, unlinkat) and never again by a path that another account of the
// group could meanwhile point elsewhere by renaming the folder and putting a link in its place.
#include <filesystem>
#include <string_view>

#include "platform/os/UniqueFd.h"

namespace os {

class OpenFolder {
public:
    // What is done where a folder of the path is missing.
    enum class IfMissing { Fail, Make };

    OpenFolder() = default;  // holds nothing
    // Opens the folder at `path` as the user or a setting chose it, one folder at a time: a link
    // at any step, its own name included, is followed only where the folder holding it is the
    // account's own (isOwnFolder), and nothing but a folder is taken. Where `missing` says
    // so, a folder missing is made (never through a link) in the folder opened before it.
    // Raises vb::Error naming the path (76 missing, 75 something other than a folder...), a link
    // not followed told as one, naming it (linkNotFollowedText).
    explicit OpenFolder(const std::filesystem::path& path, IfMissing missing = IfMissing::Fail);

    // The folder `name` inside this one, taken as takeFolder takes a path: made with the
    // folder's group rights where it is new (SharedFolder), or the real folder that stands
    // there, and never a link or anything else put at the name. Raises vb::Error naming the
    // path (75 when something other than a folder stands there).
    OpenFolder take(std::string_view name) const;
    // The folder `name` inside this one as it stands, never through a link; raises like take.
    OpenFolder openChild(std::string_view name) const;

    bool isOpen() const { return fd_.get() >= 0; }
    int descriptor() const { return fd_.get(); }
    // The path the folder was opened by, for messages.
    const std::filesystem::path& path() const { return path_; }
    // Where the folder is now, as the system gives it back from the open folder: after a
    // rename, its new place. Raises vb::Error when the system cannot say.
    std::filesystem::path realPath() const;
    // realPath() joined with `name`: for code that needs a path (the database engine).
    std::filesystem::path realPathOf(std::string_view name) const;
    // A path that reaches `name` through the open folder itself (/proc/self/fd/<n>/<name>),
    // whatever happens meanwhile to the folder's own name; open it with O_NOFOLLOW.
    std::filesystem::path handlePathOf(std::string_view name) const;
    // The open folder itself as a path (/proc/self/fd/<n>), for code that lists or cleans it.
    std::filesystem::path handlePath() const;
    // path() joined with `name`, for messages.
    std::filesystem::path shownPathOf(std::string_view name) const { return path_ / std::string(name); }
    // Whether path() still leads to this folder (links followed), so that what is made in it can
    // be told by that path; false once the folder was renamed or something put in its place.
    bool reachedByPath() const;

    // Whether a plain file stands at `name`, looked at without following a link.
    bool holdsPlainFile(std::string_view name) const;
    // Whether anything stands at `name`, a link included.
    bool holdsName(std::string_view name) const;
    // The plain file `name` opened for reading as openName opens it (a link followed only in a
    // folder of the account's own, never waiting on a FIFO put there); the caller closes it.
    // Raises vb::Error naming the path (53 missing, 75 a link refused or something other than a
    // plain file).
    int openPlainFile(std::string_view name) const;
    // Whether the folder is the same as the one that stands at `name` in `parent`.
    bool standsAt(const OpenFolder& parent, std::string_view name) const;

private:
    OpenFolder(int fd, std::filesystem::path path) : path_(std::move(path)), fd_(fd) {}
    OpenFolder openInside(std::string_view name, bool make) const;

    std::filesystem::path path_;
    UniqueFd fd_;
};

}  // namespace os
