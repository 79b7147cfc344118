#pragma once
// What every fuzz target needs: no message box shown, and a private folder for the files
// that a reader of files is given.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz_support {

// Every box is answered with its default, and nothing is written anywhere.
void quietDialogs();

// Writes the input to `name` in this process's own temporary folder and gives its path.
std::string fileWith(std::string_view name, const std::uint8_t* data, std::size_t size);

}  // namespace fuzz_support
