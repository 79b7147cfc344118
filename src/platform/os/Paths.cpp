#include "platform/os/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <tuple>

#include "platform/os/AsideFile.h"
#include "platform/os/SystemError.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace os {

namespace {

bool globMatch(std::u32string_view name, std::u32string_view pattern) {
    // Iterative wildcard match: remembers the last "*" to backtrack to.
    std::size_t n = 0, p = 0, starP = std::u32string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == U'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::u32string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'*') ++p;
    return p == pattern.size();
}

std::u32string upper32(std::string_view text) {
    std::u32string s = vb::toUtf32(text);
    for (auto& c : s) c = vb::upperCodePoint(c);
    return s;
}

template <class Keep>
std::vector<fs::path> entriesOf(const fs::path& folder, Keep&& keep) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;  // hidden
        if (keep(*it, name)) entries.push_back(it->path());
    }
    if (error && error != std::errc::no_such_file_or_directory) raiseSystemError(error.value(), true);
    std::sort(entries.begin(), entries.end(), [](const fs::path& a, const fs::path& b) {
        const std::string ua = vb::UCase(a.filename().string()), ub = vb::UCase(b.filename().string());
        return ua != ub ? ua < ub : a.filename() < b.filename();
    });
    return entries;
}

}  // namespace

std::string nativePath(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string f = nativePath(folder);
    std::string n = nativePath(name);
    if (f.empty()) return n;
    if (n.empty()) return f;
    const bool root = f.find_first_not_of('/') == std::string::npos;
    while (!f.empty() && f.back() == '/') f.pop_back();
    n.erase(0, n.find_first_not_of('/'));
    return (root ? "/" : f + "/") + n;
}

fs::path programFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::current_path();
    return executable.parent_path();
}

fs::path systemTemporaryFolder() {
    for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "/tmp";
}

namespace {

// The folder as the user's own: a folder, not a link, of the user, made owner-only when it is
// not; false when it is anything else (someone else could read what we put there).
bool takeIfOurs(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    const bool ours = ::fstat(fd, &info) == 0 && info.st_uid == ::getuid() &&
                      ((info.st_mode & 077) == 0 || ::fchmod(fd, 0700) == 0);
    ::close(fd);
    return ours;
}

// Makes `folder` owner-only, or takes it when it stands already and is ours; false when it is
// anything else or cannot be made.
bool makeOurs(const fs::path& folder) { return ::mkdir(folder.c_str(), 0700) == 0 || takeIfOurs(folder); }

// $XDG_RUNTIME_DIR/<name> where that variable names a folder of the user's own that no other
// account can make names in (not a link, owner-only); empty otherwise.
fs::path runtimeFolder(const std::string& name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || *runtime != '/') return {};
    struct stat info {};
    if (::lstat(runtime, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
        (info.st_mode & 077) != 0)
        return {};
    return fs::path(runtime) / name;
}

// How many fixed fallback names are tried before the ones not fixed.
constexpr int FixedFallbacks = 9;

fs::path fixedFallback(const fs::path& base, const std::string& name, int number) {
    return base / (name + "." + std::to_string(number));
}

// The oldest folder of ours among the "<name>.*" names of the temporary folder (by birth time
// where the file system keeps one, then by name, so every program picks the same); empty when
// there is none.
fs::path oldestOfOurs(const fs::path& base, const std::string& name) {
    struct Candidate {
        std::int64_t seconds;
        std::uint32_t nanoseconds;
        std::string name;
        bool operator<(const Candidate& o) const {
            return std::tie(seconds, nanoseconds, name) < std::tie(o.seconds, o.nanoseconds, o.name);
        }
    };
    std::vector<Candidate> candidates;
    std::error_code error;
    for (fs::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
        const std::string entry = it->path().filename().string();
        if (entry.size() <= name.size() + 1 || entry.compare(0, name.size() + 1, name + ".") != 0) continue;
        struct statx info {};
        if (::statx(AT_FDCWD, it->path().c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_UID | STATX_BTIME, &info) !=
                0 ||
            !S_ISDIR(info.stx_mode) || info.stx_uid != ::getuid())
            continue;
        const bool born = (info.stx_mask & STATX_BTIME) != 0;
        candidates.push_back({born ? info.stx_btime.tv_sec : 0, born ? info.stx_btime.tv_nsec : 0u, entry});
    }
    std::sort(candidates.begin(), candidates.end());
    for (const Candidate& candidate : candidates)
        if (takeIfOurs(base / candidate.name)) return base / candidate.name;
    return {};
}

// The user's folder `name` in the temporary folder, owner-only. Where another account has made
// that name, a folder of ours elsewhere, in this order: `runtimeName` in $XDG_RUNTIME_DIR when
// that folder is the user's alone, the fixed names "<name>.1" ... "<name>.9", the oldest other
// "<name>.*" folder of ours, and last a new one with a random name.
//
// Every program of the user must meet in one folder, and later runs must find what killed runs
// left. So the folders of ours that stand are looked for first, in that order, and only then are
// names made, in the same order: a fallback stays the folder after the other account's name is
// gone, and mkdir lets one of the programs started together make a name that the others take.
// (While the user's own name is ours no fallback is made, so that name is looked at first.)
// Only the random names can part programs started together: two that both find every fixed name
// taken make two folders, and later programs take the older. The one failure left is a
// temporary folder that is missing or in which nothing can be made.
fs::path ownTemporaryFolder(const std::string& name, const std::string& runtimeName) {
    const fs::path base = systemTemporaryFolder();
    struct stat info {};
    if (::stat(base.c_str(), &info) != 0) raiseSystemErrorAt(errno, base, true);
    if (!S_ISDIR(info.st_mode)) raiseSystemErrorAt(ENOTDIR, base, true);

    const fs::path primary = base / name;
    if (takeIfOurs(primary)) return primary;
    const fs::path runtime = runtimeFolder(runtimeName);
    if (!runtime.empty() && takeIfOurs(runtime)) return runtime;
    for (int number = 1; number <= FixedFallbacks; ++number)
        if (takeIfOurs(fixedFallback(base, name, number))) return fixedFallback(base, name, number);
    if (const fs::path oldest = oldestOfOurs(base, name); !oldest.empty()) return oldest;

    if (makeOurs(primary)) return primary;
    if (!runtime.empty() && makeOurs(runtime)) return runtime;
    for (int number = 1; number <= FixedFallbacks; ++number)
        if (makeOurs(fixedFallback(base, name, number))) return fixedFallback(base, name, number);
    std::string random = (base / (name + ".XXXXXX")).string();
    if (!::mkdtemp(random.data())) {  // mode 0700
        if (errorNumberOf(errno, true) == vb::err::DiskFull) raiseSystemErrorAt(errno, base, true);
        vb::raise(vb::err::PathFileAccess, vb::runtimeErrorText(vb::err::PathFileAccess) + ": " + base.string());
    }
    return random;
}

}  // namespace

fs::path windowsFolder() {
    fs::path folder;
    if (const char* windir = std::getenv("TELVO_WINDIR"); windir && *windir) {
        folder = windir;
    } else if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
        folder = fs::path(config) / "telvo" / "windows";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = fs::path(home) / ".config" / "telvo" / "windows";
    } else {
        return ownTemporaryFolder("telvo-windows-" + std::to_string(::getuid()), "telvo-windows");
    }
    std::error_code ignored;  // a folder that cannot be made fails at the first file opened in it
    fs::create_directories(folder, ignored);
    return folder;
}

fs::path userTempFolder() { return ownTemporaryFolder("telvo-" + std::to_string(::getuid()), "telvo"); }

bool matchesPattern(std::string_view fileName, std::string_view pattern) {
    const std::u32string name = upper32(fileName);
    for (const std::string& one : vb::Split(pattern, ";")) {
        const std::string trimmed = vb::Trim(one);
        if (trimmed.empty()) continue;
        if (trimmed == "*.*" || globMatch(name, upper32(trimmed))) return true;
    }
    return false;
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view pattern) {
    return entriesOf(folder, [&](const fs::directory_entry& entry, const std::string& name) {
        std::error_code typeError;
        return entry.is_regular_file(typeError) && matchesPattern(name, pattern);
    });
}

std::vector<fs::path> listFolders(const fs::path& folder) {
    return entriesOf(folder, [](const fs::directory_entry& entry, const std::string&) {
        std::error_code typeError;
        return entry.is_directory(typeError);
    });
}

fs::path findIgnoringCase(const fs::path& base, const fs::path& relative) {
    if (relative.is_absolute()) return {};
    fs::path found = base;
    for (const fs::path& part : relative) {
        if (part == "." || part.empty()) continue;
        if (part == "..") return {};
        std::error_code error;
        if (fs::exists(found / part, error)) {
            found /= part;
            continue;
        }
        const std::u32string wanted = upper32(part.string());
        fs::path match;
        for (fs::directory_iterator entry(found, error), end; !error && entry != end; entry.increment(error))
            if (upper32(entry->path().filename().string()) == wanted) {
                match = entry->path();
                break;
            }
        if (match.empty()) return {};
        found = match;
    }
    return found;
}

namespace {

void writeAside(const fs::path& path, std::string_view bytes, bool ownerOnly, bool durable) {
    AsideFile aside(path, ownerOnly);
    aside.write(bytes);
    aside.replaceTarget(durable);
}

void copyAside(const fs::path& from, const fs::path& to, bool ownerOnly, bool durable) {
    AsideFile aside(to, ownerOnly);
    aside.append(from);
    aside.replaceTarget(durable);
}

}  // namespace

void writeFileAtomically(const fs::path& path, std::string_view bytes, bool ownerOnly) {
    writeAside(path, bytes, ownerOnly, true);
}

void writeFileAtomicallyFrom(const fs::path& path, const std::function<std::size_t(char*, std::size_t)>& next,
                             bool ownerOnly) {
    AsideFile aside(path, ownerOnly);
    char buffer[65536];
    while (const std::size_t n = next(buffer, sizeof buffer)) aside.write(std::string_view(buffer, n));
    aside.replaceTarget(true);
}

void writeWorkingFile(const fs::path& path, std::string_view bytes, bool ownerOnly) {
    writeAside(path, bytes, ownerOnly, false);
}

void copyFileAtomically(const fs::path& from, const fs::path& to, bool ownerOnly) {
    copyAside(from, to, ownerOnly, true);
}

void copyWorkingFile(const fs::path& from, const fs::path& to, bool ownerOnly) {
    copyAside(from, to, ownerOnly, false);
}

std::string readFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) raiseSystemError(errno);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const int readError = errno;
            ::close(fd);
            raiseSystemError(readError);
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

}  // namespace os
