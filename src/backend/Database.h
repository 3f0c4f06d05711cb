#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Json.h"

struct sqlite3;

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace orvale::backend {

struct ApiError;

/// A name in the schema, fixed at compile time, that statements can be made of.
template <size_t N>
struct Identifier {
    consteval Identifier(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N];
};

/// The pieces of a statement, one after another, at compile time.
template <size_t... N>
consteval auto Joined(const char (&... pieces)[N]) {
    std::array<char, (N + ... + 0) - sizeof...(N) + 1> text{};
    size_t at = 0;
    ((std::copy_n(pieces, N - 1, text.begin() + at), at += N - 1), ...);
    return text;
}

/// The text in a LIKE pattern, to be matched as it stands: its wildcards are escaped, with ESCAPE '\\'.
std::string EscapedLike(std::string_view text);
/// The text as one phrase of a search of an index of names (Database::DefineNameIndex), its quotes doubled. None where
/// it is shorter than the index's runs of three characters: it is then looked for without the index.
std::optional<std::string> NameIndexPhrase(std::string_view text);

class LogSync;

/// The server's SQLite file. Statements are literals and values are always bound, so no input can become SQL.
///
/// A disk that is full, or a file or folder that has become read-only, refuses the request that meets it with
/// ApiError (Unavailable, "The server's disk is full" or "...read-only"), and the next request that finds the disk
/// writable again goes through. The index that SQLite shares between processes is a file mapped into memory, and a
/// write to it that the disk cannot take would end the process (SIGBUS) rather than fail: before any statement, the
/// file is looked at, and a read-only one is refused before SQLite writes to it.
class Database {
public:
    /// A statement that is known at compile time.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };
    using Values = std::initializer_list<Json>;
    /// Thrown for a row whose key, or another unique column, another row has already.
    struct KeyInUse : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Thrown by a connection that only reads, at a statement that would write: the work belongs to the writer's.
    struct NeedsWriter : std::logic_error {
        using std::logic_error::logic_error;
    };

    explicit Database(const std::string& path);
    /// A connection of its own to a file that another connection of this process has made: it only reads (a
    /// statement that would write throws NeedsWriter), and each of its transactions sees what was committed before
    /// it began.
    struct Reader {};
    Database(const std::string& path, Reader);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs several statements without values, for a service's schema.
    void Define(Sql statements);
    /// Keeps an index of the words of a table's text column, by any three letters in them, for a search by part of a
    /// name: triggers follow the table's changes, and an index that is new to a file with rows already is filled once.
    template <Identifier Index, Identifier Table, Identifier Column>
    void DefineNameIndex() {
        constexpr auto& I = Index.text;
        constexpr auto& T = Table.text;
        constexpr auto& C = Column.text;
        static constexpr auto schema =
            Joined("CREATE VIRTUAL TABLE IF NOT EXISTS ", I, " USING fts5(", C, ", content = '", T,
                   "', content_rowid = 'rowid', tokenize = 'trigram');", "CREATE TRIGGER IF NOT EXISTS ", I,
                   "_added AFTER INSERT ON ", T, " BEGIN INSERT INTO ", I, " (rowid, ", C, ") VALUES (new.rowid, new.",
                   C, "); END;", "CREATE TRIGGER IF NOT EXISTS ", I, "_removed AFTER DELETE ON ", T,
                   " BEGIN INSERT INTO ", I, " (", I, ", rowid, ", C, ") VALUES ('delete', old.rowid, old.", C,
                   "); END;", "CREATE TRIGGER IF NOT EXISTS ", I, "_renamed AFTER UPDATE OF ", C, " ON ", T,
                   " BEGIN INSERT INTO ", I, " (", I, ", rowid, ", C, ") VALUES ('delete', old.rowid, old.", C,
                   "); INSERT INTO ", I, " (rowid, ", C, ") VALUES (new.rowid, new.", C, "); END");
        static constexpr auto indexed = Joined("SELECT COUNT(*) AS n FROM ", I, "_docsize");
        static constexpr auto rows = Joined("SELECT COUNT(*) AS n FROM ", T);
        static constexpr auto rebuild = Joined("INSERT INTO ", I, " (", I, ") VALUES ('rebuild')");
        Define(schema.data());
        if (Row(indexed.data())["n"].AsLong() != Row(rows.data())["n"].AsLong()) Run(rebuild.data());
    }
    /// Drops the index of DefineNameIndex and its triggers, where the file has them.
    template <Identifier Index>
    void DropNameIndex() {
        constexpr auto& I = Index.text;
        static constexpr auto drop =
            Joined("DROP TRIGGER IF EXISTS ", I, "_added; DROP TRIGGER IF EXISTS ", I, "_removed; ",
                   "DROP TRIGGER IF EXISTS ", I, "_renamed; DROP TABLE IF EXISTS ", I);
        Define(drop.data());
    }
    /// Gives a table of a file that an older server made a column of this one's schema, at the start: where `Table`
    /// lacks `Column`, it is added with its declaration, and `then` run (to fill it, or to drop what it replaces), in
    /// one transaction. Where the table has it, nothing is done.
    template <Identifier Table, Identifier Column, Identifier Declaration>
    void AddColumn(const std::function<void()>& then = {}) {
        constexpr auto& T = Table.text;
        constexpr auto& C = Column.text;
        static constexpr auto present = Joined("SELECT name FROM pragma_table_info('", T, "') WHERE name = '", C, "'");
        static constexpr auto add = Joined("ALTER TABLE ", T, " ADD COLUMN ", C, " ", Declaration.text);
        if (!Row(present.data()).IsNull()) return;
        Transact([&] {
            Define(add.data());
            if (then) then();
        });
    }
    /// The number of rows changed. Throws KeyInUse.
    int Run(Sql statement, Values values = {});
    /// One object a row, with a member for each column.
    std::vector<Json> Rows(Sql query, Values values = {});
    /// The first row, or null.
    Json Row(Sql query, Values values = {});

    /// A number that changes whenever another connection to the file, another process's, has committed to it since
    /// the last look; this connection's own commits leave it as it is. While the files cannot be written, the last
    /// one stands.
    int64_t DataVersion();

    /// Keeps all of the work, or none of it when it throws.
    void Transact(const std::function<void()>& work);
    /// Runs `work`, whose transactions are each kept or undone on their own as ever, and commits all that they kept
    /// together at its end: one write to the disk, where each would have made its own. What was to be done after
    /// their commits waits for that one. When that commit fails, none of it is kept, nothing waiting is done, and the
    /// disk's refusal is thrown. While the disk refuses writes (DiskRefusing), each commits on its own instead.
    void Group(const std::function<void()>& work);
    /// The rows that this connection has written, kept or undone, since it opened: a call wrote when it moved them.
    int64_t Changes() const;
    /// How many of this connection's commits wrote to the log, and how many of those are on the disk: the same
    /// number, as each commit reaches the disk before it returns, unless the syncs are made apart (SyncApart).
    uint64_t Commits() const { return _commits; }
    uint64_t Synced() const { return _synced; }
    /// Told on this thread once the commits after `from` up to `upTo` are on the disk (`kept`), or once their sync
    /// failed (not `kept`: they may or may not outlast a power cut), with the time the sync took.
    using Told = std::function<void(uint64_t from, uint64_t upTo, bool kept, double ms)>;
    /// From now on a commit returns once it is in the log, before the disk has it: a thread of its own syncs the log
    /// for every commit made since its last sync, and tells `told`; what is acknowledged waits for that. The log is
    /// also folded back into the file on a thread of its own (a checkpoint), which the commits no longer do.
    void SyncApart(Told told);
    /// Tells now the syncs that have ended and not yet been told, between the turns of a busy thread.
    void TellSynced();

    /// Whether writes wait, while the log is folded back and started again from its beginning on a thread of its
    /// own (once it has grown by a few folds' pages): that thread holds the log's lock of the writer, and this
    /// connection only reads meanwhile. A statement that would write is refused as a passing fault (ApiError,
    /// Unavailable), before it does anything, and HeldWrite says so; a group only reads. Once it is over, `resumed`
    /// (OnWritesResumed) is told on this thread. The syncs that the fold and the new log's start make hold no
    /// commit and no answer.
    bool WritesHeld() const;
    void OnWritesResumed(std::function<void()> resumed);
    /// Whether a write was refused since the last look, as one that waits for the log's start (WritesHeld).
    bool TakeHeldWrite() { return std::exchange(_heldWrite, false); }
    bool HeldWrite() const { return _heldWrite; }

    /// Whether the disk refused this connection's last write, its files have turned read-only, or it has less room
    /// left than the log grows by between two folds: writes that may wait for a later call wait, so that what only
    /// reads is answered beside the writes that the disk refuses.
    bool DiskRefusing() const;

    /// Whether the connection is within Transact or Group: what it reads may not be committed yet.
    bool InTransaction() const { return _depth > 0 || _grouped; }
    /// Does `then` once the transaction under way has been committed, and never if it is not (at once outside one).
    void AfterCommit(std::function<void()> then);

    /// While it lives, whatever this thread asks of `main` is asked of `reader` instead, a Reader of the same file:
    /// the services, which each hold the writer's connection, read through a reader's on another thread.
    class ReadingOn {
    public:
        ReadingOn(const Database& main, Database& reader);
        ~ReadingOn();
        ReadingOn(const ReadingOn&) = delete;
        ReadingOn& operator=(const ReadingOn&) = delete;
    };

private:
    /// Counts each commit that wrote to the log; folds the log back into the file once it has grown, where the
    /// commits fold it themselves.
    static int Logged(void* self, sqlite3* connection, const char* name, int pages);

    /// Whether a log of that many pages holds more than its part of the room left on the disk.
    bool LogOutgrowsDisk(int pages) const;

    /// The reader that this thread's work on this connection is given to, if any.
    Database* StandIn() const;
    /// Throws NeedsWriter on a connection that only reads.
    void RequireWriter() const;
    /// Refuses a statement that would write while writes are held (WritesHeld).
    void HoldWrite(Sql sql);

    /// Throws when the database's files cannot be written now.
    void CheckWritable() const;
    /// Notes that the disk refused a write, until a commit gets through, and gives the refusal.
    ApiError Refused(ApiError refusal) const;
    /// Whether the database, its log or its index cannot be written now (immutable, append-only, on a read-only file
    /// system, or not open to this user).
    bool FilesUnwritable() const;
    /// Turns an error of the disk into its refusal, and rethrows any other; the statement that failed, if any, is
    /// settled for its next use.
    [[noreturn]] void Rethrow(const std::exception_ptr& error, SQLite::Statement* used = nullptr) const;
    /// The statement of that text, prepared at its first use and kept for the next ones, reset.
    SQLite::Statement& Prepared(Sql sql);

    std::string _path;
    bool _reader = false;
    std::unique_ptr<SQLite::Database> _connection;
    /// Whether the connection has read the file once, which makes its index.
    bool _opened = false;
    /// How deep in Transact the connection is: statements within a transaction were checked at its start.
    int _depth = 0;
    /// Whether the transactions are made within a group's (Group), which is under way.
    bool _grouped = false;
    /// The statements prepared so far, by their text, which lives as long as the program does. Let go of before the
    /// connection is.
    std::unordered_map<std::string_view, std::unique_ptr<SQLite::Statement>> _prepared;
    /// What is to be done once the transaction under way is committed.
    std::vector<std::function<void()>> _afterCommit;
    uint64_t _commits = 0, _synced = 0;
    /// Whether the disk refused a write since the last commit that got through.
    mutable bool _refused = false;
    /// The version that DataVersion gave last, or -1.
    int64_t _version = -1;
    /// The log's pages written since it was last folded back, how many it held after the last commit, and the folds
    /// made beside the commits since it last started from its beginning.
    int _logPages = 0, _logGrown = 0, _folds = 0;
    /// Whether writes wait for the log's start (WritesHeld), whether one was refused since the last look, and what is
    /// told once they may go on.
    mutable bool _writesHeld = false, _heldWrite = false;
    std::function<void()> _resumed;
    /// Of each statement met while writes were held, whether it writes.
    std::unordered_map<std::string_view, bool> _writes;
    /// The thread that syncs the log, once the syncs are made apart. Let go of before the connection is.
    std::unique_ptr<LogSync> _syncs;
};

}  // namespace orvale::backend
