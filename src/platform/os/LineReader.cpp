/*
 * Reads a file forward through one descriptor, a block at a time, and cuts the block into lines.
 * next() takes bytes from the unread part of the block and calls refill() when none are left.
 * position_ counts what callers were given and readTo_ what came from the file, so seek() has to
 * set both.
 */
#include "platform/os/LineReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/os/OpenName.h"
#include "platform/os/Paths.h"

namespace os {

namespace {

constexpr std::size_t BlockSize = 1 << 16;
constexpr char CtrlZ = '\x1A';

}  // namespace

LineReader::LineReader(const std::string& path, FinalCtrlZ finalCtrlZ)
    : fd_(openName(AT_FDCWD, nativePath(path), O_RDONLY)) {
    if (fd_.get() < 0) {
        openError_ = errno;
        return;
    }
    struct stat info {};
    size_ = ::fstat(fd_.get(), &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
    char last = 0;
    // pread leaves the descriptor's offset at 0, so the first refill() still starts at the first
    // byte.
    if (finalCtrlZ == FinalCtrlZ::EndOfFile && size_ > 0 &&
        ::pread(fd_.get(), &last, 1, static_cast<off_t>(size_ - 1)) == 1 && last == CtrlZ)
        dataEnd_ = size_ - 1;
    block_.resize(BlockSize);
}

bool LineReader::refill() {
    if (fd_.get() < 0) return false;
    std::size_t wanted = block_.size();
    // Stops short of the mark: with size 10 and dataEnd_ 9 the first read asks for 9 bytes, the
    // next for 0, which ends the file. After a seek to 10 the difference is -1, hence the lower
    // bound.
    if (dataEnd_ >= 0) wanted = static_cast<std::size_t>(std::clamp<std::int64_t>(dataEnd_ - readTo_, 0, BlockSize));
    ssize_t got = 0;
    if (wanted > 0) {
        do got = ::read(fd_.get(), block_.data(), wanted);
        while (got < 0 && errno == EINTR);
    }
    begin_ = 0;
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    readTo_ += static_cast<std::int64_t>(end_);
    return end_ > 0;
}

bool LineReader::next(std::string& line, std::int64_t& offset) {
    offset = position_;
    line.clear();
    bool read = false;
    for (;;) {
        if (begin_ == end_ && !refill()) break;
        read = true;
        const char* from = block_.data() + begin_;
        const void* lf = std::memchr(from, '\n', end_ - begin_);
        const std::size_t until = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - from) : end_ - begin_;
        line.append(from, until);
        const std::size_t taken = until + (lf ? 1 : 0);
        begin_ += taken;
        position_ += static_cast<std::int64_t>(taken);
        if (lf) break;
    }
    if (position_ == dataEnd_) position_ = size_;  // the mark, taken with the last line
    if (!read) return false;
    // Done on the joined line, so a CR LF split between two blocks is still removed whole.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool LineReader::seek(std::int64_t offset) {
    if (fd_.get() < 0 || offset < 0 || ::lseek(fd_.get(), static_cast<off_t>(offset), SEEK_SET) < 0) return false;
    begin_ = end_ = 0;
    position_ = readTo_ = offset;
    return true;
}

}  // namespace os
