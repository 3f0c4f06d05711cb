#include "backend/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace orvale::backend {
namespace {

constexpr int BusyTimeoutMs = 2000;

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

}  // namespace

Database::Database(const std::string& path)
    : _connection(
          std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMs)) {
    // Every commit reaches the disk before the request is answered: what the server acknowledged, a present or a
    // purchase, outlasts a power cut. (NORMAL would sync only at checkpoints, and a power cut could take the last
    // acknowledged transactions with it.)
    Define("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

Database::~Database() = default;

void Database::Define(Sql statements) { _connection->exec(statements.text); }

int Database::Run(Sql sql, Values values) {
    SQLite::Statement statement(*_connection, sql.text);
    Bind(statement, values);
    try {
        return statement.exec();
    } catch (const SQLite::Exception& error) {
        const int code = error.getExtendedErrorCode();
        if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE) throw KeyInUse(error.what());
        throw;
    }
}

std::vector<Json> Database::Rows(Sql sql, Values values) {
    SQLite::Statement query(*_connection, sql.text);
    Bind(query, values);
    std::vector<Json> rows;
    while (query.executeStep()) {
        Json& row = rows.emplace_back();
        for (int i = 0; i < query.getColumnCount(); ++i)
            row.Append(query.getColumnName(i), ValueOf(query.getColumn(i)));
    }
    return rows;
}

Json Database::Row(Sql sql, Values values) {
    auto rows = Rows(sql, values);
    return rows.empty() ? Json() : std::move(rows.front());
}

int64_t Database::DataVersion() { return _connection->execAndGet("PRAGMA data_version").getInt64(); }

void Database::Transact(const std::function<void()>& work) {
    SQLite::Transaction transaction(*_connection);
    work();
    transaction.commit();
}

}  // namespace orvale::backend
