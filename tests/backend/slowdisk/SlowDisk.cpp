// A disk that takes long to sync, put under a server by the tests of what waits for it: loaded before the C library
// (LD_PRELOAD), each fsync and fdatasync of the process first waits as many milliseconds as the file that
// ORVALE_SLOW_SYNC_FILE names says at that moment (none while it says nothing), or fails as a failing disk does
// (EIO) while it says "fail".

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

/// Whether the sync is to go on to the disk.
bool Wait() {
    const char* path = std::getenv("ORVALE_SLOW_SYNC_FILE");
    const int fd = path ? open(path, O_RDONLY | O_CLOEXEC) : -1;
    if (fd < 0) return true;
    char text[16] = {};
    const ssize_t got = read(fd, text, sizeof text - 1);
    close(fd);
    if (got > 0 && std::strncmp(text, "fail", 4) == 0) {
        errno = EIO;
        return false;
    }
    if (got > 0) usleep(static_cast<useconds_t>(std::atoi(text)) * 1000);
    return true;
}

using Sync = int (*)(int);

Sync Next(const char* name) { return reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name)); }

}  // namespace

extern "C" int fsync(int fd) {
    static const Sync next = Next("fsync");
    return Wait() ? next(fd) : -1;
}

extern "C" int fdatasync(int fd) {
    static const Sync next = Next("fdatasync");
    return Wait() ? next(fd) : -1;
}
