#include "engine/qt/CompiledTemplates.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>
#include <atomic>
#include <cstring>
#include <fstream>
#include <set>

#include "engine/base/Paths.h"

namespace orvale::CompiledTemplates {
namespace fs = std::filesystem;
namespace {

/// A compiled file begins with "qv4cdata", gives the time stamp of its template at byte 16 and its whole length at
/// byte 24.
constexpr size_t StampAt = 16;
constexpr size_t LengthAt = 24;
constexpr char Magic[] = "qv4cdata";
const std::string ShippedSuffix = ".qmlc";
/// In the player's folder: the build's folder as the last start took from it.
constexpr char SeededNote[] = "seeded";
/// In the player's folder: the build's folder as the start that last judged the forms found it. The forms that Qt
/// compiles before the seeding has begun are of that build's templates.
constexpr char BuildNote[] = "build";
std::atomic<bool> anew = false;

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Writes a copy beside the target and puts it in its place, so that no reader, and no full disk, leaves half a file
/// under the target's name.
bool CopyInto(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    // Of this thread: the template library takes forms on the engine's threads beside the seeding's own.
    const fs::path part = to.string() + ".part" + std::to_string(gettid());
    if (!fs::copy_file(from, part, fs::copy_options::overwrite_existing, error) ||
        (fs::rename(part, to, error), error)) {
        fs::remove(part, error);
        return false;
    }
    return true;
}

fs::path ShippedPath(const fs::path& shipped, const std::string& stem) { return shipped / (stem + ShippedSuffix); }

/// The build's folder as a start finds it: its time stamp, which every form that the build puts there or takes out
/// moves, and how many templates there are. Empty when it is missing.
std::string ShippedStamp(const fs::path& shipped, size_t templates) {
    struct stat folder{};
    if (stat(shipped.c_str(), &folder) != 0) return {};
    return std::to_string(folder.st_mtim.tv_sec) + "." + std::to_string(folder.st_mtim.tv_nsec) + " " +
           std::to_string(templates);
}

/// As CopyInto, of `bytes`.
bool WriteInto(const fs::path& to, const std::string& bytes) {
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    const fs::path part = to.string() + ".part" + std::to_string(gettid());
    {
        std::ofstream file(part, std::ios::binary);
        if (!(file << bytes) || !file.flush()) {
            file.close();
            fs::remove(part, error);
            return false;
        }
    }
    fs::rename(part, to, error);
    if (error) fs::remove(part, error);
    return !error;
}

}  // namespace

void CompileAllAnew() { anew = true; }

bool CompilingAllAnew() { return anew; }

fs::path UserFolder() {
    const QByteArray chosen = qgetenv("QML_DISK_CACHE_PATH");
    return (chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/qmlcache"
                             : QString::fromLocal8Bit(chosen))
        .toStdString();
}

fs::path ShippedFolder() { return Paths::BuiltContent("qmlc"); }

std::string UserName(const QString& path) {
    // As Qt names it: the SHA-1 of the path, and the file's suffixes with a "c".
    const QString suffix = QFileInfo(path + 'c').completeSuffix();
    return QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().toStdString() + "." +
           suffix.toStdString();
}

namespace {

/// What a compiled file's first bytes say, in one look at the disk: whether it is in the form above, and its time stamp
/// when it is also whole (-1 when it is not).
struct Head {
    bool ours = false;
    qint64 stamp = -1;
};

Head ReadHead(const fs::path& compiled) {
    const int fd = open(compiled.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    char head[LengthAt + 4];
    const ssize_t read = pread(fd, head, sizeof head, 0);
    struct stat file{};
    const bool ours =
        read >= static_cast<ssize_t>(std::strlen(Magic)) && std::memcmp(head, Magic, std::strlen(Magic)) == 0;
    const bool whole = ours && read == sizeof head && fstat(fd, &file) == 0 &&
                       file.st_size >= qFromLittleEndian<quint32>(head + LengthAt);
    close(fd);
    return {ours, whole ? qFromLittleEndian<qint64>(head + StampAt) : -1};
}

}  // namespace

qint64 StampOf(const fs::path& compiled) { return ReadHead(compiled).stamp; }

qint64 ModifiedMs(const fs::path& file) {
    struct stat status{};
    if (stat(file.c_str(), &status) != 0) return -2;
    return static_cast<qint64>(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000;
}

int RemoveCutShort(const fs::path& folder, std::map<std::string, qint64>* whole) {
    std::error_code error;
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string path = entry.path().string();
        if (!path.ends_with(".qmlc") && !path.ends_with(".jsc")) continue;
        // A file in any other form is Qt's to judge. One look at each: the player's folder holds every template's form.
        const Head head = ReadHead(path);
        if (head.ours && head.stamp < 0) removed += unlink(path.c_str()) == 0;
        else if (head.ours && whole) whole->emplace(entry.path().filename().string(), head.stamp);
    }
    // What the build made of those is taken again at this start.
    if (removed > 0) fs::remove(folder / SeededNote, error);
    return removed;
}

int ForgetAnotherBuild(const fs::path& user, const fs::path& shipped, size_t templates) {
    const std::string stamp = ShippedStamp(shipped, templates);
    if (stamp.empty() || Read(user / BuildNote) == stamp) return 0;
    // A folder seeded before the build was noted on its own.
    if (Read(user / SeededNote) == stamp) return WriteInto(user / BuildNote, stamp), 0;
    std::error_code error;
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(user, error)) {
        const std::string path = entry.path().string();
        if (path.ends_with(".qmlc") || path.ends_with(".jsc")) removed += unlink(path.c_str()) == 0;
    }
    fs::remove(user / SeededNote, error);
    // What Qt compiles from here on is of this build, and is kept by the next start even if the seeding has not run.
    WriteInto(user / BuildNote, stamp);
    return removed;
}

bool Seeded(const fs::path& shipped, const fs::path& user, size_t templates) {
    const std::string stamp = ShippedStamp(shipped, templates);
    return stamp.empty() || Read(user / SeededNote) == stamp;
}

Taken SeedOne(const std::string& stem, const QString& path, const fs::path& shipped, const fs::path& user) {
    const fs::path compiled = ShippedPath(shipped, stem);
    const qint64 now = ModifiedMs(path.toStdString());
    if (StampOf(compiled) != now) return Taken::Nothing;
    const fs::path kept = user / UserName(path);
    if (StampOf(kept) == now) return Taken::Nothing;
    return CopyInto(compiled, kept) ? Taken::Copied : Taken::Failed;
}

int Seed(const Templates& templates, const fs::path& shipped, const fs::path& user) {
    // Looking at every template's two forms took three thousand calls on the disk at each start, beside the title's
    // first frame, though after the first start of a build there is nothing left to take.
    const std::string stamp = ShippedStamp(shipped, templates.size());
    const fs::path note = user / SeededNote;
    if (!stamp.empty() && Read(note) == stamp) return 0;
    int seeded = 0;
    bool whole = true;
    for (const auto& [stem, path] : templates) {
        const Taken taken = SeedOne(stem, path, shipped, user);
        seeded += taken == Taken::Copied;
        whole = whole && taken != Taken::Failed;
    }
    // A copy that failed, as on a full disk, is tried again at the next start.
    if (whole && !stamp.empty()) WriteInto(note, stamp);
    return seeded;
}

int Ship(const Templates& templates, const fs::path& user, const fs::path& shipped) {
    std::error_code error;
    fs::create_directories(shipped, error);
    std::set<std::string> held;
    for (const auto& [stem, path] : templates) {
        const fs::path compiled = user / UserName(path), target = ShippedPath(shipped, stem);
        if (StampOf(compiled) != ModifiedMs(path.toStdString())) continue;
        if (Read(compiled) == Read(target) || CopyInto(compiled, target)) held.insert(target.filename().string());
    }
    for (const auto& entry : fs::directory_iterator(shipped, error)) {
        const std::string name = entry.path().filename().string();
        if (!held.contains(name)) fs::remove(entry.path(), error);
    }
    return static_cast<int>(held.size());
}

}  // namespace orvale::CompiledTemplates
