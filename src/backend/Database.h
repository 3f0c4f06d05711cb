#pragma once

#include <functional>
#include <memory>

#include "engine/base/Json.h"

namespace SQLite {
class Database;
}

namespace orvale::backend {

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

    explicit Database(const std::string& path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs several statements without values, for a service's schema.
    void Define(Sql statements);
    /// The number of rows changed. Throws KeyInUse.
    int Run(Sql statement, Values values = {});
    /// One object a row, with a member for each column.
    std::vector<Json> Rows(Sql query, Values values = {});
    /// The first row, or null.
    Json Row(Sql query, Values values = {});

    /// A number that changes whenever another connection to the file, another process's, has committed to it since
    /// the last look; this connection's own commits leave it as it is.
    int64_t DataVersion();

    /// Keeps all of the work, or none of it when it throws.
    void Transact(const std::function<void()>& work);

private:
    /// Throws when the database's files cannot be written now.
    void CheckWritable() const;
    /// Turns an error of the disk into its refusal, and rethrows any other.
    [[noreturn]] void Rethrow(const std::exception_ptr& error) const;

    std::string _path;
    std::unique_ptr<SQLite::Database> _connection;
    /// The shared index (the "-shm" file), read-only, to look at.
    mutable int _index = -1;
    /// How deep in Transact the connection is: statements within a transaction were checked at its start.
    int _depth = 0;
};

}  // namespace orvale::backend
