#pragma once
// A path resolved one folder at a time, each folder opened relative to the one above and never
// through a link that the walk's rule does not take: the one walk behind the opens with no link
// (openWithoutLinksByWalk), the real path of a database (realPathWhereOwn) and the folders the
// user or a setting chose (OpenFolder).
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "platform/os/UniqueFd.h"

namespace os {

// How the walk takes a link on its way.
enum class LinkRule {
    Refused,   // no link at any step
    WhereOwn,  // followed only where the folder that holds it is the account's own (isOwnFolder)
};

class PathWalk {
public:
    // At the root for an absolute path, else at the working folder.
    explicit PathWalk(std::string_view path);

    // Whether the start could be opened; errno says why not.
    bool usable() const { return folder_.get() >= 0; }
    // The folder reached, open as a path (FolderPath).
    int folder() const { return folder_.get(); }
    // The names not walked yet.
    const std::deque<std::string>& rest() const { return rest_; }

    // Walks until `keep` names are left or one cannot be walked: a folder entered never through
    // a link, a link as `rule` says (its target's names walked in its place), and, where `make`,
    // a folder missing made (0777 less the umask) and entered. 0, or the errno of the name first
    // in rest(): ELOOP a link not followed (or more than the system follows), ENOENT nothing
    // there, ENXIO something other than a folder...
    int walk(LinkRule rule, std::size_t keep = 0, bool make = false);

    // The real path of the folder reached followed by the first `names` names left (all of them
    // by default); empty for a relative start whose working folder cannot be named.
    std::string realPath(std::size_t names = std::string::npos) const;

private:
    void enter(int fd, std::string path);

    UniqueFd folder_;
    bool named_ = true;  // path_ holds the real path of folder_
    std::string path_;   // "" for the root
    std::deque<std::string> rest_;
};

// The names of `path` in order, "" and "." left out.
std::deque<std::string> namesOf(std::string_view path);

}  // namespace os
