#pragma once
// The lock file beside a database that makes shared and exclusive opens exclude each other
// across processes: shared connections hold a shared flock on it, an exclusive connection an
// exclusive one. The file is removed by the last holder. It is opened and removed relative to
// its folder, which is opened with no link at any step of its path (as the engine opens the
// database beside it). In a folder that accounts share through its group, the file is the
// group's to open (SharedFolder), and one that another account made and this one may not write
// is held through a read-only descriptor.
#include <string>

namespace db {

class SidecarLock {
public:
    enum class Kind { Shared, Exclusive };

    // Takes the lock without waiting; false when another holder conflicts. Raises vb::Error
    // (with errno's meaning) when the lock file cannot be made or opened: a link on its path,
    // or anything but a plain file at its name.
    bool acquire(const std::string& databasePath, Kind kind);
    void release();
    bool held() const { return fd_ >= 0; }

    SidecarLock() = default;
    ~SidecarLock() { release(); }
    SidecarLock(const SidecarLock&) = delete;
    SidecarLock& operator=(const SidecarLock&) = delete;

    static std::string lockPathFor(const std::string& databasePath) { return databasePath + ".lck"; }

private:
    int fd_ = -1;
    int folder_ = -1;
    std::string name_;
};

}  // namespace db
