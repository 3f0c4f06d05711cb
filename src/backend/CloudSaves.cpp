/*
 * Stores each player's texts as key and value rows in the database and answers the routes that
 * save, load and list them. A numbered save passes through OrderOf and LaterSave first, and only
 * one that is newer than the last from its install goes on to update the account's metadata, Write
 * its rows and RecordOrder its number. Uploads go straight to Write, which holds the limits on
 * keys and bytes for both paths.
 */
#include "backend/CloudSaves.h"

#include <algorithm>

#include "backend/GameInfo.h"

namespace orvale::backend {
namespace {

// Bounds both the keys that one Read may ask for, repeated ones included, and the keys that a
// player may have stored.
constexpr size_t MaxKeys = 16;
// Applies to storage keys and to install ids alike.
constexpr size_t MaxKeyLength = 64;
constexpr int MaxPageSize = 100;

}  // namespace

CloudSaves::CloudSaves(const Config& config, Database& database, Accounts& accounts, Routes& routes)
    : _config(config), _database(database), _accounts(accounts) {
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS storage (
            user_id TEXT NOT NULL REFERENCES users, key TEXT NOT NULL, value TEXT NOT NULL,
            PRIMARY KEY (user_id, key)))");
    // The latest save taken from each install that numbers its saves, so that one that reaches the server late (it
    // waited out a server that was asleep while the game sent a newer one) is not kept over it.
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS save_numbers (
            user_id TEXT NOT NULL REFERENCES users, install_id TEXT NOT NULL, number INTEGER NOT NULL,
            PRIMARY KEY (user_id, install_id)))");

    // The handlers hold `this`, so this object must outlive any call made through the routes.
    routes.functions["set_user_data"] = std::bind_front(&CloudSaves::SetUserData, this);
    routes.functions["save_upload"] = std::bind_front(&CloudSaves::Upload, this);
    routes.functions["save_download"] = [this](const Call& call) {
        return Envelope(Success, Read(call.userId, call.body["keys"]));
    };
    routes.functions["filter_users"] = std::bind_front(&CloudSaves::FilterUsers, this);
    routes.functions["set_servoorvale_id"] = std::bind_front(&CloudSaves::SetServiceId, this);
}

Json CloudSaves::Read(std::string_view userId, const Json& keys) const {
    if (keys.Items().size() > MaxKeys) throw ApiError(Code::InvalidArgument, "Too many keys");
    Json entries = Json::Object();
    for (const Json& key : keys.Items()) {
        // A key with no row is left out of the answer, so the caller can tell it from one stored
        // as an empty text.
        const Json row = _database.Row("SELECT value FROM storage WHERE user_id = ? AND key = ?", {userId, key});
        if (!row.IsNull()) entries.Set(key.AsString(), row["value"]);
    }
    return entries;
}

std::optional<CloudSaves::SaveOrder> CloudSaves::OrderOf(const Call& call) {
    const Json& number = call.body["save_number"];
    // Only a request with neither field counts as unnumbered. One with an install_id but no
    // save_number falls through to the check below and is refused, so it cannot slip past the
    // ordering.
    if (number.IsNull() && call.body["install_id"].IsNull()) return std::nullopt;
    if (number.GetType() != Json::Type::Integer || number.AsLong() < 1)
        throw ApiError(Code::InvalidArgument, "Missing or invalid save_number");
    return SaveOrder{.installId = call.Text("install_id", MaxKeyLength), .number = number.AsLong()};
}

std::optional<int64_t> CloudSaves::LaterSave(std::string_view userId, const SaveOrder& order) const {
    const Json row = _database.Row("SELECT number FROM save_numbers WHERE user_id = ? AND install_id = ?",
                                   {userId, order.installId});
    // An equal number counts as already kept. With 7 recorded, a save numbered 7 or 5 gives 7
    // back, while 8 gives none and may be written.
    if (row.IsNull() || row["number"].AsLong() < order.number) return std::nullopt;
    return row["number"].AsLong();
}

void CloudSaves::RecordOrder(std::string_view userId, const SaveOrder& order) {
    // Replaced rather than updated, so that the rows' order is the order in which their installs last saved.
    _database.Run("INSERT OR REPLACE INTO save_numbers VALUES (?, ?, ?)", {userId, order.installId, order.number});
    // INSERT OR REPLACE deletes the old row and adds one with a new highest rowid. If installs A
    // and B hold rowids 1 and 2 and A saves again, A moves to 3 and B is now the oldest. Beyond
    // the limit the lowest rowids go, and an install forgotten this way is next treated as one
    // never seen.
    _database.Run(
        "DELETE FROM save_numbers WHERE user_id = ? AND rowid NOT IN "
        "(SELECT rowid FROM save_numbers WHERE user_id = ? ORDER BY rowid DESC LIMIT ?)",
        {userId, userId, NumberedInstallsPerPlayer});
}

Json CloudSaves::SetUserData(const Call& call) {
    const Json& data = call.body["data"];
    // An empty or absent save is turned down before anything is written, so it cannot replace a
    // good one or use up a save number.
    if (data["save_player_data"].StringOr().empty()) return Envelope(Failure);
    const std::optional<SaveOrder> order = OrderOf(call);
    if (const auto later = order ? LaterSave(call.userId, *order) : std::nullopt) {
        // The game has a later save of its own here already and gave this one up long ago. It is answered as taken,
        // so that a game that still waits for it does not send it again, and keeps nothing.
        return Envelope(Success, Json::Object({{"optionData", OptionData(_config)},
                                               {"timestamp", UnixNow()},
                                               {"stale", true},
                                               {"save_number", *later}}));
    }
    _accounts.UpdateMetadata(call.userId, Json::Object({{"Level", call.body["level"].IntOr()},
                                                        {"Vip_Level", call.body["vip_level"].IntOr()},
                                                        {"Vip_Point", call.body["vip_point"].IntOr()},
                                                        {"Play_Time", call.body["play_time"].IntOr()},
                                                        {"Save_Timestamp", UnixNow()},
                                                        // The friend features read these spellings.
                                                        {"level", call.body["level"].IntOr()},
                                                        {"save_timestamp", UnixNow()}}));
    Write(call.userId, data);
    // Written after the player's own data, so that it replaces any `save_metadata` sent among it.
    // The metadata is read back after the update above and so holds this save's level and time.
    Write(call.userId, Json::Object({{"save_metadata", _accounts.Metadata(call.userId).Dump()}}));
    // Recorded last, once both writes have passed the limits. If a refused save had its number
    // recorded, sending it again would be answered as stale and its data never kept.
    if (order) RecordOrder(call.userId, *order);
    return Envelope(Success, Json::Object({{"optionData", OptionData(_config)}, {"timestamp", UnixNow()}}));
}

Json CloudSaves::Upload(const Call& call) {
    // No save number is looked at or recorded here, so an upload replaces the stored values
    // whatever their order.
    Write(call.userId, call.body["data"]);
    return Envelope(Success);
}

Json CloudSaves::FilterUsers(const Call& call) const {
    // The lower bound matters because SQLite takes a negative LIMIT as no limit at all: -1 becomes
    // 0 and gives no users, and 250 becomes 100.
    const int limit = std::clamp(call.body["limit"].IntOr(), 0, MaxPageSize);
    Json users = Json::Object();
    for (const Json& user : _database.Rows("SELECT id, username FROM users WHERE NOT banned AND level > 0 "
                                           "ORDER BY rowid LIMIT ? OFFSET ?",
                                           {limit, call.body["offset"].IntOr()})) {
        users.Append(user["id"].AsString(), user["username"]);
    }
    return Envelope(Success, users);
}

Json CloudSaves::SetServiceId(const Call& call) {
    _accounts.UpdateMetadata(call.userId, Json::Object({{"Servoorvale_Id", call.Text("servoorvale_id")}}));
    return Envelope(Success);
}

// Adds or replaces the given entries and leaves the player's other keys alone. The limits are
// checked by throwing after rows have gone in, so a refusal keeps nothing only when the caller's
// database work is rolled back on the exception.
void CloudSaves::Write(std::string_view userId, const Json& entries) {
    for (const auto& [key, value] : entries.Members()) {
        if (key.size() > MaxKeyLength) throw ApiError(Code::InvalidArgument, "The key is too long");
        _database.Run("INSERT OR REPLACE INTO storage VALUES (?, ?, ?)", {userId, key, value.AsString()});
    }
    // Counted after the writes, so that a replaced value weighs in once, at its new size. LENGTH
    // of a text counts characters, and the cast to BLOB makes it count bytes: "é" is 2 in UTF-8,
    // not 1. COALESCE turns the NULL sum of a player without rows into 0.
    const Json stored = _database.Row(
        "SELECT COUNT(*) AS keys, COALESCE(SUM(LENGTH(CAST(key AS BLOB)) + LENGTH(CAST(value AS BLOB))), 0) AS bytes "
        "FROM storage WHERE user_id = ?",
        {userId});
    if (stored["keys"].AsLong() > static_cast<int64_t>(MaxKeys))
        throw ApiError(Code::ResourceExhausted, "Too many keys");
    // What one player keeps is bounded: a whole save of the largest size and its metadata fit, and no more.
    if (stored["bytes"].AsLong() > static_cast<int64_t>(StoredBytesPerPlayer))
        throw ApiError(Code::ResourceExhausted, "The player's storage is full: at most 2 MB may be kept");
}

}  // namespace orvale::backend
