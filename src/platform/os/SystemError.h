#pragma once
// The runtime's file error for a failed system call.
#include <filesystem>
#include <string>

namespace vb {
class Error;
}

namespace os {

// The runtime error number for an errno value: 53 absent file, 76 absent folder, 61 disk
// full, 70 permission, 75 any other access failure.
long errorNumberOf(int errnoValue, bool pathIsFolder = false);
// Raises vb::Error with that number and the runtime's text.
[[noreturn]] void raiseSystemError(int errnoValue, bool pathIsFolder = false);
// The same with the file or folder named after the runtime's text ("Disco lleno: /tmp/x").
[[noreturn]] void raiseSystemErrorAt(int errnoValue, const std::filesystem::path& where, bool pathIsFolder = false);
// The error's description, with `where` named after the runtime's text when a full disk or a
// failed device came without the place ("Disco lleno" becomes "Disco lleno: /tmp/x").
std::string descriptionAt(const vb::Error& error, const std::filesystem::path& where);

}  // namespace os
