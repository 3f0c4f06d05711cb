#include "backend/Database.h"

#include <QCoreApplication>
#include <QObject>
#include <QScopeGuard>
#include <QString>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "backend/Api.h"
#include "engine/core/Log.h"

namespace orvale::backend {
namespace {

constexpr int BusyTimeoutMs = 2000;
/// The log's pages that are folded back into the file at once, as SQLite does by itself (4 MB of 4 kB pages).
constexpr int CheckpointPages = 1000;
/// The folds made beside the commits before the committing thread lets the log start again from its beginning: each
/// start costs it three syncs (the last commits' fold, the file's, the log's new header), which a log of 16 MB keeps
/// rare. The log's file keeps the size it grew to, on a disk that may be small: it starts again at every fold once it
/// holds more than a part of the room that is left on the disk.
constexpr int FoldsBeforeStart = 4;
constexpr int RoomPerLogByte = 8;
/// How long the commits stand still before the rest of the log is folded back; and what is left of the log's file
/// once it starts again from its beginning (as much as a fold is due at).
constexpr int IdleFoldMs = 1'000;
constexpr int JournalSizeLimit = CheckpointPages * 4096;

ApiError DiskFull() { return ApiError(Code::Unavailable, "The server's disk is full"); }
ApiError DiskReadOnly() { return ApiError(Code::Unavailable, "The server's disk is read-only"); }

void Bind(SQLite::Statement& statement, Database::Values values) {
    int index = 0;
    for (const Json& value : values) {
        ++index;
        switch (value.GetType()) {
            case Json::Type::Null: statement.bind(index); break;
            case Json::Type::Bool: statement.bind(index, value.AsBool()); break;
            case Json::Type::Integer: statement.bind(index, value.AsLong()); break;
            case Json::Type::Real: statement.bind(index, value.AsDouble()); break;
            case Json::Type::String: statement.bind(index, value.AsString()); break;
            default: statement.bind(index, value.Dump());
        }
    }
}

Json ValueOf(const SQLite::Column& column) {
    if (column.isNull()) return {};
    if (column.isInteger()) return column.getInt64();
    if (column.isFloat()) return column.getDouble();
    return column.getString();
}

/// Whether the file at `path` can no longer be written: immutable, append-only, or on a read-only disk. It is looked
/// at by its name, never through a descriptor: closing any descriptor of a file drops every lock that the process
/// holds on it, SQLite's own included, and a process that sees no lock on the index takes itself for the first and
/// builds the index again under the others.
bool Unwritable(const std::string& path) {
    struct statx file{};
    if (statx(AT_FDCWD, path.c_str(), 0, 0, &file) != 0) return false;
    const uint64_t flags = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    if (file.stx_attributes_mask & file.stx_attributes & flags) return true;
    struct statvfs disk{};
    return statvfs(path.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY);
}

/// Whether the shared index beside the file at `path`, or the disk that holds it, can no longer be written.
bool IndexUnwritable(const std::string& path) { return Unwritable(path + "-shm"); }

/// The server's files as SQLite's own, but for the shared index. SQLite maps the index into memory and writes it
/// there; a page of it written once the file turned immutable, or its disk read-only, ends the process (SIGBUS).
/// SQLite writes the index only under an exclusive lock of it, and a fold writes it once more after it synced the
/// file: each of these looks at the index first, and one that can no longer be written is refused as a read-only
/// disk, which every caller handles. The look comes right before the write, as near as a file's flags can be seen.
struct GuardedFile {
    sqlite3_file base;
    /// The file that it stands for; and of the main file, its path (none for the others).
    sqlite3_file* real;
    std::string* path;
    /// Whether it is a log; and whether the last write to it was a new log's header on a file that was empty.
    bool log;
    bool headerOnEmpty;
};

/// The size of a log's header, which SQLite writes on its own at the log's beginning, before the first commit.
constexpr int LogHeaderBytes = 32;

sqlite3_vfs* RealFiles() {
    static sqlite3_vfs* const real = sqlite3_vfs_find(nullptr);
    return real;
}

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<GuardedFile*>(file)->real; }

int GuardedClose(sqlite3_file* file) {
    auto* guarded = reinterpret_cast<GuardedFile*>(file);
    const int done = guarded->real->pMethods ? guarded->real->pMethods->xClose(guarded->real) : SQLITE_OK;
    delete guarded->path;
    guarded->path = nullptr;
    return done;
}
int GuardedRead(sqlite3_file* f, void* to, int n, sqlite3_int64 at) {
    return Real(f)->pMethods->xRead(Real(f), to, n, at);
}
int GuardedWrite(sqlite3_file* f, const void* from, int n, sqlite3_int64 at) {
    auto* guarded = reinterpret_cast<GuardedFile*>(f);
    if (guarded->log) {
        sqlite3_int64 size = -1;
        guarded->headerOnEmpty =
            at == 0 && n == LogHeaderBytes && Real(f)->pMethods->xFileSize(Real(f), &size) == SQLITE_OK && size == 0;
    }
    return Real(f)->pMethods->xWrite(Real(f), from, n, at);
}
/// A log cut down to nothing is synced so at once: it holds no page of its earlier commits on the disk that a new
/// header could make stand again after a power cut. (The fold that cuts it runs on a thread of its own.)
int GuardedTruncate(sqlite3_file* f, sqlite3_int64 size) {
    const int done = Real(f)->pMethods->xTruncate(Real(f), size);
    if (done != SQLITE_OK || size != 0 || !reinterpret_cast<GuardedFile*>(f)->log) return done;
    return Real(f)->pMethods->xSync(Real(f), SQLITE_SYNC_NORMAL);
}
int GuardedSync(sqlite3_file* f, int flags) {
    // SQLite syncs a log's new header before the commits that follow it, so that no page of the earlier log that
    // is still on the disk could be read as one of the new log's after a power cut. A log that was empty on the disk
    // has none: its header goes to the disk with the first sync of its commits, which the commits wait for. The
    // committing thread does not wait for that sync of the header alone.
    if (auto* guarded = reinterpret_cast<GuardedFile*>(f); guarded->log && std::exchange(guarded->headerOnEmpty, false))
        return SQLITE_OK;
    const int done = Real(f)->pMethods->xSync(Real(f), flags);
    // A fold that synced the main file next writes in the index how far it got.
    auto* guarded = reinterpret_cast<GuardedFile*>(f);
    if (done == SQLITE_OK && guarded->path && IndexUnwritable(*guarded->path)) return SQLITE_READONLY;
    return done;
}
int GuardedFileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int GuardedLock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int GuardedUnlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int GuardedCheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int GuardedFileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int GuardedSectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int GuardedDeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
/// A descriptor of the index at `path` that can write it, or -1. It is kept open for as long as the process runs:
/// one closed would drop SQLite's locks of the index with it. One that stands for a file no longer at that path is
/// let go of: SQLite holds no lock of a file that it no longer has by its name.
int IndexForRoom(const std::string& path) {
    static std::mutex guard;
    static std::unordered_map<std::string, int> held;
    const auto stale = [](const std::string& name, int fd) {
        struct stat named{}, kept{};
        return stat(name.c_str(), &named) != 0 || fstat(fd, &kept) != 0 || kept.st_ino != named.st_ino ||
               kept.st_dev != named.st_dev;
    };
    const std::scoped_lock lock(guard);
    if (const auto found = held.find(path); found != held.end() && !stale(path, found->second)) return found->second;
    // A new one is opened: those of files gone from their names go first, so that they do not gather.
    std::erase_if(held, [&](const auto& entry) {
        if (!stale(entry.first, entry.second)) return false;
        close(entry.second);
        return true;
    });
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) held.emplace(path, fd);
    return fd;
}

int GuardedShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** at) {
    const int done = Real(f)->pMethods->xShmMap(Real(f), region, size, extend, at);
    auto* guarded = reinterpret_cast<GuardedFile*>(f);
    if (done != SQLITE_OK || !*at || !guarded->path) return done;
    // SQLite grows the index by a byte at the end of each page of memory, which leaves the rest of the page
    // unallocated on a disk of smaller blocks; a write in the map that needs a block of a full disk ends the process
    // (SIGBUS). The region's blocks are taken now, and a disk without them refuses the call as full.
    const int fd = IndexForRoom(*guarded->path + "-shm");
    if (fd >= 0 && fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(region) * size, size) != 0 &&
        (errno == ENOSPC || errno == EDQUOT)) {
        *at = nullptr;
        return SQLITE_FULL;
    }
    return done;
}
/// The index's locks, as SQLite numbers them: the writer's, the fold's and the recovery's, and then one for each of
/// the marks of how far a reader reads.
constexpr int FirstReadMarkLock = 4;

int GuardedShmLock(sqlite3_file* f, int offset, int n, int flags) {
    auto* guarded = reinterpret_cast<GuardedFile*>(f);
    if ((flags & SQLITE_SHM_LOCK) && (flags & SQLITE_SHM_EXCLUSIVE) && guarded->path &&
        IndexUnwritable(*guarded->path)) {
        // A reader that would set a mark of its own finds the marks taken, as when other readers hold them all: it
        // reads under a mark that stands, which writes nothing, and sees every commit all the same. What writes or
        // folds is refused as a read-only disk.
        return offset >= FirstReadMarkLock ? SQLITE_BUSY : SQLITE_READONLY;
    }
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void GuardedShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int GuardedShmUnmap(sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); }
int GuardedFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** to) {
    return Real(f)->pMethods->xFetch(Real(f), at, n, to);
}
int GuardedUnfetch(sqlite3_file* f, sqlite3_int64 at, void* from) {
    return Real(f)->pMethods->xUnfetch(Real(f), at, from);
}

constexpr sqlite3_io_methods GuardedMethods = {
    3,
    GuardedClose,
    GuardedRead,
    GuardedWrite,
    GuardedTruncate,
    GuardedSync,
    GuardedFileSize,
    GuardedLock,
    GuardedUnlock,
    GuardedCheckReservedLock,
    GuardedFileControl,
    GuardedSectorSize,
    GuardedDeviceCharacteristics,
    GuardedShmMap,
    GuardedShmLock,
    GuardedShmBarrier,
    GuardedShmUnmap,
    GuardedFetch,
    GuardedUnfetch,
};

int GuardedOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* guarded = reinterpret_cast<GuardedFile*>(file);
    guarded->real = reinterpret_cast<sqlite3_file*>(guarded + 1);
    guarded->path = nullptr;
    guarded->log = (flags & SQLITE_OPEN_WAL) != 0;
    guarded->headerOnEmpty = false;
    guarded->base.pMethods = nullptr;
    sqlite3_vfs* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
    const int done = real->xOpen(real, name, guarded->real, flags, outFlags);
    if (done != SQLITE_OK) {
        // SQLite closes a file that failed to open only through the methods that it was given.
        if (guarded->real->pMethods) {
            guarded->base.pMethods = &GuardedMethods;
        }
        return done;
    }
    // Files without calls for the shared index are none of the server's: they are not opened through these.
    if (guarded->real->pMethods->iVersion < 3) {
        guarded->real->pMethods->xClose(guarded->real);
        return SQLITE_CANTOPEN;
    }
    if ((flags & SQLITE_OPEN_MAIN_DB) && name) guarded->path = new std::string(name);
    guarded->base.pMethods = &GuardedMethods;
    return SQLITE_OK;
}

/// The name that the server's connections open their files by.
const char* GuardedFiles() {
    static const char* const name = [] {
        static sqlite3_vfs guarded = *RealFiles();
        guarded.iVersion = std::min(guarded.iVersion, 3);
        guarded.szOsFile = static_cast<int>(sizeof(GuardedFile)) + RealFiles()->szOsFile;
        guarded.pNext = nullptr;
        guarded.zName = "orvale-guarded";
        guarded.pAppData = RealFiles();
        guarded.xOpen = GuardedOpen;
        sqlite3_vfs_register(&guarded, 0);
        return guarded.zName;
    }();
    return name;
}

}  // namespace

Database::Database(const std::string& path)
    : _path(path),
      _connection(std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMs,
                                                     GuardedFiles())) {
    // Every commit reaches the disk before the request is answered: what the server acknowledged, a present or a
    // purchase, outlasts a power cut. (NORMAL would sync only at checkpoints, and a power cut could take the last
    // acknowledged transactions with it.)
    Define("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    // A log that starts again from its beginning is cut down to this: it grows as far as a crowd's writes take it
    // between two starts, and would keep that size on the disk for good.
    _connection->exec("PRAGMA journal_size_limit = " + std::to_string(JournalSizeLimit));
    sqlite3_wal_hook(_connection->getHandle(), &Database::Logged, this);
    // The first read makes the index.
    _connection->execAndGet("PRAGMA data_version");
    _opened = true;
}

Database::Database(const std::string& path, Reader)
    : _path(path),
      _reader(true),
      _connection(std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE, BusyTimeoutMs, GuardedFiles())) {
    // The writer's connection set the file's log; this one never writes, even by mistake.
    _connection->exec("PRAGMA query_only = ON");
    _opened = true;
}

/// Syncs the log of a file to the disk on a thread of its own, for every commit made since its last sync, and folds
/// the log back into the file on another, so that the thread that commits waits for neither.
///
/// The log is synced through a descriptor of its own on the same file that SQLite writes: a sync covers every page
/// of that file, whoever wrote it. SQLite keeps its log while any connection to the file is open, and restarts it
/// from its beginning in the same file; should the name come to stand for another file, it is opened again. A log
/// that is new to the folder has its name synced too, as SQLite's own first sync of it would.
class LogSync final : public QObject {
public:
    LogSync(const std::string& path, Database::Told told) : _path(path), _told(std::move(told)) {
        _syncer = std::thread([this] { Sync(); });
        _folder = std::thread([this] { Fold(); });
    }
    ~LogSync() override {
        {
            const std::scoped_lock lock(_guard);
            _stopping = true;
        }
        _wake.notify_all();
        // The syncer syncs what was committed before it ends.
        _syncer.join();
        _folder.join();
        if (_log >= 0) close(_log);
    }
    LogSync(const LogSync&) = delete;
    LogSync& operator=(const LogSync&) = delete;

    /// On the committing thread: `commits` are in the log, and whether it has grown enough to be folded back.
    void Committed(uint64_t commits, bool fold) {
        {
            const std::scoped_lock lock(_guard);
            _committed = commits;
            _foldDue |= fold;
        }
        _wake.notify_all();
    }

    /// On the committing thread, which writes nothing until `resumed` is told (on that thread) and Started says so:
    /// the rest of the log is folded back and the log is started again from its beginning, cut down to nothing.
    void StartAgain(std::function<void()> resumed) {
        {
            const std::scoped_lock lock(_guard);
            _started = false;
            _startDue = true;
            _resumed = std::move(resumed);
        }
        _wake.notify_all();
    }
    /// Whether the log has been started again since StartAgain, or given up on for now: writes may go on.
    bool Started() const { return _started; }

private:
    void Sync() {
        uint64_t synced = 0;
        for (;;) {
            uint64_t upTo = 0;
            {
                std::unique_lock lock(_guard);
                _wake.wait(lock, [&] { return _stopping || _committed > synced; });
                if (_committed <= synced) return;
                // Every commit counted here has written its pages: the sync covers them all.
                upTo = _committed;
            }
            const auto start = std::chrono::steady_clock::now();
            const bool kept = SyncLog();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            const uint64_t from = std::exchange(synced, upTo);
            QMetaObject::invokeMethod(
                this, [this, from, upTo, kept, ms] { _told(from, upTo, kept, ms); }, Qt::QueuedConnection);
        }
    }

    /// Whether the log is on the disk now.
    bool SyncLog() {
        const std::string log = _path + "-wal";
        struct stat named{}, held{};
        const bool found = stat(log.c_str(), &named) == 0;
        if (_log >= 0 &&
            (!found || fstat(_log, &held) != 0 || held.st_ino != named.st_ino || held.st_dev != named.st_dev)) {
            close(std::exchange(_log, -1));
        }
        if (_log < 0) {
            _log = open(log.c_str(), O_RDONLY | O_CLOEXEC);
            if (_log < 0) {
                Log::Error("The server's log could not be opened to sync it: " + std::string(std::strerror(errno)));
                return false;
            }
            const std::string folder = _path.substr(0, _path.find_last_of('/') + 1);
            const int directory = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            const int failure = directory < 0 || fsync(directory) != 0 ? errno : 0;
            if (directory >= 0) close(directory);
            if (failure != 0) {
                Log::Error("The server's folder could not be synced: " + std::string(std::strerror(failure)));
                close(std::exchange(_log, -1));
                return false;
            }
        }
        if (fdatasync(_log) == 0) return true;
        Log::Error("The server's log could not be synced: " + std::string(std::strerror(errno)));
        // The pages that failed may be dropped by the kernel: a sync that follows proves nothing of them.
        close(std::exchange(_log, -1));
        return false;
    }

    /// Folds the log back into the file whenever it has grown by so many pages, as the commits did themselves,
    /// through a connection of its own: the file's sync that ends each fold holds no commit and no answer. Once the
    /// commits have stood still for a while, it folds back the rest, so that the next commit starts the log again
    /// from its beginning, and cuts it down to JournalSizeLimit: what a crowd's writes made it grow to is given back
    /// to the disk.
    void Fold() {
        sqlite3* connection = nullptr;
        // The commits that were all in the file at the last fold made while they stood still.
        uint64_t foldedAt = 0;
        for (;;) {
            bool idle = false, start = false;
            uint64_t committed = 0;
            {
                std::unique_lock lock(_guard);
                const uint64_t seen = _committed;
                const bool due = _wake.wait_for(lock, std::chrono::milliseconds(IdleFoldMs),
                                                [&] { return _stopping || _foldDue || _startDue; });
                if (_stopping) break;
                start = std::exchange(_startDue, false);
                // Still committing, or nothing committed since the rest was folded back.
                if (!due && (_committed != seen || _committed == foldedAt)) continue;
                idle = !due;
                _foldDue = false;
                committed = _committed;
            }
            // Whatever becomes of it, the committing thread writes again once it is over.
            const auto resume = qScopeGuard([&] {
                if (start) Resume();
            });
            // A fold writes to the mapped index as it reads and as it ends: one that the disk can no longer take
            // would end the server (SIGBUS). It is folded back at a later look, once the files are writable again.
            if (IndexUnwritable(_path)) continue;
            if (!connection &&
                sqlite3_open_v2(_path.c_str(), &connection, SQLITE_OPEN_READWRITE, GuardedFiles()) != SQLITE_OK) {
                Log::Warning(std::string("The server's log could not be folded back: ") + sqlite3_errmsg(connection));
                sqlite3_close(std::exchange(connection, nullptr));
                continue;
            }
            // A fold that starts the log again waits for the readers that read the log's last commits, each within
            // its call, and for another process's writes (the operator's tools); SQLite's own wait would sleep for
            // longer steps than those take.
            sqlite3_busy_handler(
                connection,
                [](void*, int tries) {
                    if (tries >= BusyTimeoutMs) return 0;
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    return 1;
                },
                nullptr);
            // A connection that has read nothing yet has not opened the log, and a fold through it folds nothing:
            // it reads first.
            sqlite3_exec(connection, "SELECT 1 FROM sqlite_schema LIMIT 1", nullptr, nullptr, nullptr);
            if (start) {
                // The committing thread writes nothing meanwhile: the fold takes the log's lock of the writer, folds
                // back all of the log, and cuts it down to nothing once the readers are done with it. The next
                // commit writes the log from its beginning.
                const int done =
                    sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
                if (done != SQLITE_OK && done != SQLITE_BUSY)
                    Log::Warning(std::string("The server's log could not be started again: ") +
                                 sqlite3_errmsg(connection));
                continue;
            }
            // As far as the readers let it, without waiting for them: the rest at the next fold. Only the committing
            // connection starts the log again, as it begins a write: a fold that started it here would change the
            // log under a transaction of that connection that has begun to read, and fail its write.
            int logged = 0, folded = 0;
            const int done =
                sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &folded);
            if (done == SQLITE_OK) _folded = true;
            else if (done != SQLITE_BUSY)
                Log::Warning(std::string("The server's log could not be folded back: ") + sqlite3_errmsg(connection));
            if (idle && done == SQLITE_OK && folded == logged) foldedAt = committed;
        }
        sqlite3_close(connection);
    }

public:
    /// Whether a fold has ended since the last look. The log starts again from its beginning only at a write that
    /// begins while all of it is folded back, which a fold made beside a stream of commits never leaves: now and
    /// then, the committing thread folds back the few commits made since, between two of its own, so that the log
    /// keeps its size.
    bool TakeFolded() { return _folded.exchange(false); }

private:
    /// Lets the committing thread write again, and tells it so.
    void Resume() {
        std::function<void()> resumed;
        {
            const std::scoped_lock lock(_guard);
            resumed = std::exchange(_resumed, {});
        }
        _started = true;
        if (resumed) QMetaObject::invokeMethod(this, std::move(resumed), Qt::QueuedConnection);
    }

    std::atomic<bool> _folded = false, _started = true;
    std::function<void()> _resumed;
    bool _startDue = false;

    std::string _path;
    Database::Told _told;
    int _log = -1;
    std::mutex _guard;
    std::condition_variable _wake;
    uint64_t _committed = 0;
    bool _foldDue = false, _stopping = false;
    std::thread _syncer, _folder;
};

int Database::Logged(void* self, sqlite3* connection, const char* name, int pages) {
    auto& database = *static_cast<Database*>(self);
    ++database._commits;
    database._refused = false;
    // The pages that this commit added; a log that started again from its beginning holds only this commit's.
    const bool started = pages < database._logGrown;
    database._logPages += started ? pages : pages - database._logGrown;
    database._logGrown = pages;
    if (started) database._folds = 0;
    const bool fold = database._logPages >= CheckpointPages;
    if (fold) database._logPages = 0;
    if (database._syncs) {
        database._syncs->Committed(database._commits, fold);
        if (database._syncs->TakeFolded() && !database._writesHeld &&
            (++database._folds >= FoldsBeforeStart || database.LogOutgrowsDisk(database._logGrown))) {
            // Folded back and started again on the folding thread, whose syncs hold nobody: meanwhile this
            // connection only reads.
            database._writesHeld = true;
            database._syncs->StartAgain(database._resumed);
            database._folds = 0;
        }
        return SQLITE_OK;
    }
    // Each commit was synced before it returned.
    database._synced = database._commits;
    if (fold) sqlite3_wal_checkpoint(connection, name);
    return SQLITE_OK;
}

bool Database::LogOutgrowsDisk(int pages) const {
    struct statvfs disk{};
    if (statvfs(_path.c_str(), &disk) != 0) return false;
    const auto room = static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
    return static_cast<uint64_t>(pages) * 4096 * RoomPerLogByte > room;
}

void Database::SyncApart(Told told) {
    RequireWriter();
    if (_syncs) return;
    // A commit writes to the log and goes on; the log's own thread syncs it. Folding the log back into the file is
    // synced by SQLite as before: the log before it, the file after it.
    Define("PRAGMA synchronous = NORMAL");
    _syncs = std::make_unique<LogSync>(
        _path, [this, told = std::move(told)](uint64_t from, uint64_t upTo, bool kept, double ms) {
            _synced = std::max(_synced, upTo);
            told(from, upTo, kept, ms);
        });
}

void Database::OnWritesResumed(std::function<void()> resumed) { _resumed = std::move(resumed); }

bool Database::WritesHeld() const {
    // Within a transaction that began while they were held, they stay so: it reads what stood before the log was
    // started again, and could not write after it.
    if (_writesHeld && !InTransaction() && _syncs && _syncs->Started()) _writesHeld = false;
    return _writesHeld;
}

void Database::HoldWrite(Sql sql) {
    if (!_writesHeld || !WritesHeld()) return;
    auto [known, added] = _writes.try_emplace(sql.text, false);
    if (added) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_connection->getHandle(), sql.text, -1, &statement, nullptr) == SQLITE_OK)
            known->second = statement && !sqlite3_stmt_readonly(statement);
        sqlite3_finalize(statement);
    }
    if (!known->second) return;
    _heldWrite = true;
    throw ApiError(Code::Unavailable, "The server is busy: send it again in a moment");
}

void Database::TellSynced() {
    if (_syncs) QCoreApplication::sendPostedEvents(_syncs.get(), QEvent::MetaCall);
}

int64_t Database::Changes() const { return sqlite3_total_changes64(_connection->getHandle()); }

namespace {

/// The connection whose work this thread hands to a reader, and that reader.
struct StandInOf {
    const Database* main = nullptr;
    Database* reader = nullptr;
};
thread_local StandInOf standIn;

}  // namespace

Database::ReadingOn::ReadingOn(const Database& main, Database& reader) { standIn = {&main, &reader}; }

Database::ReadingOn::~ReadingOn() { standIn = {}; }

Database* Database::StandIn() const { return standIn.main == this ? standIn.reader : nullptr; }

void Database::RequireWriter() const {
    if (_reader) throw NeedsWriter("A reader's connection was asked to write");
}

Database::~Database() {
    // What was committed is synced before the thread goes.
    _syncs.reset();
    _prepared.clear();
}

SQLite::Statement& Database::Prepared(Sql sql) {
    std::unique_ptr<SQLite::Statement>& statement = _prepared[sql.text];
    if (!statement) statement = std::make_unique<SQLite::Statement>(*_connection, sql.text);
    // One that a failure left behind other than SQLite's own.
    else statement->tryReset();
    return *statement;
}

namespace {

/// Leaves a kept statement ready for its next use: reset, so that it holds no read of the file open, and its values
/// unbound, so that it keeps nothing of this call.
void Settle(SQLite::Statement& statement) noexcept {
    statement.tryReset();
    try {
        statement.clearBindings();
    } catch (const SQLite::Exception&) {
        // Never fails; and the values are bound again at the next use in any case.
    }
}

}  // namespace

void Database::CheckWritable() const {
    struct statvfs disk{};
    if (statvfs(_path.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY)) throw Refused(DiskReadOnly());
    if (IndexUnwritable(_path)) throw Refused(DiskReadOnly());
}

ApiError Database::Refused(ApiError refusal) const {
    _refused = true;
    return refusal;
}

bool Database::DiskRefusing() const {
    if (_refused) return true;
    try {
        CheckWritable();
    } catch (const ApiError&) {
        return true;
    }
    struct statvfs disk{};
    return statvfs(_path.c_str(), &disk) == 0 &&
           static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize < static_cast<uint64_t>(JournalSizeLimit);
}

bool Database::FilesUnwritable() const {
    for (const std::string& file : {_path, _path + "-wal", _path + "-shm"}) {
        if (Unwritable(file) || (access(file.c_str(), F_OK) == 0 && access(file.c_str(), W_OK) != 0)) return true;
    }
    return false;
}

void Database::Rethrow(const std::exception_ptr& error, SQLite::Statement* used) const {
    // The statement is settled once the failure is judged: a reset of it could replace the cause that SQLite kept.
    struct Settled {
        SQLite::Statement* used;
        ~Settled() {
            if (used) Settle(*used);
        }
    } settled{used};
    try {
        std::rethrow_exception(error);
    } catch (const SQLite::Exception& failure) {
        const int code = failure.getErrorCode();
        const int cause = sqlite3_system_errno(_connection->getHandle());
        if (code == SQLITE_FULL || ((code == SQLITE_IOERR) && (cause == ENOSPC || cause == EDQUOT)))
            throw Refused(DiskFull());
        if (code == SQLITE_READONLY || ((code == SQLITE_IOERR || code == SQLITE_CANTOPEN) &&
                                        (cause == EROFS || cause == EPERM || cause == EACCES)))
            throw Refused(DiskReadOnly());
        // SQLite does not always keep the cause of a failed write (what it did next may have replaced it): the
        // files and the disk say it instead.
        if (code == SQLITE_IOERR || code == SQLITE_CANTOPEN) {
            if (FilesUnwritable()) throw Refused(DiskReadOnly());
            struct statvfs disk{};
            if (statvfs(_path.c_str(), &disk) == 0 && disk.f_bavail == 0) throw Refused(DiskFull());
        }
        throw;
    }
}

std::string EscapedLike(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == '%' || c == '_') escaped.push_back('\\');
        escaped.push_back(c);
    }
    return escaped;
}

std::optional<std::string> NameIndexPhrase(std::string_view text) {
    constexpr qsizetype IndexedRun = 3;
    if (QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4().size() < IndexedRun)
        return std::nullopt;
    std::string phrase = "\"";
    for (const char c : text) phrase += c == '"' ? std::string("\"\"") : std::string(1, c);
    phrase += '"';
    return phrase;
}

void Database::Define(Sql statements) {
    if (Database* reader = StandIn()) return reader->Define(statements);
    RequireWriter();
    try {
        if (_depth == 0 && _opened) CheckWritable();
        _connection->exec(statements.text);
    } catch (...) {
        Rethrow(std::current_exception());
    }
}

int Database::Run(Sql sql, Values values) {
    if (Database* reader = StandIn()) return reader->Run(sql, values);
    RequireWriter();
    SQLite::Statement* used = nullptr;
    try {
        if (_depth == 0) CheckWritable();
        SQLite::Statement& statement = Prepared(sql);
        used = &statement;
        HoldWrite(sql);
        Bind(statement, values);
        const int changed = statement.exec();
        Settle(statement);
        return changed;
    } catch (const SQLite::Exception& error) {
        const int code = error.getExtendedErrorCode();
        if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE) {
            if (used) Settle(*used);
            throw KeyInUse(error.what());
        }
        Rethrow(std::current_exception(), used);
    }
}

std::vector<Json> Database::Rows(Sql sql, Values values) {
    if (Database* reader = StandIn()) return reader->Rows(sql, values);
    SQLite::Statement* used = nullptr;
    try {
        // A read on a disk that cannot be written is answered from what was last committed. It writes to the shared
        // index only to mark how far it reads, under an exclusive lock of that mark: the guarded files answer that
        // lock as taken once the index cannot be written, and the read goes on under a mark that stands.
        SQLite::Statement& query = Prepared(sql);
        used = &query;
        HoldWrite(sql);
        Bind(query, values);
        std::vector<Json> rows;
        while (query.executeStep()) {
            Json& row = rows.emplace_back();
            for (int i = 0; i < query.getColumnCount(); ++i)
                row.Append(query.getColumnName(i), ValueOf(query.getColumn(i)));
        }
        Settle(query);
        return rows;
    } catch (const SQLite::Exception&) {
        Rethrow(std::current_exception(), used);
    }
}

Json Database::Row(Sql sql, Values values) {
    auto rows = Rows(sql, values);
    return rows.empty() ? Json() : std::move(rows.front());
}

int64_t Database::DataVersion() {
    if (Database* reader = StandIn()) return reader->DataVersion();
    SQLite::Statement* used = nullptr;
    try {
        if (_depth == 0) {
            try {
                CheckWritable();
            } catch (const ApiError&) {
                // Nobody commits to files that cannot be written: the version last seen stands, and the index, which
                // a read may write to, is left alone. A caller already checked is still known, and their call is
                // read whole and refused as any other, on a connection that stays open.
                if (_version >= 0) return _version;
                throw;
            }
        }
        SQLite::Statement& query = Prepared("PRAGMA data_version");
        used = &query;
        query.executeStep();
        const int64_t version = query.getColumn(0).getInt64();
        Settle(query);
        _version = version;
        return version;
    } catch (const SQLite::Exception&) {
        Rethrow(std::current_exception(), used);
    }
}

namespace {

/// How deep the transactions stand, for as long as one is open.
struct Nesting {
    int& depth;
    explicit Nesting(int& d) : depth(++d) {}
    ~Nesting() { --depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
};

}  // namespace

void Database::Transact(const std::function<void()>& work) {
    if (Database* reader = StandIn()) return reader->Transact(work);
    // Not looked at first: a transaction that only reads is answered on a disk that cannot be written (see Rows),
    // and one that writes is refused as it takes the log's lock, before it writes anything.
    const bool outermost = _depth == 0;
    // Within a group whose transaction still stands, the work is a part of it that is kept or undone alone.
    if (outermost && _grouped && !sqlite3_get_autocommit(_connection->getHandle())) {
        const size_t waiting = _afterCommit.size();
        const Nesting inside(_depth);
        try {
            _connection->exec("SAVEPOINT request");
            work();
            _connection->exec("RELEASE request");
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            _afterCommit.resize(waiting);
            // A failure of the disk may have ended the group's transaction already.
            if (!sqlite3_get_autocommit(_connection->getHandle())) {
                try {
                    _connection->exec("ROLLBACK TO request");
                    _connection->exec("RELEASE request");
                } catch (const SQLite::Exception&) {
                }
            }
            try {
                std::rethrow_exception(error);
            } catch (const SQLite::Exception&) {
                Rethrow(error);
            }
        }
        return;
    }
    {
        const Nesting inside(_depth);
        try {
            SQLite::Transaction transaction(*_connection);
            work();
            try {
                transaction.commit();
            } catch (const SQLite::Exception&) {
                // Judged before the transaction rolls back, which would leave the cause of its own last call behind.
                Rethrow(std::current_exception());
            }
        } catch (const SQLite::Exception&) {
            if (outermost) _afterCommit.clear();
            Rethrow(std::current_exception());
        } catch (...) {
            if (outermost) _afterCommit.clear();
            throw;
        }
    }
    if (!outermost) return;
    for (const auto& then : std::exchange(_afterCommit, {})) then();
}

void Database::Group(const std::function<void()>& work) {
    // While the disk refuses writes, each transaction commits alone: a refused one takes none of the others with it.
    if (_depth > 0 || _grouped || DiskRefusing()) return work();
    CheckWritable();
    try {
        // The group writes: it takes the log's lock at once, waiting as long as another process (the operator's
        // tools) holds it. One that began by reading would be refused outright, without a wait, once that other
        // process committed after its read began.
        // While the log starts again, the group only reads: its calls that would write wait (HeldWrite).
        _connection->exec(WritesHeld() ? "BEGIN" : "BEGIN IMMEDIATE");
    } catch (const SQLite::Exception&) {
        Rethrow(std::current_exception());
    }
    struct Grouped {
        bool& grouped;
        explicit Grouped(bool& g) : grouped(g = true) {}
        ~Grouped() { grouped = false; }
    };
    const auto undo = [this] {
        _afterCommit.clear();
        if (sqlite3_get_autocommit(_connection->getHandle())) return;
        try {
            _connection->exec("ROLLBACK");
        } catch (const SQLite::Exception&) {
        }
    };
    bool lost = false;
    try {
        const Grouped inside(_grouped);
        work();
        // A failure of the disk within the work ended the group's transaction, and what came before it with it.
        lost = sqlite3_get_autocommit(_connection->getHandle()) != 0;
    } catch (...) {
        undo();
        throw;
    }
    if (lost) {
        undo();
        if (FilesUnwritable()) throw Refused(DiskReadOnly());
        throw ApiError(Code::Unavailable, "The server could not keep that: send it again in a moment");
    }
    try {
        _connection->exec("COMMIT");
    } catch (const SQLite::Exception&) {
        // Judged before the transaction rolls back, which would leave the cause of its own last call behind.
        try {
            Rethrow(std::current_exception());
        } catch (...) {
            undo();
            throw;
        }
    }
    for (const auto& then : std::exchange(_afterCommit, {})) then();
}

void Database::AfterCommit(std::function<void()> then) {
    if (Database* reader = StandIn()) return reader->AfterCommit(std::move(then));
    // What is done after a commit is the writer's thread's to do.
    RequireWriter();
    if (_depth == 0 && !_grouped) return then();
    _afterCommit.push_back(std::move(then));
}

}  // namespace orvale::backend
