#pragma once
// What every fuzz target needs: no message box shown, a private folder for the files that a
// reader of files is given, and nothing written outside that folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz_support {

// This process's own folder, removed when the process ends (also after a sanitizer report).
const std::filesystem::path& folder();

// Points the temporary folder, the shared-settings folder, the user's configuration and the
// print output into folder(), keeps printing off real printers and file transfers off the
// network. Call it before anything else runs; calling it again does nothing.
void isolate();

// Every box is answered with its default, and nothing is written anywhere.
void quietDialogs();

// The offscreen Qt application of the targets that build windows.
void qtApplication();
// The offscreen Qt application of the targets that draw and show no window (what shows a
// window when it can, such as the progress of a file transfer, then shows none).
void guiApplication();

// Writes the input to `name` in folder() and gives its path.
std::string fileWith(std::string_view name, const std::uint8_t* data, std::size_t size);

// Copies a file whole over what stands at `to`. Unlike std::filesystem::copy_file, it makes a
// read or write again that the fuzzer's timer signal interrupts.
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);

// The folder `name` in folder(), emptied (created when missing).
std::filesystem::path emptyFolder(std::string_view name);

// The input as a text of bytes.
inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The sum of the bytes, for choices that follow the input and favour no length (libFuzzer
// makes many inputs of the longest length it allows).
unsigned byteSum(std::string_view bytes);

}  // namespace fuzz_support
