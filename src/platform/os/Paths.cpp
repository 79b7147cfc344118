#include "platform/os/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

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

// Makes `folder` owner-only, or takes it when it stands already and is ours; false when the
// name is another account's (or a link): someone else could read what we put there.
bool ownFolder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0700) == 0) return true;
    if (errno != EEXIST) raiseSystemError(errno, true);
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) raiseSystemError(errno, true);
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return false;
    if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) raiseSystemError(errno, true);
    return true;
}

// How many fallback names are tried: another account would have to have made them all.
constexpr int FallbackNames = 1000;

fs::path fallbackName(const fs::path& base, const std::string& name, int number) {
    return base / (name + "." + std::to_string(number));
}

// The user's folder `name` in the temporary folder, owner-only. Where another account has made
// that name, the first of "<name>.1", "<name>.2"... that is ours instead, made where needed.
// Every program walks the same names and mkdir lets one of those started together make a name,
// so they all meet in one folder; and a fallback of ours that stands stays the folder after the
// other account's is gone, so later runs still find what killed runs left there.
fs::path ownTemporaryFolder(const std::string& name) {
    const fs::path base = fs::temp_directory_path();
    int free = 1;  // the first fallback name that nobody has made
    for (; free <= FallbackNames; ++free) {
        struct stat info {};
        const fs::path fallback = fallbackName(base, name, free);
        if (::lstat(fallback.c_str(), &info) != 0) break;
        if (ownFolder(fallback)) return fallback;
    }
    if (ownFolder(base / name)) return base / name;
    for (; free <= FallbackNames; ++free)
        if (ownFolder(fallbackName(base, name, free))) return fallbackName(base, name, free);
    vb::raise(vb::err::PathFileAccess);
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
        return ownTemporaryFolder("telvo-windows-" + std::to_string(::getuid()));
    }
    std::error_code ignored;  // a folder that cannot be made fails at the first file opened in it
    fs::create_directories(folder, ignored);
    return folder;
}

fs::path userTempFolder() { return ownTemporaryFolder("telvo-" + std::to_string(::getuid())); }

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
