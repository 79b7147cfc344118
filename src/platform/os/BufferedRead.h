#pragma once
// Reads a file open as os::OpenedFile from one place onward, in whatever pieces the caller
// works in, through a buffer of 64 KiB: one system call for many small pieces, all on the
// file's one descriptor.
//
//   os::BufferedRead entrada(file, desde);
//   while (entrada.read(block, 512) == 512) ...
#include <cstddef>
#include <cstdint>
#include <memory>

namespace os {

class OpenedFile;

class BufferedRead {
public:
    static constexpr std::size_t BufferSize = 64 * 1024;

    // Reads `file` from byte `from`; the file must outlive the reader.
    explicit BufferedRead(const OpenedFile& file, std::uintmax_t from = 0);

    // The next `length` bytes into `into`, fewer only at the end of the file. Raises vb::Error
    // naming the file's path, as OpenedFile::readAt does.
    std::size_t read(char* into, std::size_t length);

private:
    const OpenedFile& file_;
    std::unique_ptr<char[]> buffer_;
    std::uintmax_t next_;              // where the buffer's bytes were read from
    std::size_t begin_ = 0, end_ = 0;  // the part of the buffer not handed out yet
};

}  // namespace os
