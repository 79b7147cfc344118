#include "platform/db/EngineFile.h"

#include <filesystem>

namespace db {

std::string enginePath(const std::string& path) {
    const std::filesystem::path given(path);
    if (!given.has_filename()) return path;
    std::error_code ec;
    const std::filesystem::path folder =
        std::filesystem::canonical(given.has_parent_path() ? given.parent_path() : std::filesystem::path("."), ec);
    if (ec) return path;  // no such folder: the open fails as it would
    return (folder / given.filename()).string();
}

int openEngineFile(const std::string& path, sqlite3** handle, int flags) {
    return sqlite3_open_v2(enginePath(path).c_str(), handle, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
}

}  // namespace db
