#pragma once
// The lock file beside a database that makes shared and exclusive opens exclude each other
// across processes: shared connections hold a shared flock on it, an exclusive connection an
// exclusive one. The file is removed by the last holder. In a folder that accounts share through
// its group, the file is the group's to open (SharedFolder), and one that another account made
// and this one may not write is held through a read-only descriptor.
#include <string>

namespace db {

class SidecarLock {
public:
    enum class Kind { Shared, Exclusive };

    // Takes the lock without waiting; false when another holder conflicts. Raises vb::Error
    // (with errno's meaning) when the lock file cannot be made.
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
    std::string path_;
};

}  // namespace db
