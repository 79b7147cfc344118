/*
 * Wraps the callback interface of libstorm's DCL functions in two calls that take a span and
 * return a vector. Each call builds a Streams on its stack and passes its address as the opaque
 * parameter; the library then pulls input through readBuffer and pushes output through
 * writeBuffer. A nonzero result becomes a std::runtime_error, and the output gathered so far is
 * dropped.
 */
#pragma once
// The independent DCL implementation of libstorm, as an oracle for the codec's tests and
// benchmark.
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <vector>

extern "C" {
unsigned int implode(unsigned int (*read_buf)(char*, unsigned int*, void*),
                     void (*write_buf)(char*, unsigned int*, void*), char* work_buf, void* param,
                     unsigned int* type, unsigned int* dsize);
unsigned int explode(unsigned int (*read_buf)(char*, unsigned int*, void*),
                     void (*write_buf)(char*, unsigned int*, void*), char* work_buf, void* param);
}

namespace storm_oracle {

struct Streams {
    std::span<const std::uint8_t> in;
    std::size_t next = 0;
    std::vector<std::uint8_t> out;
};

inline unsigned int readBuffer(char* buf, unsigned int* size, void* param) {
    auto* s = static_cast<Streams*>(param);
    // Gives what is left when the library asks for more, and 0 once next reaches the end, which
    // tells it that the input is over.
    const std::size_t count = std::min<std::size_t>(*size, s->in.size() - s->next);
    if (count > 0) std::memcpy(buf, s->in.data() + s->next, count);
    s->next += count;
    return static_cast<unsigned int>(count);
}

inline void writeBuffer(char* buf, unsigned int* size, void* param) {
    auto* s = static_cast<Streams*>(param);
    s->out.insert(s->out.end(), reinterpret_cast<std::uint8_t*>(buf), reinterpret_cast<std::uint8_t*>(buf) + *size);
}

// mode: 0 binary, 1 ASCII.
inline std::vector<std::uint8_t> implodeStorm(std::span<const std::uint8_t> data, unsigned int mode,
                                              unsigned int dictionaryBytes) {
    // Scratch memory for the library, needed only until the call returns.
    std::vector<char> work(1 << 16);
    Streams s{data, 0, {}};
    if (::implode(readBuffer, writeBuffer, work.data(), &s, &mode, &dictionaryBytes) != 0) {
        throw std::runtime_error("libstorm implode failed");
    }
    // The move is needed because out is a member: returning it plainly would copy it.
    return std::move(s.out);
}

// Empty optional-like: throws when libstorm reports an error.
inline std::vector<std::uint8_t> explodeStorm(std::span<const std::uint8_t> stream) {
    std::vector<char> work(1 << 16);
    Streams s{stream, 0, {}};
    if (::explode(readBuffer, writeBuffer, work.data(), &s) != 0) throw std::runtime_error("libstorm explode failed");
    return std::move(s.out);
}

}  // namespace storm_oracle
