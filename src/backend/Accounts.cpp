#include "backend/Accounts.h"

#include "engine/base/Crypto.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"

namespace orvale::backend {
namespace {

constexpr TimeSpan SessionValidity = TimeSpan::FromDays(1);
constexpr TimeSpan RefreshValidity = TimeSpan::FromDays(30);
constexpr size_t MinDeviceIdLength = 10;
constexpr size_t UserNameLength = 8;

std::string Timestamp() { return DateTime::UtcNow().ToIso8601(); }

/// Device ids are credentials, so only their digests are stored.
std::string DeviceDigest(std::string_view deviceId) { return Crypto::ToHex(Crypto::Sha256(deviceId)); }

Routes::RawHandler WithServerKey(const std::string& serverKey, Routes::Handler handler) {
    return [=](const HttpRequest& request, const Url&) {
        if (!Crypto::SecretsEqual(request.Header("Authorization"), "Key " + serverKey)) {
            throw ApiError(Code::Unauthenticated, "Wrong server key");
        }
        return JsonResponse(handler({.body = ParseBody(request.body)}));
    };
}

}  // namespace

Accounts::Accounts(const Config& config, Database& database, const Tokens& tokens, Routes& routes)
    : _database(database), _tokens(tokens) {
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS users (
            id TEXT PRIMARY KEY, username TEXT NOT NULL, display_name TEXT NOT NULL DEFAULT '',
            avatar_url TEXT NOT NULL DEFAULT '', metadata TEXT NOT NULL DEFAULT '{}',
            create_time TEXT NOT NULL, update_time TEXT NOT NULL, banned INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE IF NOT EXISTS devices (digest TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users);
        CREATE TABLE IF NOT EXISTS links (
            provider TEXT NOT NULL, platform_id TEXT NOT NULL, user_id TEXT NOT NULL REFERENCES users,
            PRIMARY KEY (provider, platform_id), UNIQUE (user_id, provider)))");

    routes.open["/session/device"] = WithServerKey(config.serverKey, std::bind_front(&Accounts::SignInDevice, this));
    routes.open["/session/refresh"] = WithServerKey(config.serverKey, std::bind_front(&Accounts::Refresh, this));
    routes.operations["account"] = std::bind_front(&Accounts::Account, this);
    routes.operations["unlink/device"] = std::bind_front(&Accounts::UnlinkDevice, this);
}

Call Accounts::Authorize(const HttpRequest& request) const {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string header = request.Header("Authorization");
    Call call = CallerOf("session", header.starts_with(Scheme) ? header.substr(Scheme.size()) : "");
    call.body = ParseBody(request.body);
    return call;
}

std::string Accounts::UserOfDevice(std::string_view deviceId) const {
    return _database.Row("SELECT user_id FROM devices WHERE digest = ?", {DeviceDigest(deviceId)})["user_id"]
        .StringOr();
}

void Accounts::MoveDevice(std::string_view deviceId, std::string_view userId) {
    _database.Run("INSERT OR REPLACE INTO devices VALUES (?, ?)", {DeviceDigest(deviceId), userId});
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
    _database.Run("UPDATE users SET metadata = ?, update_time = ? WHERE id = ?", {metadata, Timestamp(), userId});
}

bool Accounts::SetBanned(std::string_view userId, bool banned) {
    return _database.Run("UPDATE users SET banned = ? WHERE id = ?", {banned, userId}) > 0;
}

Json Accounts::SignInDevice(const Call& call) {
    const std::string deviceId = call.Text("device_id");
    if (deviceId.size() < MinDeviceIdLength) throw ApiError(Code::InvalidArgument, "The device id is too short");
    std::string userId = UserOfDevice(deviceId);
    if (userId.empty()) userId = CreateAccount(deviceId);
    RequireGoodStanding(userId);
    return IssueSession(userId, Guid::New());
}

Json Accounts::Refresh(const Call& call) const {
    const Call caller = CallerOf("refresh", call.Text("refresh_token"));
    return IssueSession(caller.userId, caller.sessionId);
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
    _database.Run("DELETE FROM devices WHERE digest = ? AND user_id = ?",
                  {DeviceDigest(call.Text("device_id")), call.userId});
    return Json::Object();
}

std::string Accounts::CreateAccount(std::string_view deviceId) {
    const std::string userId = Guid::New();
    const std::string now = Timestamp();
    _database.Run("INSERT INTO users (id, username, create_time, update_time) VALUES (?, ?, ?, ?)",
                  {userId, userId.substr(0, UserNameLength), now, now});
    MoveDevice(deviceId, userId);
    return userId;
}

Json Accounts::IssueSession(const std::string& userId, const std::string& sessionId) const {
    const Json claims = Json::Object({{"user", userId}, {"session", sessionId}});
    return Json::Object({{"token", _tokens.Issue("session", claims, SessionValidity)},
                         {"refresh_token", _tokens.Issue("refresh", claims, RefreshValidity)}});
}

Call Accounts::CallerOf(std::string_view tokenKind, std::string_view token) const {
    const Json claims = _tokens.Verify(tokenKind, token);
    if (claims.IsNull()) throw ApiError(Code::Unauthenticated, "The token is invalid or has expired");
    RequireGoodStanding(claims["user"].AsString());
    return {claims["user"].AsString(), claims["session"].AsString()};
}

void Accounts::RequireGoodStanding(std::string_view userId) const {
    const Json user = _database.Row("SELECT banned FROM users WHERE id = ?", {userId});
    if (user.IsNull()) throw ApiError(Code::NotFound, "No such player");
    if (user["banned"].AsBool()) throw ApiError(Code::PermissionDenied, "This account is banned");
}

}  // namespace orvale::backend
