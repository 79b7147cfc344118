#pragma once
// Temporary and unique files in the per-user temporary folder, readable by the owner only.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/os/HeldFile.h"

namespace os {

// Creates an empty file with a new unique name "<prefix>XXXXXX<extension>" in `folder`
// (the user's temporary folder when empty), mode 0600; returns its path.
std::filesystem::path createUniqueFile(std::string_view prefix, std::string_view extension = ".tmp",
                                       const std::filesystem::path& folder = {});
// A fresh private folder inside the user's temporary folder.
std::filesystem::path createUniqueFolder(std::string_view prefix);

// The temporary files of one run of a job, "<prefix><run>-<n><extension>" in the user's
// temporary folder, owner-only. The run is marked by "<prefix><run>.run", held while the
// object lives; at its start it removes the files of the runs of this prefix whose mark no
// one holds any more (killed), and at its end its own.
class TempRun {
public:
    explicit TempRun(std::string_view prefix);
    ~TempRun();
    TempRun(const TempRun&) = delete;
    TempRun& operator=(const TempRun&) = delete;

    // A new empty file of this run.
    std::filesystem::path create(std::string_view extension = ".tmp");

private:
    std::string prefix_;  // "<prefix><run>-"
    std::filesystem::path mark_;
    HeldFile held_;
    long next_ = 0;
};

}  // namespace os
