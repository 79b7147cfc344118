#include "platform/os/TempFiles.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/os/Paths.h"
#include "platform/os/SystemError.h"

namespace os {

namespace {

// A name part that cannot leave the folder.
std::string safeNamePart(std::string_view text) {
    std::string part(text);
    std::replace(part.begin(), part.end(), '/', '_');
    std::replace(part.begin(), part.end(), '\\', '_');
    return part;
}

}  // namespace

std::filesystem::path createUniqueFile(std::string_view prefix, std::string_view extension,
                                       const std::filesystem::path& folder) {
    const std::filesystem::path where = folder.empty() ? userTempFolder() : folder;
    const std::string suffix = safeNamePart(extension);
    std::string pattern = (where / (safeNamePart(prefix) + "XXXXXX" + suffix)).string();
    // mkstemps creates the file with mode 0600.
    const int fd = ::mkostemps(pattern.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (fd < 0) raiseSystemError(errno, true);
    ::close(fd);
    return pattern;
}

std::filesystem::path createUniqueFolder(std::string_view prefix) {
    std::string pattern = (userTempFolder() / (safeNamePart(prefix) + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) raiseSystemError(errno, true);  // mode 0700
    return pattern;
}

}  // namespace os
