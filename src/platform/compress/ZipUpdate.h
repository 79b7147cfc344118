#pragma once
// A zip archive changed member by member: a member added is compressed from its file, the
// others keep their compressed bytes as they are. Nothing is written before commit(), which
// writes the archive aside and renames it over the old one, so a failure leaves it whole; the
// new archive keeps the old one's permissions, open to the group of a folder that accounts
// share through it (os::AsideFile).
#include <stdexcept>
#include <string>
#include <vector>

#include <zip.h>

namespace compress {

// The file is there and readable, but it is no zip archive or an inconsistent one.
class DamagedArchive : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The archive could not be written; `systemError` is the errno of the failure, 0 when none is known.
class ArchiveWriteError : public std::runtime_error {
public:
    ArchiveWriteError(const std::string& what, int systemError) : std::runtime_error(what), systemError_(systemError) {}
    int systemError() const noexcept { return systemError_; }

private:
    int systemError_;
};

class ZipUpdate {
public:
    // Opens `archive`, or starts a new one when there is no such file, after removing what
    // earlier updates killed half way left beside it. Raises DamagedArchive for a file that
    // is no zip archive or an inconsistent one, std::runtime_error when it cannot be read.
    explicit ZipUpdate(const std::string& archive);
    ~ZipUpdate();
    ZipUpdate(const ZipUpdate&) = delete;
    ZipUpdate& operator=(const ZipUpdate&) = delete;

    // The members, in stored order, without those removed.
    std::vector<std::string> members() const;
    // Adds `file`, deflated, as member `name` (UTF-8), encrypted with AES-256 when a password
    // is given; the file is read on commit.
    void add(const std::string& file, const std::string& name, const std::string& password = {});
    void remove(const std::string& name);
    // Writes the changes; raises ArchiveWriteError (the archive then as it was).
    void commit();

private:
    zip_t* zip_ = nullptr;
    std::string archive_;
};

}  // namespace compress
