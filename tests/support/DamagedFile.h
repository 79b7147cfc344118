#pragma once
// Damage done to a file on purpose, as a disk or a transfer does it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace testing_support {

// Flips the lowest bit of the byte `offset` bytes into the first `mark` of the file.
inline void flipBit(const std::filesystem::path& file, std::string_view mark, std::size_t offset = 0) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t at = bytes.find(mark);
    ASSERT_NE(at, std::string::npos) << "no " << mark << " in " << file;
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(at + offset));
    out.put(static_cast<char>(bytes[at + offset] ^ 1));
}

// Overwrites the first byte of the database file's last page (its page type) with one no
// page has.
inline void breakLastPage(const std::filesystem::path& file, std::size_t pageSize = 4096) {
    const auto size = std::filesystem::file_size(file);
    ASSERT_GE(size, 2 * pageSize);
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(size - pageSize));
    out.put('\x7f');
}

}  // namespace testing_support
