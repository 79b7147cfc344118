#pragma once
// Temporary and unique files in the per-user temporary folder, readable by the owner only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/os/HeldFile.h"

namespace os {

// Where this process makes its temporary files: the folder of the RunFolder that lives, else
// the user's temporary folder.
std::filesystem::path temporaryFilesFolder();

// Creates an empty file with a new unique name "<prefix>XXXXXX<extension>" in `folder`
// (the temporary files' folder when empty), mode 0600; returns its path. Raises vb::Error
// naming that folder ("Disco lleno: /tmp/telvo-0"), as do the other makers of this file.
std::filesystem::path createUniqueFile(std::string_view prefix, std::string_view extension = ".tmp",
                                       const std::filesystem::path& folder = {});
// A fresh private folder inside the temporary files' folder.
std::filesystem::path createUniqueFolder(std::string_view prefix);

// A work file written in place, such as a temporary file that a run fills. Each failure raises
// the runtime's error followed by the file's folder ("Disco lleno: /tmp/telvo-0"); what was
// written before it stays in the file.
class FileWriter {
public:
    // Opens the file for writing, its content kept; created owner-only when absent.
    explicit FileWriter(const std::filesystem::path& file);
    // Closes the file; a failure to close is only reported by close().
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes the bytes after the file's end.
    void append(std::string_view bytes);
    // Writes the bytes over those that begin at `offset`.
    void writeAt(std::uint64_t offset, std::string_view bytes);
    // Empties the file.
    void truncate();
    void close();

private:
    [[noreturn]] void raiseFailure(int errnoValue) const;

    std::filesystem::path path_;
    int fd_ = -1;
};

// The temporary files of one run of a job, "<prefix><run>-<n><extension>" in the temporary
// files' folder, owner-only. The run is marked by "<prefix><run>.run", held while the object
// lives; at its start it removes the files and folders of the runs of this prefix whose mark
// it can take (killed runs), holding each mark until they are gone, and at its end its own.
class TempRun {
public:
    explicit TempRun(std::string_view prefix);
    ~TempRun();
    TempRun(const TempRun&) = delete;
    TempRun& operator=(const TempRun&) = delete;

    // A new empty file of this run.
    std::filesystem::path create(std::string_view extension = ".tmp");
    // A new empty folder of this run, mode 0700.
    std::filesystem::path createFolder(std::string_view extension = ".d");

private:
    std::string prefix_;  // "<prefix><run>-"
    std::filesystem::path mark_;
    HeldFile held_;
    long next_ = 0;
};

// A folder of one run of a program, made by a TempRun of `prefix`: while the object lives every
// temporary file of the process is made there (temporaryFilesFolder), and the folder goes at
// its end; what a killed run left goes with the next run of the same prefix.
class RunFolder {
public:
    explicit RunFolder(std::string_view prefix);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }

private:
    TempRun run_;
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

}  // namespace os
