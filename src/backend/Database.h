#pragma once

#include <functional>
#include <memory>

#include "engine/base/Json.h"

namespace SQLite {
class Database;
}

namespace orvale::backend {

/// The server's SQLite file. Statements are literals and values are always bound, so no input can become SQL.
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
    std::unique_ptr<SQLite::Database> _connection;
};

}  // namespace orvale::backend
