#include "platform/os/Paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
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

// The folder is already the user's alone: a folder, not a link, of the user, owner-only.
bool isPrivateFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    const bool ours = ::fstat(fd, &info) == 0 && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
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

// The user's cache folder: $XDG_CACHE_HOME, else ~/.cache; empty when neither is a full path.
fs::path cacheHome() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') return cache;
    if (const char* home = std::getenv("HOME"); home && *home == '/') return fs::path(home) / ".cache";
    return {};
}

// <cache folder>/<name> where the cache folder is the user's and no other account can make
// names in it; empty otherwise. `make` makes a missing cache folder, owner-only.
fs::path cacheFolder(const std::string& name, bool make) {
    const fs::path home = cacheHome();
    if (home.empty()) return {};
    if (make) ::mkdir(home.c_str(), 0700);
    struct stat info {};
    if (::stat(home.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
        (info.st_mode & 022) != 0)
        return {};
    return home / name;
}

// How many fixed fallback names are tried before the ones not fixed.
constexpr int FixedFallbacks = 9;

fs::path fixedFallback(const fs::path& base, const std::string& name, int number) {
    return base / (name + "." + std::to_string(number));
}

// The oldest folder of ours among the "<name>.*" names of the temporary folder (by birth time
// where the file system keeps one, then by name, so every program picks the same); empty when
// there is none or the folder cannot be read. Only folders are looked at: the file type comes
// with the entry where the file system gives it.
fs::path oldestOfOurs(const fs::path& base, const std::string& name) {
    struct Candidate {
        std::int64_t seconds;
        std::uint32_t nanoseconds;
        std::string name;
        bool operator<(const Candidate& o) const {
            return std::tie(seconds, nanoseconds, name) < std::tie(o.seconds, o.nanoseconds, o.name);
        }
    };
    const int folder = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return {};
    DIR* listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return {};
    }
    const std::string prefix = name + ".";
    std::vector<Candidate> candidates;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view entryName = entry->d_name;
        if (entryName.size() <= prefix.size() || !entryName.starts_with(prefix)) continue;
        if (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN) continue;
        struct statx info {};
        if (::statx(folder, entry->d_name, AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_UID | STATX_BTIME, &info) != 0 ||
            !S_ISDIR(info.stx_mode) || info.stx_uid != ::getuid())
            continue;
        const bool born = (info.stx_mask & STATX_BTIME) != 0;
        candidates.push_back(
            {born ? info.stx_btime.tv_sec : 0, born ? info.stx_btime.tv_nsec : 0u, std::string(entryName)});
    }
    ::closedir(listing);
    std::sort(candidates.begin(), candidates.end());
    for (const Candidate& candidate : candidates)
        if (takeIfOurs(base / candidate.name)) return base / candidate.name;
    return {};
}

// A private folder of the user's: its name in the temporary folder, the name in
// $XDG_RUNTIME_DIR and in the user's cache folder where it falls back to those, and the
// environment variable through which a program hands it to the programs it starts.
struct PrivateFolder {
    std::string name;
    std::string runtimeName;
    std::string cacheName;
    const char* handedOver;
};

PrivateFolder temporaryFolderKind() {
    return {"telvo-" + std::to_string(::getuid()), "telvo", "telvo-tmp", "TELVO_TMP_FOLDER"};
}

PrivateFolder windowsFolderKind() {
    return {"telvo-windows-" + std::to_string(::getuid()), "telvo-windows", "telvo-windows", "TELVO_WINDOWS_TMP_FOLDER"};
}

// The user's folder `name` in the temporary folder, owner-only. Where another account has made
// that name, a folder of ours elsewhere, in this order: `runtimeName` in $XDG_RUNTIME_DIR when
// that folder is the user's alone, the fixed names "<name>.1" ... "<name>.9", `cacheName` in the
// user's cache folder, the oldest other "<name>.*" folder of ours, and last a new one with a
// random name.
//
// Every program of the user must meet in one folder, and later runs must find what killed runs
// left. So the folders of ours that stand at the fixed names are looked for first, in that
// order, and only then are names made, in the same order: a fallback stays the folder after the
// other account's name is gone, and mkdir lets one of the programs started together make a name
// that the others take. The cache folder lies outside the temporary folder and outlives it, so
// it is taken only where no fixed name can be ours: a temporary folder of the user's own choice
// is never passed over for it. (While the user's own name is ours no fallback is made, so that
// name is looked at first.) The temporary folder is listed only where every fixed name is
// another account's and the cache folder cannot be used; only the random names can part
// programs started together, and programs started by a program take its folder. The one
// failure left is a temporary folder that is missing or in which nothing can be made.
fs::path workOutTemporaryFolder(const fs::path& base, const PrivateFolder& kind, const fs::path& runtime) {
    const fs::path primary = base / kind.name;
    if (takeIfOurs(primary)) return primary;
    if (!runtime.empty() && takeIfOurs(runtime)) return runtime;
    for (int number = 1; number <= FixedFallbacks; ++number)
        if (takeIfOurs(fixedFallback(base, kind.name, number))) return fixedFallback(base, kind.name, number);

    if (makeOurs(primary)) return primary;
    if (!runtime.empty() && makeOurs(runtime)) return runtime;
    for (int number = 1; number <= FixedFallbacks; ++number)
        if (makeOurs(fixedFallback(base, kind.name, number))) return fixedFallback(base, kind.name, number);
    if (const fs::path cache = cacheFolder(kind.cacheName, true); !cache.empty() && makeOurs(cache)) return cache;

    if (const fs::path oldest = oldestOfOurs(base, kind.name); !oldest.empty()) return oldest;
    std::string random = (base / (kind.name + ".XXXXXX")).string();
    if (!::mkdtemp(random.data())) {  // mode 0700
        if (errorNumberOf(errno, true) == vb::err::DiskFull) raiseSystemErrorAt(errno, base, true);
        vb::raise(vb::err::PathFileAccess, vb::runtimeErrorText(vb::err::PathFileAccess) + ": " + base.string());
    }
    return random;
}

// The folders this program has worked out, by what decided them (the account, the temporary,
// runtime and cache folders), so that each is worked out once and a changed environment gets
// its own.
std::mutex workedOutMutex;
std::map<std::string, fs::path>& workedOut() {
    static std::map<std::string, fs::path> folders;
    return folders;
}

// The folder handed over by the program that started this one, where it is one this program
// could have chosen (in the same temporary, runtime or cache folder) and is the user's alone;
// empty otherwise.
fs::path handedOverFolder(const PrivateFolder& kind, const fs::path& base, const fs::path& runtime) {
    const char* value = std::getenv(kind.handedOver);
    if (!value || *value != '/') return {};
    const fs::path folder = fs::path(value).lexically_normal();
    const fs::path cache = cacheFolder(kind.cacheName, false);
    const bool couldBeOurs = folder.parent_path() == (base / kind.name).lexically_normal().parent_path() ||
                             (!runtime.empty() && folder == runtime.lexically_normal()) ||
                             (!cache.empty() && folder == cache.lexically_normal());
    return couldBeOurs && isPrivateFolder(folder) ? folder : fs::path();
}

std::string keyOf(const PrivateFolder& kind, const fs::path& base, const fs::path& runtime) {
    return kind.name + '\0' + base.string() + '\0' + runtime.string() + '\0' + cacheHome().string();
}

// The private folder, worked out once per program and checked to be still ours at each call
// (worked out again when it is not).
fs::path ownTemporaryFolder(const PrivateFolder& kind) {
    const fs::path base = systemTemporaryFolder();
    struct stat info {};
    if (::stat(base.c_str(), &info) != 0) raiseSystemErrorAt(errno, base, true);
    if (!S_ISDIR(info.st_mode)) raiseSystemErrorAt(ENOTDIR, base, true);
    const fs::path runtime = runtimeFolder(kind.runtimeName);
    const std::string key = keyOf(kind, base, runtime);

    const std::lock_guard lock(workedOutMutex);
    auto& folders = workedOut();
    if (const auto known = folders.find(key); known != folders.end() && takeIfOurs(known->second)) return known->second;
    fs::path folder = handedOverFolder(kind, base, runtime);
    if (folder.empty()) folder = workOutTemporaryFolder(base, kind, runtime);
    folders[key] = folder;
    return folder;
}

// The folder this program has worked out for `kind` as things stand; empty when there is none.
fs::path workedOutAlready(const PrivateFolder& kind) {
    const std::string key = keyOf(kind, systemTemporaryFolder(), runtimeFolder(kind.runtimeName));
    const std::lock_guard lock(workedOutMutex);
    const auto known = workedOut().find(key);
    return known != workedOut().end() ? known->second : fs::path();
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
        return ownTemporaryFolder(windowsFolderKind());
    }
    std::error_code ignored;  // a folder that cannot be made fails at the first file opened in it
    fs::create_directories(folder, ignored);
    return folder;
}

fs::path userTempFolder() { return ownTemporaryFolder(temporaryFolderKind()); }

std::vector<std::string> privateFoldersToHandOver() {
    std::vector<std::string> variables;
    try {
        variables.push_back(std::string(temporaryFolderKind().handedOver) + "=" + userTempFolder().string());
    } catch (const vb::Error&) {
        // the started program works its own out, and fails there as it would have here
    }
    const PrivateFolder windows = windowsFolderKind();
    if (const fs::path folder = workedOutAlready(windows); !folder.empty())
        variables.push_back(std::string(windows.handedOver) + "=" + folder.string());
    return variables;
}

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
