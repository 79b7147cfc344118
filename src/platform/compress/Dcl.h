#pragma once
// The PKWARE Data Compression Library format ("implode"/"explode"): a two-byte header (the
// literal mode, then the dictionary size as 4, 5 or 6 bits of distance) and a stream of
// bits, least significant first, of literals and back references ended by the end code.
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "platform/vb/Error.h"

namespace compress {

// Literals as 8 plain bits (Binary) or through the format's fixed code for text (Ascii).
enum class DclMode : std::uint8_t { Binary = 0, Ascii = 1 };

// A stream that is not a DCL stream, is damaged or ends before its end code.
class DclError : public vb::Error {
public:
    explicit DclError(const char* what);
};

// The DCL stream of `data` with a dictionary of 1024, 2048 or 4096 bytes (anything else
// raises vb::Error 5).
std::vector<std::uint8_t> implode(std::span<const std::uint8_t> data, DclMode mode, int dictionaryBytes);
// The bytes of a DCL stream, in the mode and dictionary its header names. Raises DclError on
// a corrupt or truncated stream; bytes after the end code are ignored.
std::vector<std::uint8_t> explode(std::span<const std::uint8_t> stream);
// The same bytes handed to `sink` in pieces as they are expanded, with no more than the
// dictionary kept in memory; raises DclError at the first byte past `limit`, before `sink`
// gets it.
void explode(std::span<const std::uint8_t> stream, const std::function<void(std::span<const std::uint8_t>)>& sink,
             std::uint64_t limit = std::numeric_limits<std::uint64_t>::max());

}  // namespace compress
