#pragma once
// What the tests look at in files and folders: a file's permission bits, a folder's names and
// files; and the umask of a group that shares its folders, for one test.
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace testing_support {

// The file's permission bits with the setgid and sticky bits; a file that cannot be looked at
// fails the test.
mode_t modeOf(const std::filesystem::path& path);
// The names of what the folder holds.
std::set<std::string> namesIn(const std::filesystem::path& folder);
// Every plain file below the folder, by its path relative to the folder, with its bytes.
std::map<std::string, std::string> filesBelow(const std::filesystem::path& folder);

// Files made while it lives are open to the group, as in a folder several workstations share.
struct GroupUmask {
    mode_t before = ::umask(002);
    ~GroupUmask() { ::umask(before); }
};

}  // namespace testing_support
