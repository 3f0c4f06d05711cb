#pragma once

#include <stdexcept>
#include <string>

namespace orvale {

class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Claims a folder for as long as it lives. The system lets go when the process dies, so a crash leaves no stale lock.
class FolderLock {
public:
    /// Throws FolderInUse when it is claimed already, after waiting a moment for an owner that is going away. A folder
    /// that cannot be locked at all is used without a lock.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _handle;
};

}  // namespace orvale
