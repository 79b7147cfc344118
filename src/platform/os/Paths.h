#pragma once
// Paths and the program's folders.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

namespace fs = std::filesystem;

// Joins with the platform separator; "\" inside the parts becomes "/".
std::string joinPath(std::string_view folder, std::string_view name);
// "\" -> "/"; nothing else changes (never the case).
std::string nativePath(std::string_view path);

fs::path programFolder();  // folder of the running executable
// The system's temporary folder as the environment names it ($TMPDIR, $TMP, $TEMP, $TEMPDIR,
// else /tmp), whether or not it stands, so that a message can name it.
fs::path systemTemporaryFolder();
// $TELVO_WINDIR, else <config dir>/telvo/windows, created on demand; without a home, a private
// folder <temp>/telvo-windows-<uid> chosen as userTempFolder chooses its own (its fallbacks are
// "telvo-windows" in $XDG_RUNTIME_DIR and in the cache folder; $TELVO_WINDOWS_TMP_FOLDER hands
// it over).
fs::path windowsFolder();
// The per-user temporary folder <temp>/telvo-<uid> (mode 0700), created on demand. Where another
// account holds that name, a folder of the user's own instead: $XDG_RUNTIME_DIR/telvo when that
// folder is the user's and owner-only, else the first of <temp>/telvo-<uid>.1 ... .9 that is
// ours, else <cache>/telvo-tmp in the user's cache folder ($XDG_CACHE_HOME, else ~/.cache),
// else the oldest other <temp>/telvo-<uid>.* folder of ours, else a new one with a random name.
// A fallback of ours that stands is the folder even once the other account's is gone, so every
// program of the user works in one folder at a time. The folder is worked out once per program
// and checked to be still the user's alone at each call; a program started by another takes
// the one $TELVO_TMP_FOLDER names where it is the user's alone and in one of those places.
// Raises vb::Error naming the temporary folder: 76 when it is missing, 61 when it is full, 75
// when nothing can be made there.
fs::path userTempFolder();
// "NAME=folder" for each private folder of this program that the programs it starts take over
// (the temporary folder, worked out now where it was not yet).
std::vector<std::string> privateFoldersToHandOver();

// Case-insensitive wildcard match of a file name against "*.QVD" style patterns ("*", "?").
bool matchesPattern(std::string_view fileName, std::string_view pattern);
// Files of a folder whose names match the pattern, and its sub-folders, hidden ones left out,
// sorted by name without regard to case. A folder that does not exist has none; one that
// cannot be read raises vb::Error.
std::vector<fs::path> listFiles(const fs::path& folder, std::string_view pattern);
std::vector<fs::path> listFolders(const fs::path& folder);
// The existing file or folder `relative` below `base`, each part of it matched without regard
// to case where no part of that exact name exists (files installed by another system keep
// whatever case they came with); empty when there is none. ".." and absolute parts never match.
fs::path findIgnoringCase(const fs::path& base, const fs::path& relative);

// Writes `bytes` to `path` through a file beside it that is then renamed over it, so a
// failure leaves the old file whole; an existing file keeps its permissions. Raises vb::Error
// on failure (61 disk full, 70 permission, 76 missing folder, 75 other access failures), its
// text followed by the file's folder as AsideFile raises it ("Disco lleno: /tmp/x").
void writeFileAtomically(const fs::path& path, std::string_view bytes, bool ownerOnly = false);
// The same for a file made block by block: `next` fills the buffer it is given and answers how
// many bytes it put there, 0 at the end. Whatever `next` raises leaves the old file whole.
void writeFileAtomicallyFrom(const fs::path& path, const std::function<std::size_t(char*, std::size_t)>& next,
                             bool ownerOnly = false);
// Whole file as bytes; raises vb::Error 53 when absent.
std::string readFile(const fs::path& path);
// Copies the file over `to` in blocks, written aside and renamed like writeFileAtomically, so
// a large file is never held in memory.
void copyFileAtomically(const fs::path& from, const fs::path& to, bool ownerOnly = false);
// The same two for a working file that the program rebuilds when it is lost (print records,
// hand-over copies in a temporary folder): written whole aside, not forced to the disk, the
// old file unlinked just before the new one takes its name.
void writeWorkingFile(const fs::path& path, std::string_view bytes, bool ownerOnly = false);
void copyWorkingFile(const fs::path& from, const fs::path& to, bool ownerOnly = false);

}  // namespace os
