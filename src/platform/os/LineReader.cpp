#include "platform/os/LineReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/os/OpenName.h"
#include "platform/os/Paths.h"

namespace os {

namespace {

constexpr std::size_t BlockSize = 1 << 16;

}  // namespace

LineReader::LineReader(const std::string& path) : fd_(openName(AT_FDCWD, nativePath(path), O_RDONLY)) {
    if (fd_.get() < 0) {
        openError_ = errno;
        return;
    }
    struct stat info {};
    size_ = ::fstat(fd_.get(), &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
    block_.resize(BlockSize);
}

bool LineReader::refill() {
    if (fd_.get() < 0) return false;
    ssize_t got;
    do got = ::read(fd_.get(), block_.data(), block_.size());
    while (got < 0 && errno == EINTR);
    begin_ = 0;
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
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
    if (!read) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool LineReader::seek(std::int64_t offset) {
    if (fd_.get() < 0 || offset < 0 || ::lseek(fd_.get(), static_cast<off_t>(offset), SEEK_SET) < 0) return false;
    begin_ = end_ = 0;
    position_ = offset;
    return true;
}

}  // namespace os
