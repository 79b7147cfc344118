#pragma once
// A zip archive changed member by member: a member added is compressed from its file, the
// others keep their compressed bytes as they are. Nothing is written before commit(), which
// writes the archive aside and renames it over the old one, so a failure leaves it whole; the
// new archive keeps the old one's permissions, open to the group of a folder that accounts
// share through it (os::AsideFile).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <zip.h>

namespace compress {

// A failure of the archive, told in the runtime's words with the file or folder it met
// ("Disco lleno: /datos"); the library's own report is its detail, for a diagnosis.
class ArchiveError : public std::runtime_error {
public:
    ArchiveError(long number, const std::string& where, std::string detail, int systemError = 0);
    // The runtime error number: 61 no room, 57 the disk failed, 70 no permission...
    long number() const noexcept { return number_; }
    const std::string& detail() const noexcept { return detail_; }
    // The errno of the failure, 0 when none is known.
    int systemError() const noexcept { return systemError_; }

private:
    long number_;
    std::string detail_;
    int systemError_;
};

// The file is there and readable, but it is no zip archive or an inconsistent one; what() is
// the library's report.
class DamagedArchive : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The archive could not be written; it names the archive's folder, where the new archive is written.
class ArchiveWriteError : public ArchiveError {
public:
    using ArchiveError::ArchiveError;
};

// What the archive's directory declares of a member; nothing of it is read to tell.
struct DeclaredMember {
    std::string name;                  // empty when the directory gives none
    std::uint64_t size = 0;            // its bytes when expanded
    std::uint64_t compressedSize = 0;  // its bytes in the archive
    int method = ZIP_CM_STORE;         // ZIP_CM_DEFLATE...
};

class ZipUpdate {
public:
    // Update keeps the archive's members; Replace starts from none, without reading the old
    // archive, which stays in place until commit() writes the new one over it: whatever stands
    // at the name, a link included, is replaced, and what a link names stays as it is.
    enum class Mode { Update, Replace };

    // Opens `archive`, or starts a new one when there is no such file, after removing what
    // earlier updates killed half way left beside it. Raises DamagedArchive for a file that
    // is no zip archive or an inconsistent one (Update only), ArchiveError when it cannot be
    // read.
    explicit ZipUpdate(const std::string& archive, Mode mode = Mode::Update);
    ~ZipUpdate();
    ZipUpdate(const ZipUpdate&) = delete;
    ZipUpdate& operator=(const ZipUpdate&) = delete;

    // The members, in stored order, without those removed.
    std::vector<std::string> members() const;
    // Every member, in stored order, without those removed, as the directory declares it.
    std::vector<DeclaredMember> declaredMembers() const;
    // Adds `file`, deflated, as member `name` (UTF-8), encrypted with AES-256 when a password
    // is given; the file is read on commit. Raises ArchiveError.
    void add(const std::string& file, const std::string& name, const std::string& password = {});
    // Raises ArchiveError when there is no such member.
    void remove(const std::string& name);
    // Writes the changes; raises ArchiveWriteError (the archive then as it was).
    void commit();

private:
    zip_t* zip_ = nullptr;
    std::string archive_;
};

}  // namespace compress
