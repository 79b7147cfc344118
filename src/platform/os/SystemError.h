#pragma once
// The runtime's file error for a failed system call.
#include <filesystem>
#include <string>

#include "platform/vb/Error.h"

namespace os {

// The runtime error raised for a failed system call, with the call's errno.
class SystemFailure : public vb::Error {
public:
    SystemFailure(long number, std::string description, int errnoValue)
        : vb::Error(number, std::move(description)), errno_(errnoValue) {}
    int errnoValue() const noexcept { return errno_; }

private:
    int errno_;
};

// The runtime error number for an errno value: 53 absent file, 76 absent folder, 61 disk
// full, 70 permission, 75 any other access failure.
long errorNumberOf(int errnoValue, bool pathIsFolder = false);
// The text that tells a link the program did not follow, naming it and why: the folder on its
// way that another account owns or may write ("No se sigue el vínculo '<link>': la carpeta
// '<folder>' la pueden escribir otras cuentas"). The one text of a refused link.
std::string linkNotFollowedText(const std::filesystem::path& link);
// The runtime's text for errnoValue at `where`: the text of its number followed by the path
// ("Disco lleno: /tmp/x"), or for ELOOP the link not followed at `where` (linkNotFollowedText).
// The one way a system error is told with its path.
std::string systemErrorText(int errnoValue, const std::filesystem::path& where, bool pathIsFolder = false);
// Raises SystemFailure with that number and the runtime's text.
[[noreturn]] void raiseSystemError(int errnoValue, bool pathIsFolder = false);
// The same told with its path by systemErrorText.
[[noreturn]] void raiseSystemErrorAt(int errnoValue, const std::filesystem::path& where, bool pathIsFolder = false);

}  // namespace os
