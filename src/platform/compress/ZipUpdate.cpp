/*
 * Edits a zip archive through libzip, with all access to the archive file routed through a
 * callback source. The constructor wraps an ArchiveFile in that source and opens zip_ on it; add
 * and remove only queue changes in the handle, and commit has zip_close issue the write commands
 * that put a new file over the old one. The callback keeps its last failure in a zip_error_t,
 * which libzip fetches, and the public methods turn it into exceptions with a runtime error
 * number. A successful commit frees the handle, so it is the last call on an object.
 */
#include "platform/compress/ZipUpdate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/os/AsideFile.h"
#include "platform/os/OpenName.h"
#include "platform/os/SystemError.h"
#include "platform/vb/Error.h"

namespace compress {

ArchiveError::ArchiveError(long number, const std::string& where, std::string detail, int systemError)
    : std::runtime_error(vb::runtimeErrorText(number) + ": " + where),
      number_(number),
      detail_(std::move(detail)),
      systemError_(systemError) {}

namespace {

// The second code is an errno only for errors of type ZIP_ET_SYS; for zlib errors it is a zlib
// code, which must not be taken for one.
int systemErrorOf(const zip_error_t* error) {
    return zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0;
}

// The runtime error that stands for the library's: the failed system call's, when there was one.
long numberOf(const zip_error_t* error) {
    // Codes with a meaning of their own come first, the rest go by errno: a ZIP_ER_WRITE that
    // carries ENOSPC reaches the default and gets the number for ENOSPC.
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_MEMORY: return vb::err::OutOfMemory;
    case ZIP_ER_NOENT: return vb::err::FileNotFound;
    case ZIP_ER_EXISTS: return vb::err::FileAlreadyExists;
    default: return os::errorNumberOf(systemErrorOf(error));
    }
}

// The archive's last failure, about `where`.
template <class Error = ArchiveError>
Error failureOf(zip_t* zip, const std::string& where, const std::string& archive) {
    // The error belongs to the zip handle, so its codes and text are copied into the exception
    // while the handle still exists.
    const zip_error_t* error = zip_get_error(zip);
    return Error(numberOf(error), where, archive + ": " + zip_strerror(zip), systemErrorOf(error));
}

// The archive file as libzip reads and writes it: read where it stands, written through an
// AsideFile, so the new archive has the old one's mode (or the umask's), with the group rights
// of a folder shared through its group, and what a killed run leaves beside it is known by its
// name and removed by the next update.
class ArchiveFile {
public:
    ArchiveFile(std::string path, bool replace) : path_(std::move(path)), replace_(replace) { zip_error_init(&error_); }
    ~ArchiveFile() {
        closeRead();
        zip_error_fini(&error_);
    }

    // libzip takes a plain function and a user pointer; `self` is the ArchiveFile given to
    // zip_source_function_create.
    static zip_int64_t callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        return static_cast<ArchiveFile*>(self)->handle(data, length, command);
    }

private:
    // Returning -1 tells libzip that the command failed; it then asks for the stored codes with
    // ZIP_SOURCE_ERROR.
    zip_int64_t fail(int zipError, int systemError = 0) {
        zip_error_set(&error_, zipError, systemError);
        return -1;
    }

    // The archive opened once, by its name (os::openName: a plain file, a link only in a folder
    // of the account's own), and then read through that file alone. What else stands at the
    // name is no archive. A missing file fails as `missing`.
    bool openRead(int missing) {
        // STAT may already have opened the file; keeping that descriptor makes the size reported
        // and the bytes read belong to the same file.
        if (read_ >= 0) return true;
        read_ = os::openName(AT_FDCWD, path_, O_RDONLY);
        if (read_ < 0) {
            const int error = errno;
            // ZIP_ER_NOZIP is one of the codes damaged() accepts, so a refused link (ELOOP) ends
            // as DamagedArchive, while a plain open failure such as EACCES ends as ArchiveError.
            fail(error == ENOENT ? missing : error == ELOOP || error == ENXIO ? ZIP_ER_NOZIP : ZIP_ER_OPEN, error);
            return false;
        }
        return true;
    }

    void closeRead() {
        if (read_ >= 0) ::close(read_);
        read_ = -1;
    }

    zip_int64_t handle(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
        // libzip learns from this bitmap what the source can do; the write commands are what let
        // it save an archive here. The -1 ends the variable argument list.
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(
                ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_BEGIN_WRITE,
                ZIP_SOURCE_COMMIT_WRITE, ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_WRITE, ZIP_SOURCE_SEEK_WRITE,
                ZIP_SOURCE_TELL_WRITE, ZIP_SOURCE_REMOVE, -1);
        // libzip reads ZIP_ER_READ with ENOENT from this command as "no such file" and, given
        // ZIP_CREATE, starts an empty archive. Any other pair of codes makes the opening fail.
        case ZIP_SOURCE_STAT: {
            auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error_);
            if (!st) return -1;
            // A replacement reads nothing earlier: whatever stands at the name (a link, a FIFO...)
            // counts as no archive, and the new one is renamed over it.
            if (replace_) return fail(ZIP_ER_READ, ENOENT);
            // The size of the file that is read, not of whatever the name stands for by now.
            if (!openRead(ZIP_ER_READ)) return -1;  // a missing file: a new archive
            struct stat info {};
            if (::fstat(read_, &info) != 0) return fail(ZIP_ER_READ, errno);
            zip_stat_init(st);
            st->size = static_cast<zip_uint64_t>(info.st_size);
            st->mtime = info.st_mtime;
            st->valid = ZIP_STAT_SIZE | ZIP_STAT_MTIME;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_OPEN:
            if (!openRead(ZIP_ER_OPEN)) return -1;
            position_ = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            // pread leaves the descriptor's own offset alone, so position_ is the one read
            // position. Zero bytes at the end of the file is the normal end signal.
            const ssize_t got = ::pread(read_, data, length, static_cast<off_t>(position_));
            if (got < 0) return fail(ZIP_ER_READ, errno);
            position_ += static_cast<zip_uint64_t>(got);
            return got;
        }
        case ZIP_SOURCE_CLOSE:
            closeRead();
            return 0;
        case ZIP_SOURCE_SEEK: {
            struct stat info {};
            if (::fstat(read_, &info) != 0) return fail(ZIP_ER_SEEK, errno);
            // The helper applies the offset and rejects a result outside the file: at position 100
            // of 500 bytes, SEEK_CUR with -30 gives 70, and SEEK_END with -22 gives 478.
            const zip_int64_t to = zip_source_seek_compute_offset(position_, static_cast<zip_uint64_t>(info.st_size),
                                                                  data, length, &error_);
            if (to < 0) return -1;
            position_ = static_cast<zip_uint64_t>(to);
            return 0;
        }
        case ZIP_SOURCE_TELL: return static_cast<zip_int64_t>(position_);
        case ZIP_SOURCE_BEGIN_WRITE:
            // Exceptions must not pass through libzip's C frames, so each AsideFile call that can
            // throw is caught here and turned into an error code.
            try {
                aside_.emplace(path_);
            } catch (...) {
                return fail(ZIP_ER_TMPOPEN, errno);
            }
            return 0;
        case ZIP_SOURCE_WRITE:
            try {
                aside_->write(std::string_view(static_cast<const char*>(data), length));
            } catch (...) {
                return fail(ZIP_ER_WRITE, errno);
            }
            return static_cast<zip_int64_t>(length);
        // libzip goes back to complete a member's local header once its data is written. Unlike
        // reading, the write position is the descriptor's own offset, so it is moved with lseek.
        case ZIP_SOURCE_SEEK_WRITE: {
            struct stat info {};
            if (::fstat(aside_->descriptor(), &info) != 0) return fail(ZIP_ER_SEEK, errno);
            const off_t now = ::lseek(aside_->descriptor(), 0, SEEK_CUR);
            const zip_int64_t to = zip_source_seek_compute_offset(static_cast<zip_uint64_t>(now),
                                                                  static_cast<zip_uint64_t>(info.st_size), data, length,
                                                                  &error_);
            if (to < 0) return -1;
            if (::lseek(aside_->descriptor(), static_cast<off_t>(to), SEEK_SET) < 0) return fail(ZIP_ER_SEEK, errno);
            return 0;
        }
        case ZIP_SOURCE_TELL_WRITE: {
            const off_t now = ::lseek(aside_->descriptor(), 0, SEEK_CUR);
            return now < 0 ? fail(ZIP_ER_TELL, errno) : static_cast<zip_int64_t>(now);
        }
        case ZIP_SOURCE_COMMIT_WRITE:
            try {
                aside_->replaceTarget();
            } catch (...) {
                // errno is saved first, because destroying the AsideFile may make system calls
                // that overwrite it.
                const int saved = errno;
                aside_.reset();
                return fail(ZIP_ER_RENAME, saved);
            }
            aside_.reset();
            return 0;
        case ZIP_SOURCE_ROLLBACK_WRITE: aside_.reset(); return 0;
        // libzip asks for this when the archive being closed has no members left, since it writes
        // no empty archive by default. A file already gone counts as removed.
        case ZIP_SOURCE_REMOVE:
            if (::unlink(path_.c_str()) != 0 && errno != ENOENT) return fail(ZIP_ER_REMOVE, errno);
            return 0;
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&error_, data, length);
        // The last command a source receives. The object must come from new, and nothing may touch
        // it afterwards.
        case ZIP_SOURCE_FREE: delete this; return 0;
        default: return fail(ZIP_ER_OPNOTSUPP);
        }
    }

    std::string path_;
    bool replace_;
    zip_error_t error_;
    int read_ = -1;
    zip_uint64_t position_ = 0;
    // Holds a value only from BEGIN_WRITE until the commit or rollback; the write commands
    // dereference it unchecked and rely on that order.
    std::optional<os::AsideFile> aside_;
};

// Codes that blame the content of the file rather than the access to it.
bool damaged(int zipError) {
    return zipError == ZIP_ER_NOZIP || zipError == ZIP_ER_INCONS || zipError == ZIP_ER_MULTIDISK ||
           zipError == ZIP_ER_EOF;
}

}  // namespace

ZipUpdate::ZipUpdate(const std::string& archive, Mode mode) : archive_(archive) {
    os::removeLeftAsideFiles(archive);
    zip_error_t error;
    zip_error_init(&error);
    auto* file = new ArchiveFile(archive, mode == Mode::Replace);
    zip_source_t* source = zip_source_function_create(&ArchiveFile::callback, file, &error);
    if (!source) delete file;  // otherwise the source owns it
    // ZIP_CHECKCONS adds stricter consistency checks on opening, which can fail with
    // ZIP_ER_INCONS; a replacement has no old content to check.
    const int flags = mode == Mode::Replace ? ZIP_CREATE | ZIP_TRUNCATE : ZIP_CREATE | ZIP_CHECKCONS;
    if (source) zip_ = zip_open_from_source(source, flags, &error);
    if (!zip_) {
        // A failed open leaves the source with the caller; freeing it sends ZIP_SOURCE_FREE, which
        // deletes the ArchiveFile. After a successful open the zip handle owns both.
        if (source) zip_source_free(source);
        // The text and codes are taken before zip_error_fini, which releases the string that
        // zip_error_strerror returned.
        const std::string text = archive + ": " + zip_error_strerror(&error);
        const bool notAnArchive = damaged(zip_error_code_zip(&error));
        const ArchiveError failure(numberOf(&error), archive, text, systemErrorOf(&error));
        zip_error_fini(&error);
        if (notAnArchive) throw DamagedArchive(text);
        throw failure;
    }
    zip_error_fini(&error);
}

ZipUpdate::~ZipUpdate() {
    // Drops changes that were not committed and frees the source; after a commit there is no
    // handle left to discard.
    if (zip_) zip_discard(zip_);
}

std::vector<std::string> ZipUpdate::members() const {
    std::vector<std::string> names;
    // The count includes removed entries, whose indexes stay in place; zip_get_name gives null for
    // those, and they are skipped.
    const zip_int64_t count = zip_get_num_entries(zip_, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(zip_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS)) names.emplace_back(name);
    return names;
}

std::vector<DeclaredMember> ZipUpdate::declaredMembers() const {
    std::vector<DeclaredMember> members;
    const zip_int64_t count = zip_get_num_entries(zip_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip_, static_cast<zip_uint64_t>(i), 0, &st) != 0) continue;  // removed
        DeclaredMember& member = members.emplace_back();
        // Only fields flagged in `valid` hold data; the others keep the defaults of
        // DeclaredMember, such as size 0.
        if (st.valid & ZIP_STAT_NAME) member.name = st.name;
        if (st.valid & ZIP_STAT_SIZE) member.size = st.size;
        if (st.valid & ZIP_STAT_COMP_SIZE) member.compressedSize = st.comp_size;
        if (st.valid & ZIP_STAT_COMP_METHOD) member.method = st.comp_method;
    }
    return members;
}

void ZipUpdate::add(const std::string& file, const std::string& name, const std::string& password) {
    // Start 0 and length -1 take the file from its beginning to its end.
    zip_source_t* source = zip_source_file(zip_, file.c_str(), 0, -1);
    if (!source) throw failureOf(zip_, file, file);
    // On success the archive owns the source; on failure it is still ours to free. Without
    // ZIP_FL_OVERWRITE, a name already in the archive fails with ZIP_ER_EXISTS, which becomes
    // FileAlreadyExists.
    const zip_int64_t index = zip_file_add(zip_, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        throw failureOf(zip_, archive_, archive_);
    }
    if (zip_set_file_compression(zip_, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) != 0)
        throw failureOf(zip_, archive_, archive_);
    if (!password.empty() &&
        zip_file_set_encryption(zip_, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, password.c_str()) != 0)
        throw failureOf(zip_, archive_, archive_);
}

void ZipUpdate::remove(const std::string& name) {
    // With no flags the match is exact, including case. The deletion is only a mark in the handle
    // until commit.
    const zip_int64_t index = zip_name_locate(zip_, name.c_str(), 0);
    if (index < 0 || zip_delete(zip_, static_cast<zip_uint64_t>(index)) != 0) throw failureOf(zip_, archive_, archive_);
}

void ZipUpdate::commit() {
    // A failed zip_close leaves the handle valid, so its error can still be read here and the
    // destructor discards it.
    if (zip_close(zip_) != 0) {
        // "/datos/a.zip" reports "/datos"; a bare "a.zip" has an empty parent path and reports
        // ".".
        const std::filesystem::path folder = std::filesystem::path(archive_).parent_path();
        throw failureOf<ArchiveWriteError>(zip_, folder.empty() ? "." : folder.string(), archive_);
    }
    // zip_close has freed the handle; clearing the pointer keeps the destructor from discarding it
    // again.
    zip_ = nullptr;
}

}  // namespace compress
