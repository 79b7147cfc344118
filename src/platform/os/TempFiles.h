#pragma once
// Temporary and unique files in the per-user temporary folder, readable by the owner only.
#include <filesystem>
#include <string>
#include <string_view>

namespace os {

// Creates an empty file with a new unique name "<prefix>XXXXXX<extension>" in `folder`
// (the user's temporary folder when empty), mode 0600; returns its path.
std::filesystem::path createUniqueFile(std::string_view prefix, std::string_view extension = ".tmp",
                                       const std::filesystem::path& folder = {});
// A fresh private folder inside the user's temporary folder.
std::filesystem::path createUniqueFolder(std::string_view prefix);

}  // namespace os
