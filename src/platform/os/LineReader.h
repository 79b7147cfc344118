#pragma once
// Reads a file's lines as their bytes, each line ended by LF or CR LF (the last may have no
// end), a block at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/os/UniqueFd.h"

namespace os {

class LineReader {
public:
    // What a Ctrl-Z that is the file's very last byte is: a byte of the last line as any
    // other, or the end-of-file mark that DOS software writes, which ends the file there (after
    // a line end it is no line, right after the last line's text no part of it). bytesRead()
    // counts the mark with the last line, so that it reaches size() either way.
    enum class FinalCtrlZ { Data, EndOfFile };

    // Opens the file (an application path) as openName opens it (a plain file, never waiting,
    // a link only in a folder of the account's own) and reads it through that descriptor alone;
    // isOpen() tells whether it could, openError() and errno why not (ELOOP a link refused,
    // ENXIO a FIFO...).
    explicit LineReader(const std::string& path, FinalCtrlZ finalCtrlZ = FinalCtrlZ::Data);

    bool isOpen() const { return fd_.get() >= 0; }
    int openError() const { return openError_; }
    // The next line without its end; false at the end of the file. `offset` is where the line
    // starts, in bytes from 0.
    bool next(std::string& line, std::int64_t& offset);
    bool next(std::string& line) {
        std::int64_t offset = 0;
        return next(line, offset);
    }
    // Goes to a byte offset that next() gave; false when the file cannot go there.
    bool seek(std::int64_t offset);
    std::int64_t bytesRead() const { return position_; }
    std::int64_t size() const { return size_; }

private:
    bool refill();

    UniqueFd fd_;
    int openError_ = 0;
    std::vector<char> block_;
    std::size_t begin_ = 0, end_ = 0;  // the unread part of the block
    std::int64_t position_ = 0;        // bytes handed out
    std::int64_t readTo_ = 0;          // bytes read from the file
    std::int64_t size_ = 0;
    std::int64_t dataEnd_ = -1;        // where the lines end before a final Ctrl-Z taken as the mark
};

}  // namespace os
