/*
 * Resolves a path by holding an open descriptor for the folder reached and a queue of names still
 * to walk. The constructor fills the queue and opens the start; walk then takes names off its
 * front, and a followed link puts its target's names back there. The descriptor and its textual
 * path move together, which lets realPath answer without asking the system again.
 */
#include "platform/os/PathWalk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/os/OpenName.h"

namespace os {

namespace {

constexpr int MostLinks = 40;  // as the system follows at most

}  // namespace

std::deque<std::string> namesOf(std::string_view path) {
    std::deque<std::string> names;
    while (!path.empty()) {
        const auto end = path.find('/');
        const std::string_view name = path.substr(0, end);
        // "/a//./b/" gives a and b; ".." is kept, since its meaning depends on the folder reached
        // by then.
        if (!name.empty() && name != ".") names.emplace_back(name);
        if (end == std::string_view::npos) break;
        path.remove_prefix(end + 1);
    }
    return names;
}

PathWalk::PathWalk(std::string_view path) : rest_(namesOf(path)) {
    const bool fromRoot = !path.empty() && path.front() == '/';
    folder_.reset(::open(fromRoot ? "/" : ".", FolderPath));
    if (fromRoot) return;
    char here[PATH_MAX];
    // Linux can return a name starting with "(unreachable)", which is no absolute path.
    named_ = ::getcwd(here, sizeof here) && here[0] == '/';
    // The root stays "", so adding "/" and a name never doubles the slash.
    if (named_ && std::string_view(here) != "/") path_ = here;
}

void PathWalk::enter(int fd, std::string path) {
    folder_.reset(fd);
    path_ = std::move(path);
}

int PathWalk::walk(LinkRule rule, std::size_t keep, bool make) {
    for (int links = 0; rest_.size() > keep;) {
        const std::string name = rest_.front();
        const int next = ::openat(folder_.get(), name.c_str(), FolderPath | O_NOFOLLOW);
        if (next >= 0) {
            struct stat standing {};
            // O_PATH with O_NOFOLLOW opens a link itself where it names no folder to refuse.
            if (::fstat(next, &standing) == 0 && S_ISDIR(standing.st_mode)) {
                // For "..", "/srv/data" becomes "/srv", "/srv" becomes "", and the root stays "".
                enter(next, name == ".." ? path_.substr(0, path_.rfind('/') == std::string::npos ? 0 : path_.rfind('/'))
                                         : path_ + "/" + name);
                rest_.pop_front();
                continue;
            }
            ::close(next);
        } else if (errno == ENOENT && make) {
            // The name stays queued, so the next round opens it, also when another process made it
            // first.
            if (::mkdirat(folder_.get(), name.c_str(), 0777) == 0 || errno == EEXIST) continue;
            return errno;
        } else if (errno != ENOTDIR && errno != ELOOP) {
            return errno;
        }
        struct stat standing {};
        if (::fstatat(folder_.get(), name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) != 0) return errno;
        if (!S_ISLNK(standing.st_mode)) return ENXIO;
        if (rule == LinkRule::Refused || ++links > MostLinks || !isOwnFolder(folder_.get())) return ELOOP;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlinkat(folder_.get(), name.c_str(), target.data(), target.size());
        // A target that fills the buffer may have been cut short.
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return ELOOP;
        target.resize(static_cast<std::size_t>(length));
        rest_.pop_front();
        const std::deque<std::string> names = namesOf(target);
        // With b left, a link to x/y leaves x, y, b; a relative target goes on from the folder
        // holding the link.
        rest_.insert(rest_.begin(), names.begin(), names.end());
        if (target.front() == '/') {
            const int root = ::open("/", FolderPath);
            if (root < 0) return errno;
            enter(root, {});
            named_ = true;
        }
    }
    return 0;
}

std::string PathWalk::realPath(std::size_t names) const {
    if (!named_) return {};
    std::string out = path_;
    // Names left are added as they stand, unresolved and perhaps not existing.
    for (std::size_t i = 0; i < rest_.size() && i < names; ++i) out += "/" + rest_[i];
    return out.empty() ? "/" : out;
}

}  // namespace os
