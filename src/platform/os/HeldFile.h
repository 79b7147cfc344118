#pragma once
// A file held by its owner for as long as the owner runs (workstation markers, reserved
// names): the owner keeps an exclusive lock on it; "is the owner still running" is "can the
// lock be taken".
#include <fcntl.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace os {

class OpenFolder;

class HeldFile {
public:
    // What an attempt to hold a file came to.
    enum class Outcome {
        Held,           // created or opened, and locked by this object
        HeldByAnother,  // locked by another holder, or someone else's file we may not open
        CannotOpen,     // the file cannot be made or looked at there (missing folder, no room,
                        // a folder that may not be searched...)
    };

    HeldFile() = default;  // holds nothing until tryHold
    // Holds the file as tryHold does; raises vb::Error 70 when another process holds it, and
    // the error of the failure, naming the path, when it cannot be opened.
    explicit HeldFile(const std::filesystem::path& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Creates the file owner-only when absent, or opens it, and takes the lock without
    // waiting, in one step; a link at the path is never followed. A file that could be held
    // is emptied. Whatever this object held before is released first.
    Outcome tryHoldOwnerOnly(const std::filesystem::path& path);
    // Holds a file that the accounts sharing its folder take over from one another once its
    // holder has gone (workstation markers): created 0666 less the umask with the folder's
    // group rights (SharedFolder), or opened, read-only where it may not be written (a lock
    // needs no write access), and locked without waiting, in one step; a link at the path is
    // never followed, and the file is not emptied. Whatever this object held before is
    // released first.
    Outcome tryHold(const std::filesystem::path& path);
    // The same for the file `name` of the folder held open: made, locked, checked and removed
    // there, whatever happens meanwhile to the folder's own name.
    Outcome tryHold(const OpenFolder& folder, std::string_view name);
    // The errno of the last hold that came to CannotOpen.
    int openError() const { return openError_; }

    bool held() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }
    void release();
    // Removes the file, while still holding it, where the name still stands for it, then
    // releases it: a taker that opened it meanwhile finds the name gone and makes a new file,
    // so that no two holders ever have one name.
    void removeAndRelease();

private:
    Outcome openFailed(int folder, const std::string& name);
    std::optional<Outcome> lockOpened(int fd, int folder, const std::string& name, const std::filesystem::path& shown,
                                      bool empty);

    std::filesystem::path path_;  // for messages
    int fd_ = -1;
    int folder_ = AT_FDCWD;       // the folder the name is in: a descriptor of its own, or the current folder
    std::string name_;
    int openError_ = 0;
};

// Whether some process holds the file (its lock cannot be taken now), opened as openName opens
// it. Something that stands at the name but cannot be opened, or is not a plain file (a FIFO, a
// link openName refuses), counts as held: nothing shows it is free. Never waits.
bool isHeld(const std::filesystem::path& path);
// Removes the file unless it is held; false when held, not a plain file or not removable (an
// absent file counts as removed).
bool removeIfNotHeld(const std::filesystem::path& path);
// The same for the file `name` of the folder held open.
bool removeIfNotHeld(const OpenFolder& folder, std::string_view name);

}  // namespace os
