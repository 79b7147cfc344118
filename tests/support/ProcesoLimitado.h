#pragma once
// Runs a piece of a test in a child process that meets a full disk or a folder it may not
// write, as a user meets them, and gives back the text that the piece returns (or "" when
// the child did not end normally).
#include <filesystem>
#include <functional>
#include <string>

namespace testing_support {

// No file that the child writes can grow (the disk is full).
std::string conDiscoLleno(const std::function<std::string()>& trabajo);
// `carpeta` can be read but not written: made read-only for the run, and a child of the
// administrator runs as an ordinary user, whom permissions bind.
std::string sinEscrituraEn(const std::filesystem::path& carpeta, const std::function<std::string()>& trabajo);

}  // namespace testing_support
