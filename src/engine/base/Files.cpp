/*
 * Uses POSIX descriptors to read and write and std::filesystem for most of the rest, turning
 * failures into return values. An open that fails is not checked at once: the handle stays
 * negative, and the read, write or sync that follows reports it. The reason travels in errno, so
 * nothing may disturb it before Fail reads it or WriteQuietly copies it.
 */
#include "engine/base/Files.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace orvale::Files {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : _handle(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (_handle >= 0) {
            close(_handle);
        }
    }

    std::optional<std::string> ReadAll() const {
        std::string bytes;
        char chunk[1 << 16];
        // Zero means the end of the file. An interrupted read gives -1, which adds no bytes and
        // goes round again.
        for (ssize_t count; (count = read(_handle, chunk, sizeof chunk)) != 0;) {
            if (count < 0 && errno != EINTR) {
                return std::nullopt;
            }
            bytes.append(chunk, std::max<ssize_t>(count, 0));
        }
        return bytes;
    }

    bool WriteAll(std::string_view bytes) const {
        while (_handle >= 0 && !bytes.empty()) {
            const ssize_t count = write(_handle, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) {
                return false;
            }
            bytes.remove_prefix(std::max<ssize_t>(count, 0));
        }
        // With no bytes to write the loop never runs, so the handle tells whether the open worked.
        return _handle >= 0;
    }

    bool Sync() const { return fsync(_handle) == 0; }

private:
    int _handle;
};

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path(); }

bool Fail(const std::string& path) {
    Log::Error("Cannot write " + path + ": " + std::generic_category().message(errno));
    return false;
}

}  // namespace

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

int64_t Size(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? 0 : static_cast<int64_t>(size);
}

std::optional<std::string> Read(const std::string& path) { return Descriptor(path, O_RDONLY).ReadAll(); }

int WriteQuietly(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(FolderOf(path), ignored);
    const std::string temporary = path + ".tmp";
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // The order matters: the bytes are synced under a temporary name first, so that the rename
    // puts a complete file in place. Both names share a folder because rename cannot cross file
    // systems.
    if (!file.WriteAll(bytes) || !file.Sync() || rename(temporary.c_str(), path.c_str()) != 0) {
        // unlink may change errno, so it is copied first.
        const int error = errno;
        unlink(temporary.c_str());
        return error != 0 ? error : EIO;
    }
    // Syncing the folder makes the rename itself durable; a failure here is not reported.
    Descriptor(FolderOf(path), O_RDONLY | O_DIRECTORY).Sync();
    return 0;
}

bool Report(const std::string& path, int error) {
    if (error == 0) return true;
    errno = error;
    return Fail(path);
}

bool Write(const std::string& path, std::string_view bytes) { return Report(path, WriteQuietly(path, bytes)); }

bool Append(const std::string& path, std::string_view bytes) {
    CreateFolder(FolderOf(path));
    // The descriptor lives to the end of the statement, so Fail reads errno before close can
    // change it.
    return Descriptor(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes) || Fail(path);
}

bool Rename(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str()) == 0 || Fail(to);
}

bool Remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the walk and keeps the names found so far; a missing folder gives an empty
    // list.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace orvale::Files
