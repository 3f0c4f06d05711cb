#include "backend/Accounts.h"

#include <limits>

#include "backend/WordFilter.h"
#include "engine/base/Crypto.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"

namespace orvale::backend {
namespace {

constexpr TimeSpan SessionValidity = TimeSpan::FromDays(1);
constexpr TimeSpan RefreshValidity = TimeSpan::FromDays(30);
constexpr size_t MinDeviceIdLength = 10;
constexpr size_t UserNameLength = 8;
/// A renewal whose answer was lost on the way, or two sent at once, come back within this many seconds from the
/// device whose token it is: they are answered, and end nothing.
constexpr int64_t RepeatedRenewalSeconds = 10;

std::string Timestamp() { return DateTime::UtcNow().ToIso8601(); }

/// Device ids are credentials, so only their digests are stored.
std::string DeviceDigest(std::string_view deviceId) { return Crypto::ToHex(Crypto::Sha256(deviceId)); }

Routes::RawHandler WithServerKey(const std::string& serverKey, std::function<HttpResponse(const Call&)> handler) {
    return [=](const HttpRequest& request, const Url&) {
        if (!Crypto::SecretsEqual(request.Header("Authorization"), "Key " + serverKey)) {
            throw ApiError(Code::Unauthenticated, "Wrong server key");
        }
        return handler({.body = ParseBody(request.body)});
    };
}

}  // namespace

Accounts::Accounts(const Config& config, Database& database, const Tokens& tokens, Routes& routes)
    : _database(database), _tokens(tokens), _signUps(config.signUps) {
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS users (
            id TEXT PRIMARY KEY, username TEXT NOT NULL, display_name TEXT NOT NULL DEFAULT '',
            avatar_url TEXT NOT NULL DEFAULT '', metadata TEXT NOT NULL DEFAULT '{}',
            create_time TEXT NOT NULL, update_time TEXT NOT NULL, banned INTEGER NOT NULL DEFAULT 0,
            level INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE IF NOT EXISTS devices (digest TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users);
        CREATE TABLE IF NOT EXISTS device_moves (digest TEXT PRIMARY KEY, moves INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS session_endings (user_id TEXT PRIMARY KEY, endings INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS spent_refresh_tokens (
            digest TEXT PRIMARY KEY, user_id TEXT NOT NULL, expires INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS spent_refresh_tokens_by_age ON spent_refresh_tokens (expires);
        CREATE INDEX IF NOT EXISTS spent_refresh_tokens_by_player ON spent_refresh_tokens (user_id, expires);
        CREATE TABLE IF NOT EXISTS spent_refresh_floors (user_id TEXT PRIMARY KEY, expires INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS recent_renewals (digest TEXT PRIMARY KEY, spent_at INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS links (
            provider TEXT NOT NULL, platform_id TEXT NOT NULL, user_id TEXT NOT NULL REFERENCES users,
            PRIMARY KEY (provider, platform_id), UNIQUE (user_id, provider)))");
    // The town's level, which every search and lookup of another player asks for, has a column of its own beside the
    // metadata that holds it too, so that they need not read the metadata's text. A file of an older server keeps it
    // in the metadata alone: it gains the column, filled from there, at the start.
    _database.AddColumn<"users", "level", "INTEGER NOT NULL DEFAULT 0">(
        [this] { _database.Run("UPDATE users SET level = coalesce(json_extract(metadata, '$.Level'), 0)"); });
    // Each player is searched for by their name folded (FoldedName), as a guild is. A file of an older server gains
    // the column, and its index of names moves to it; the names are folded as the players' searches are set up.
    _database.AddColumn<"users", "search_name", "TEXT NOT NULL DEFAULT ''">(
        [this] { _database.DropNameIndex<"user_names">(); });

    routes.open["/session/device"] =
        WithServerKey(config.serverKey, [this](const Call& call) { return JsonResponse(SignInDevice(call)); });
    routes.open["/session/refresh"] = WithServerKey(config.serverKey, std::bind_front(&Accounts::Refresh, this));
    routes.operations["account"] = std::bind_front(&Accounts::Account, this);
    routes.operations["unlink/device"] = std::bind_front(&Accounts::UnlinkDevice, this);
}

Call Accounts::Authorize(const HttpRequest& request) const {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string header = request.Header("Authorization");
    const std::string token = header.starts_with(Scheme) ? header.substr(Scheme.size()) : "";
    Call call;
    if (std::optional<Call> known = KnownCaller(token)) {
        call = std::move(*known);
    } else {
        // Only what is committed is kept: a transaction that is undone would leave a check of what never was. The
        // file's version is taken before the check, so that a commit of another's during it is not missed.
        const bool keep = !_database.InTransaction();
        if (keep && (_checked.empty() || _checked.size() >= ChecksKept)) {
            _checked.clear();
            _checkedVersion = _database.DataVersion();
        }
        const Json claims = VerifiedClaims("session", token);
        call = {claims["user"].AsString(), claims["session"].AsString()};
        if (keep) _checked.insert_or_assign(token, Checked{call, claims["exp"].LongOr()});
    }
    call.body = ParseBody(request.body);
    return call;
}

std::optional<Call> Accounts::KnownCaller(const std::string& token) const {
    if (_checked.empty()) return std::nullopt;
    if (const int64_t version = _database.DataVersion(); version != _checkedVersion) {
        _checked.clear();
        _checkedVersion = version;
        return std::nullopt;
    }
    const auto known = _checked.find(token);
    if (known == _checked.end()) return std::nullopt;
    if (UnixNow() >= known->second.expires) {
        _checked.erase(known);
        return std::nullopt;
    }
    return known->second.call;
}

std::string Accounts::UserOfDevice(std::string_view deviceId) const { return UserOfDigest(DeviceDigest(deviceId)); }

void Accounts::MoveDevice(std::string_view deviceId, std::string_view userId) {
    const std::string digest = DeviceDigest(deviceId);
    const std::string before = UserOfDigest(digest);
    // Every session that the device holds names its count of moves, so that a move ends them all, even those of an
    // account that the device comes back to.
    ForgetChecks();
    if (!before.empty() && before != userId) {
        _database.Run("INSERT INTO device_moves VALUES (?, 1) ON CONFLICT (digest) DO UPDATE SET moves = moves + 1",
                      {digest});
        if (onDeviceLeft) onDeviceLeft(before, digest);
    }
    _database.Run("INSERT OR REPLACE INTO devices VALUES (?, ?)", {digest, userId});
}

std::string Accounts::DeviceOfSession(std::string_view token) const {
    return _tokens.Verify("session", token)["device"].StringOr();
}

Json Accounts::User(std::string_view userId) const {
    Json user = _database.Row(
        "SELECT id, username, display_name, avatar_url, metadata, create_time, update_time FROM users WHERE id = ?",
        {userId});
    if (user.IsNull()) throw ApiError(Code::NotFound, "No such player");
    return user;
}

Json Accounts::Metadata(std::string_view userId) const { return Json::Parse(User(userId)["metadata"].AsString()); }

void Accounts::UpdateMetadata(std::string_view userId, const Json& members) {
    Json metadata = Metadata(userId);
    for (const auto& [name, value] : members.Members()) metadata.Set(name, value);
    _database.Run(
        "UPDATE users SET metadata = ?1, level = coalesce(json_extract(?1, '$.Level'), 0), update_time = ?2 "
        "WHERE id = ?3",
        {metadata, Timestamp(), userId});
}

void Accounts::NoteMetadata(std::string_view userId, const Json& members) {
    Json metadata = Metadata(userId);
    for (const auto& [name, value] : members.Members()) metadata.Set(name, value);
    _database.Run("UPDATE users SET metadata = ?1, level = coalesce(json_extract(?1, '$.Level'), 0) WHERE id = ?2",
                  {metadata, userId});
}

bool Accounts::SetBanned(std::string_view userId, bool banned) {
    ForgetChecks();
    return _database.Run("UPDATE users SET banned = ? WHERE id = ?", {banned, userId}) > 0;
}

Json Accounts::SignInDevice(const Call& call) {
    const std::string deviceId = call.Text("device_id");
    if (deviceId.size() < MinDeviceIdLength) throw ApiError(Code::InvalidArgument, "The device id is too short");
    std::string userId = UserOfDevice(deviceId);
    if (userId.empty()) {
        // Accounts cost nothing to make, and each is a write that the disk must take: an address makes a few, as a
        // household would, and the rest are refused before anything is written.
        if (!_address.empty()) {
            try {
                _signUps.Spend(_address, 1);
            } catch (const ApiError& pace) {
                // A pace, as a player's calls have: the address is told when its next account is due.
                _paced = true;
                ApiError refusal(Code::ResourceExhausted, "Too many new accounts from this address; try again later",
                                 pace.httpStatus);
                refusal.retryAfterMs = pace.retryAfterMs;
                throw refusal;
            }
        }
        userId = CreateAccount(deviceId);
    } else if (onSessionAsked) {
        onSessionAsked(userId);
    }
    RequireGoodStanding(userId);
    const std::string digest = DeviceDigest(deviceId);
    return IssueSession(Json::Object({{"user", userId},
                                      {"session", Guid::New()},
                                      {"device", digest},
                                      {"moves", MovesOf(digest)},
                                      {"endings", EndingsOf(userId)}}));
}

HttpResponse Accounts::Refresh(const Call& call) {
    const std::string token = call.Text("refresh_token", 4096);
    Json claims = VerifiedClaims("refresh", token);
    // A refresh token works once. One that comes back after it was spent has been copied, by someone who may be
    // using the sessions it gave: every session of the account ends, and the game signs in again by its device.
    // The ending is answered as a refusal and kept all the same, so it is no thrown error, which would undo it.
    // Only the device whose token it is may repeat a renewal, and only for a few seconds: a game whose answer was
    // lost on the way, or that sent two at once, gets a new pair of its own.
    const std::string userId = claims["user"].AsString();
    if (onSessionAsked) onSessionAsked(userId);
    const int64_t now = UnixNow();
    const std::string digest = Crypto::ToHex(Crypto::Sha256(token));
    // The spent tokens that have run out by the server's clock are forgotten, each player's leaving its floor: the
    // clock may be wrong for a while (a machine that started with a date to come, and was put right), and a token
    // forgotten meanwhile would renew again once the clock went back. A floor is a row for each player, kept. The
    // tokens that have run out are found by their age: grouped by player as they stood, every renewal read every spent
    // token of every player.
    _database.Run(
        "INSERT INTO spent_refresh_floors SELECT user_id, max(expires) FROM spent_refresh_tokens INDEXED BY "
        "spent_refresh_tokens_by_age WHERE expires <= ? GROUP BY user_id ON CONFLICT (user_id) DO UPDATE SET "
        "expires = max(expires, excluded.expires)",
        {now});
    _database.Run("DELETE FROM spent_refresh_tokens WHERE expires <= ?", {now});
    _database.Run("DELETE FROM recent_renewals WHERE spent_at < ?", {now - RepeatedRenewalSeconds});
    const int64_t expires = claims["exp"].AsLong();
    // A token older than the spent ones that were forgotten counts as spent with them.
    const bool forgotten =
        expires <=
        _database.Row("SELECT expires FROM spent_refresh_floors WHERE user_id = ?", {userId})["expires"].LongOr(
            std::numeric_limits<int64_t>::min());
    if (forgotten ||
        _database.Run("INSERT OR IGNORE INTO spent_refresh_tokens VALUES (?, ?, ?)", {digest, userId, expires}) == 0) {
        const std::string device = call.body["device_id"].StringOr();
        const bool repeated =
            !device.empty() && DeviceDigest(device) == claims["device"].StringOr() &&
            !_database.Row("SELECT spent_at FROM recent_renewals WHERE digest = ?", {digest}).IsNull();
        if (!repeated) {
            ForgetChecks();
            _database.Run(
                "INSERT INTO session_endings VALUES (?, 1) ON CONFLICT (user_id) DO UPDATE SET endings = endings + 1",
                {userId});
            if (onSessionsEnded) onSessionsEnded(userId);
            return ApiError(Code::Unauthenticated, "The refresh token was used already; every session has ended")
                .ToResponse();
        }
    } else {
        _database.Run("INSERT OR REPLACE INTO recent_renewals VALUES (?, ?)", {digest, now});
        ForgetOldestSpent(userId);
    }
    for (const char* issued : {"kind", "iat", "exp", "rid"}) claims.Remove(issued);
    return JsonResponse(IssueSession(claims));
}

void Accounts::ForgetOldestSpent(std::string_view userId) {
    const Json oldest = _database.Row(
        "SELECT expires FROM spent_refresh_tokens WHERE user_id = ? ORDER BY expires DESC LIMIT 1 OFFSET ?",
        {userId, SpentRenewalsKept});
    if (oldest.IsNull()) return;
    const int64_t floor = oldest["expires"].AsLong();
    _database.Run("DELETE FROM spent_refresh_tokens WHERE user_id = ? AND expires <= ?", {userId, floor});
    _database.Run(
        "INSERT INTO spent_refresh_floors VALUES (?, ?) ON CONFLICT (user_id) DO UPDATE SET expires = "
        "max(expires, excluded.expires)",
        {userId, floor});
}

Json Accounts::Account(const Call& call) const {
    Json user = User(call.userId);
    for (const Json& link :
         _database.Rows("SELECT provider, platform_id FROM links WHERE user_id = ?", {call.userId})) {
        user.Set(link["provider"].AsString() + "_id", link["platform_id"]);
    }
    return Json::Object({{"user", user}});
}

Json Accounts::UnlinkDevice(const Call& call) {
    const std::string digest = DeviceDigest(call.Text("device_id"));
    ForgetChecks();
    if (_database.Run("DELETE FROM devices WHERE digest = ? AND user_id = ?", {digest, call.userId}) > 0 &&
        onDeviceLeft) {
        onDeviceLeft(call.userId, digest);
    }
    return Json::Object();
}

std::string Accounts::CreateAccount(std::string_view deviceId) {
    const std::string userId = Guid::New();
    const std::string now = Timestamp();
    const std::string name = userId.substr(0, UserNameLength);
    _database.Run("INSERT INTO users (id, username, search_name, create_time, update_time) VALUES (?, ?, ?, ?, ?)",
                  {userId, name, FoldedName(name), now, now});
    MoveDevice(deviceId, userId);
    return userId;
}

Json Accounts::IssueSession(const Json& claims) const {
    // Each refresh token is told apart from every other, even of the same session and second, so that spending one
    // spends no other.
    Json refresh = claims;
    refresh.Set("rid", Guid::New());
    return Json::Object({{"token", _tokens.Issue("session", claims, SessionValidity)},
                         {"refresh_token", _tokens.Issue("refresh", refresh, RefreshValidity)}});
}

int64_t Accounts::EndingsOf(std::string_view userId) const {
    return _database.Row("SELECT endings FROM session_endings WHERE user_id = ?", {userId})["endings"].LongOr();
}

int64_t Accounts::MovesOf(std::string_view digest) const {
    return _database.Row("SELECT moves FROM device_moves WHERE digest = ?", {digest})["moves"].LongOr();
}

Json Accounts::VerifiedClaims(std::string_view tokenKind, std::string_view token) const {
    const Json claims = _tokens.Verify(tokenKind, token);
    if (claims.IsNull()) throw ApiError(Code::Unauthenticated, "The token is invalid or has expired");
    // A session belongs to the device that signed in: once the device has moved to another account, or left this
    // one, what it held here stops working.
    const std::string digest = claims["device"].StringOr();
    if (digest.empty() || UserOfDigest(digest) != claims["user"].StringOr() ||
        MovesOf(digest) != claims["moves"].LongOr()) {
        throw ApiError(Code::Unauthenticated, "The session's device has left this account");
    }
    if (EndingsOf(claims["user"].StringOr()) != claims["endings"].LongOr()) {
        throw ApiError(Code::Unauthenticated, "The session has ended");
    }
    RequireGoodStanding(claims["user"].AsString());
    return claims;
}

std::string Accounts::UserOfDigest(std::string_view digest) const {
    return _database.Row("SELECT user_id FROM devices WHERE digest = ?", {digest})["user_id"].StringOr();
}

void Accounts::RequireGoodStanding(std::string_view userId) const {
    const Json user = _database.Row("SELECT banned FROM users WHERE id = ?", {userId});
    if (user.IsNull()) throw ApiError(Code::NotFound, "No such player");
    if (user["banned"].AsBool()) throw ApiError(Code::PermissionDenied, "This account is banned");
}

}  // namespace orvale::backend
