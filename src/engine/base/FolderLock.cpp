#include "engine/base/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Files.h"

namespace orvale {

FolderLock::FolderLock(const std::string& folder) {
    Files::CreateFolder(folder);
    // The folder itself and not a file in it, which a full or read-only disk could refuse.
    _handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (flock(_handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_handle);
        throw FolderInUse(folder + " is in use");
    }
}

FolderLock::~FolderLock() {
    if (_handle >= 0) close(_handle);
}

}  // namespace orvale
