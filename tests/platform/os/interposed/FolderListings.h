#pragma once
// The listings of one folder in this test program, interposed (opendir and fdopendir): counted,
// with an action run before each.
#include <filesystem>
#include <functional>

namespace interposed {

struct FolderListings {
    std::filesystem::path folder;  // the folder watched, as the system names it; none when empty
    int count = 0;                 // listings begun since it was set
    std::function<void(int listing)> before;
};

// The one watched folder of this process.
FolderListings& folderListings();

}  // namespace interposed
