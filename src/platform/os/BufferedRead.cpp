#include "platform/os/BufferedRead.h"

#include <algorithm>
#include <cstring>

#include "platform/os/OpenName.h"

namespace os {

BufferedRead::BufferedRead(const OpenedFile& file, std::uintmax_t from)
    : file_(file), buffer_(std::make_unique<char[]>(BufferSize)), next_(from) {}

std::size_t BufferedRead::read(char* into, std::size_t length) {
    std::size_t got = 0;
    while (got < length) {
        if (begin_ == end_) {
            begin_ = 0;
            end_ = file_.readAt(next_, buffer_.get(), BufferSize);
            next_ += end_;
            if (end_ == 0) break;
        }
        const std::size_t n = std::min(length - got, end_ - begin_);
        std::memcpy(into + got, buffer_.get() + begin_, n);
        begin_ += n;
        got += n;
    }
    return got;
}

}  // namespace os
