#include "engine/base/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/base/Files.h"

namespace orvale {
namespace {

/// A copy killed a moment ago still holds the lock while the system takes it down (about 50 ms, longer on a busy
/// machine). A start waits this long for it before it calls the folder taken.
constexpr auto OwnerLeaving = std::chrono::milliseconds(1500);
constexpr auto Retry = std::chrono::milliseconds(20);

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    Files::CreateFolder(folder);
    // The folder itself and not a file in it, which a full or read-only disk could refuse.
    _handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const auto giveUp = std::chrono::steady_clock::now() + OwnerLeaving;
    while (flock(_handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            close(_handle);
            throw FolderInUse(folder + " is in use");
        }
        std::this_thread::sleep_for(Retry);
    }
}

FolderLock::~FolderLock() {
    if (_handle >= 0) close(_handle);
}

}  // namespace orvale
