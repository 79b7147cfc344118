#pragma once
// A file held by its owner for as long as the owner runs (workstation markers, reserved
// names): the owner keeps an exclusive lock on it; "is the owner still running" is "can the
// lock be taken".
#include <filesystem>

namespace os {

class HeldFile {
public:
    // What an attempt to hold a file came to.
    enum class Outcome {
        Held,           // created or opened, and locked by this object
        HeldByAnother,  // locked by another holder, or someone else's file we may not open
        CannotOpen,     // the file cannot be made there at all (missing folder, no room...)
    };

    HeldFile() = default;  // holds nothing until tryHold
    // Creates the file if needed and takes the lock; raises vb::Error 70 when another
    // process holds it.
    explicit HeldFile(const std::filesystem::path& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Creates the file owner-only when absent, or opens it, and takes the lock without
    // waiting, in one step; a link at the path is never followed. A file that could be held
    // is emptied. Whatever this object held before is released first.
    Outcome tryHoldOwnerOnly(const std::filesystem::path& path);

    bool held() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }
    void release();

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

// Whether some process holds the file (its lock cannot be taken now). A file that exists
// but cannot be opened counts as held: nothing shows it is free.
bool isHeld(const std::filesystem::path& path);
// Removes the file unless it is held; false when held or not removable (an absent file
// counts as removed).
bool removeIfNotHeld(const std::filesystem::path& path);

}  // namespace os
