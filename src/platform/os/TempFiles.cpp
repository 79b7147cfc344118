#include "platform/os/TempFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"
#include "platform/vb/Error.h"

namespace os {

namespace {

// The folder of the RunFolder that lives, if one does.
std::filesystem::path& runFolder() {
    static std::filesystem::path folder;
    return folder;
}

// A name part that cannot leave the folder.
std::string safeNamePart(std::string_view text) {
    std::string part(text);
    std::replace(part.begin(), part.end(), '/', '_');
    std::replace(part.begin(), part.end(), '\\', '_');
    return part;
}

}  // namespace

std::filesystem::path temporaryFilesFolder() { return runFolder().empty() ? userTempFolder() : runFolder(); }

std::filesystem::path createUniqueFile(std::string_view prefix, std::string_view extension,
                                       const std::filesystem::path& folder) {
    const std::filesystem::path where = folder.empty() ? temporaryFilesFolder() : folder;
    const std::string suffix = safeNamePart(extension);
    std::string pattern = (where / (safeNamePart(prefix) + "XXXXXX" + suffix)).string();
    // mkstemps creates the file with mode 0600.
    const int fd = ::mkostemps(pattern.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (fd < 0) raiseSystemErrorAt(errno, where, true);
    ::close(fd);
    return pattern;
}

namespace {

constexpr std::string_view RunMark = ".run";
constexpr std::size_t RunIdLength = 6;  // what mkstemps puts in place of XXXXXX

// Removes every file and folder of the folder whose name begins with `start`, and the files
// written aside to replace them (".<name>.<number>.tmp").
void removeStartingWith(const std::filesystem::path& folder, const std::string& start) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(start, 0) == 0 || name.rfind("." + start, 0) == 0) files.push_back(it->path());
    }
    for (const auto& file : files) std::filesystem::remove_all(file, error);  // links, not what they name
}

}  // namespace

TempRun::TempRun(std::string_view prefix) {
    const std::filesystem::path folder = temporaryFilesFolder();
    const std::string base = safeNamePart(prefix);
    // Runs whose mark is free ended without removing their files.
    std::vector<std::filesystem::path> marks;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() == base.size() + RunIdLength + RunMark.size() && name.rfind(base, 0) == 0 &&
            name.compare(name.size() - RunMark.size(), std::string::npos, RunMark) == 0)
            marks.push_back(it->path());
    }
    for (const auto& mark : marks) {
        // Held while the run's files go: a run that has made its mark and not yet taken it
        // then fails to take it and makes another, instead of making files that would go too.
        HeldFile ended;
        if (ended.tryHoldOwnerOnly(mark) != HeldFile::Outcome::Held) continue;
        const std::string run = mark.filename().string().substr(0, base.size() + RunIdLength);
        removeStartingWith(folder, run + "-");
        std::filesystem::remove(mark, error);
    }
    for (int attempt = 0; !held_.held(); ++attempt) {
        if (attempt == 10) vb::raise(vb::err::PathFileAccess);
        mark_ = createUniqueFile(base, RunMark, folder);
        if (held_.tryHoldOwnerOnly(mark_) != HeldFile::Outcome::Held) std::filesystem::remove(mark_, error);
    }
    prefix_ = mark_.filename().string().substr(0, base.size() + RunIdLength) + "-";
}

TempRun::~TempRun() {
    removeStartingWith(mark_.parent_path(), prefix_);
    std::error_code error;
    std::filesystem::remove(mark_, error);  // while held, so no cleaner sees it free
    held_.release();
}

std::filesystem::path TempRun::create(std::string_view extension) {
    const std::filesystem::path file =
        mark_.parent_path() / (prefix_ + std::to_string(++next_) + safeNamePart(extension));
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) raiseSystemErrorAt(errno, mark_.parent_path(), true);
    ::close(fd);
    return file;
}

std::filesystem::path TempRun::createFolder(std::string_view extension) {
    const std::filesystem::path folder =
        mark_.parent_path() / (prefix_ + std::to_string(++next_) + safeNamePart(extension));
    if (::mkdir(folder.c_str(), 0700) != 0) raiseSystemErrorAt(errno, mark_.parent_path(), true);
    return folder;
}

RunFolder::RunFolder(std::string_view prefix) : run_(prefix), folder_(run_.createFolder()), previous_(runFolder()) {
    runFolder() = folder_;
}

RunFolder::~RunFolder() { runFolder() = previous_; }  // the run then removes the folder

std::filesystem::path createUniqueFolder(std::string_view prefix) {
    const std::filesystem::path where = temporaryFilesFolder();
    std::string pattern = (where / (safeNamePart(prefix) + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) raiseSystemErrorAt(errno, where, true);  // mode 0700
    return pattern;
}

FileWriter::FileWriter(const std::filesystem::path& file) : path_(file) {
    fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) raiseFailure(errno);
}

FileWriter::~FileWriter() {
    if (fd_ >= 0) ::close(fd_);
}

void FileWriter::raiseFailure(int errnoValue) const {
    raiseSystemErrorAt(errnoValue, path_.has_parent_path() ? path_.parent_path() : std::filesystem::path("."), true);
}

void FileWriter::append(std::string_view bytes) {
    if (fd_ < 0) raiseFailure(EBADF);
    if (::lseek(fd_, 0, SEEK_END) < 0) raiseFailure(errno);
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) raiseFailure(written < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void FileWriter::writeAt(std::uint64_t offset, std::string_view bytes) {
    if (fd_ < 0) raiseFailure(EBADF);
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) raiseFailure(written < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += static_cast<std::uint64_t>(written);
    }
}

void FileWriter::truncate() {
    if (fd_ < 0) raiseFailure(EBADF);
    if (::ftruncate(fd_, 0) != 0) raiseFailure(errno);
}

void FileWriter::close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    // Some file systems tell a full disk only when the file is closed.
    if (::close(fd) != 0 && errno != EINTR) raiseFailure(errno);
}

}  // namespace os
