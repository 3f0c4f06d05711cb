#pragma once

#include <sqlite3.h>

#include <string>

namespace orvale {

/// The rows of a table of the server's database at that path, as an operator's tool reads them; -1 where it can't.
inline int RowsOf(const std::string& database, const std::string& table) {
    sqlite3* opened = nullptr;
    if (sqlite3_open_v2(database.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(opened);
        return -1;
    }
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(opened, ("SELECT count(*) FROM " + table).c_str(), -1, &count, nullptr);
    const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    sqlite3_close(opened);
    return rows;
}

}  // namespace orvale
