/*
 * Defines opendir and fdopendir for this program, so that calls bound to them pass through one
 * check before the system's function runs. The check compares the resolved folder with the watched
 * one, counts the listing and runs the action set for it. The action is taken out of the shared
 * state while it runs, so a listing begun inside it is counted but does not start it again.
 */
#include "FolderListings.h"

#include <dirent.h>
#include <dlfcn.h>

#include <string>
#include <system_error>

namespace interposed {

FolderListings& folderListings() {
    static FolderListings listings;
    return listings;
}

}  // namespace interposed

namespace {

namespace fs = std::filesystem;

void listing(const fs::path& folder) {
    auto& watched = interposed::folderListings();
    std::error_code error;
    if (watched.folder.empty() || fs::canonical(folder, error) != watched.folder) return;
    ++watched.count;
    if (watched.before) {
        const auto action = std::move(watched.before);  // the action lists nothing of its own
        action(watched.count);
        watched.before = action;
    }
}

}  // namespace

extern "C" DIR* fdopendir(int fd) noexcept {
    static const auto call = reinterpret_cast<DIR* (*)(int)>(::dlsym(RTLD_NEXT, "fdopendir"));
    // A descriptor carries no name, but its entry under /proc/self/fd is a link that canonical
    // resolves to the open folder.
    listing("/proc/self/fd/" + std::to_string(fd));
    return call(fd);
}

extern "C" DIR* opendir(const char* name) noexcept {
    static const auto call = reinterpret_cast<DIR* (*)(const char*)>(::dlsym(RTLD_NEXT, "opendir"));
    listing(name);
    return call(name);
}
