#include "platform/os/LineReader.h"

#include <cstring>

#include "platform/os/Paths.h"

namespace os {

namespace {

constexpr std::size_t BlockSize = 1 << 16;

}  // namespace

LineReader::LineReader(const std::string& path) {
    file_.open(nativePath(path), std::ios::binary);
    open_ = static_cast<bool>(file_);
    if (!open_) return;
    block_.resize(BlockSize);
    file_.seekg(0, std::ios::end);
    size_ = static_cast<std::int64_t>(file_.tellg());
    file_.seekg(0);
}

bool LineReader::refill() {
    if (!open_) return false;
    file_.read(block_.data(), static_cast<std::streamsize>(block_.size()));
    begin_ = 0;
    end_ = static_cast<std::size_t>(file_.gcount());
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
    if (!open_) return false;
    file_.clear();
    file_.seekg(offset);
    if (!file_) return false;
    begin_ = end_ = 0;
    position_ = offset;
    return true;
}

}  // namespace os
