// DCL streams: any bytes exploded; and any bytes imploded in each mode and dictionary size
// explode back to themselves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/compress/Dcl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    try {
        (void)compress::explode(input);
    } catch (const compress::DclError&) {
        // A damaged stream is refused; anything else escapes as a finding.
    }
    for (const compress::DclMode mode : {compress::DclMode::Binary, compress::DclMode::Ascii}) {
        for (const int dictionary : {1024, 2048, 4096}) {
            const std::vector<std::uint8_t> packed = compress::implode(input, mode, dictionary);
            if (compress::explode(packed) != std::vector<std::uint8_t>(input.begin(), input.end())) std::abort();
        }
    }
    return 0;
}
