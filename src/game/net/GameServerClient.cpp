#include "game/net/GameServerClient.h"

#include "engine/base/Crypto.h"
#include "engine/base/JsonMapping.h"
#include "engine/base/Random.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/net/Defines.h"
#include "game/net/NetWorkController.h"
#include "platform/Network.h"

namespace orvale {
namespace {

constexpr TimeSpan RenewalMargin = TimeSpan::FromMinutes(5);
/// The server takes a repeat of a renewal from this device for a few seconds; it is sent again only within these.
constexpr double RenewalRepeatSeconds = 4;

Json ClaimsOf(std::string_view token) { return Json::Parse(Base64::DecodeUrl(token.substr(0, token.find('.')))); }

/// When the token runs out, on this device's clock. The server stamps it with its own clock, which may be days away
/// from the device's; a token that says when it was issued lasts its lifetime from the moment it came here.
DateTime ExpiryOf(const Json& claims, DateTime receivedAt) {
    const int64_t expires = claims["exp"].AsLong();
    if (!claims.Find("iat")) return DateTimeOffset::FromUnixTimeSeconds(expires).UtcDateTime();
    return receivedAt + TimeSpan::FromSeconds(static_cast<double>(expires - claims["iat"].AsLong()));
}

/// A reply that may come right if asked again at once: none, or a server's passing fault. A reply too large for its
/// call would come as large again.
bool IsTransient(const HttpResponse& response) {
    return (response.status == 0 && !response.oversized) || response.status >= 500;
}

/// A saved game read back: twice what the server keeps of a player, their save and what lies beside it.
constexpr int64_t SaveReply = 4 << 20;
/// A page of 100 guilds, each with its full lists of bans and of those barred after leaving or a kick: under 3 MB.
constexpr int64_t GuildsReply = 4 << 20;
/// A session's tokens.
constexpr int64_t SessionReply = 64 << 10;

int64_t LargestReplyOf(std::string_view path) {
    if (path == "/game/function/save_download" || path == "/game/function/sync_data_with_auth") return SaveReply;
    if (path == "/game/group/list" || path == "/game/group/list_user" || path == "/game/function/group_info")
        return GuildsReply;
    if (path.starts_with("/session/")) return SessionReply;
    return HttpRequest::DefaultLargestReply;
}

Json ReadReply(const HttpRequest& request, const HttpResponse& response) {
    if (response.Ok()) return Json::Parse(response.body);
    if (response.status == 0) throw NoReplyError(response.error + ": " + request.url, response.silent);
    const Json error = Json::TryParse(response.body).value_or(Json());
    throw ApiResponseException(response.status, error["code"].IntOr(ApiResponseException::Unknown),
                               error["message"].StringOr(response.ErrorText()));
}

std::string BodyText(const Json& body) { return body.IsNull() ? "" : body.Dump(); }

}  // namespace

void LogCallFailure(std::string_view words, const std::exception& error) {
    const std::string line = std::string(words) + error.what();
    const auto* reply = dynamic_cast<const ApiResponseException*>(&error);
    // A call made while the game plays offline, with no session, reached no server either.
    const bool reachedNoServer =
        dynamic_cast<const NoReplyError*>(&error) || dynamic_cast<const NotSignedInError*>(&error);
    if (reachedNoServer || (reply && reply->IsPaced())) Log::Warning(line);
    else Log::Error(line);
}

SessionPtr GameServerSession::Restore(const std::string& authToken, const std::string& refreshToken,
                                      DateTime receivedAt) {
    try {
        const Json claims = ClaimsOf(authToken);
        return std::make_shared<GameServerSession>(authToken, refreshToken, claims["user"].AsString(),
                                                   ExpiryOf(claims, receivedAt),
                                                   ExpiryOf(ClaimsOf(refreshToken), receivedAt));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

GameServerClient::GameServerClient(std::string baseUrl, std::string serverKey)
    : _baseUrl(std::move(baseUrl)), _serverKey(std::move(serverKey)) {}

Task<SessionPtr> GameServerClient::AuthenticateDeviceAsync(std::string deviceId) {
    _deviceId = deviceId;
    return RequestSession("/session/device", Json::Object({{"device_id", deviceId}}));
}

Task<ApiAccount> GameServerClient::GetAccountAsync(SessionPtr session) {
    const auto account = FromJson<ApiAccount>(co_await CallAsync(session, "account"));
    if (account.User.Id.empty()) throw std::runtime_error("The reply names no player");
    co_return account;
}

Task<Json> GameServerClient::CallAsync(SessionPtr session, std::string operation, Json body) {
    return PostWithSession(std::move(session), "/game/" + operation, BodyText(body));
}

Task<Json> GameServerClient::RpcAsync(SessionPtr session, const std::string& function, Json payload) {
    return RpcTextAsync(std::move(session), function, BodyText(payload));
}

Task<Json> GameServerClient::RpcTextAsync(SessionPtr session, const std::string& function, std::string payload,
                                          bool holdsTheFrame) {
    return PostWithSession(std::move(session), "/game/function/" + function, std::move(payload), holdsTheFrame);
}

namespace {

Json Texts(const std::vector<std::string>& texts) {
    Json list = Json::Array();
    for (const std::string& text : texts) list.Push(text);
    return list;
}

Json Targets(const std::vector<std::string>& ids, const std::vector<std::string>& usernames) {
    return Json::Object({{"ids", Texts(ids)}, {"usernames", Texts(usernames)}});
}

}  // namespace

Task<> GameServerClient::AddFriendsAsync(SessionPtr session, std::vector<std::string> ids,
                                         std::vector<std::string> usernames) {
    co_await CallAsync(session, "friend/add", Targets(ids, usernames));
}

Task<> GameServerClient::DeleteFriendsAsync(SessionPtr session, std::vector<std::string> ids,
                                            std::vector<std::string> usernames) {
    co_await CallAsync(session, "friend/delete", Targets(ids, usernames));
}

Task<> GameServerClient::BlockFriendsAsync(SessionPtr session, std::vector<std::string> ids,
                                           std::vector<std::string> usernames) {
    co_await CallAsync(session, "friend/block", Targets(ids, usernames));
}

Task<ApiFriendList> GameServerClient::ListFriendsAsync(SessionPtr session, std::optional<int> state, int limit,
                                                       std::string cursor) {
    Json body = Json::Object({{"limit", limit}, {"cursor", cursor}});
    if (state) body.Set("state", *state);
    co_return FromJson<ApiFriendList>(co_await CallAsync(session, "friend/list", body));
}

Task<ApiUsers> GameServerClient::GetUsersAsync(SessionPtr session, std::vector<std::string> ids) {
    co_return FromJson<ApiUsers>(co_await CallAsync(session, "user/get", Json::Object({{"ids", Texts(ids)}})));
}

Task<ApiNotificationList> GameServerClient::ListNotificationsAsync(SessionPtr session, int limit,
                                                                   std::string cacheableCursor) {
    const Json body = Json::Object({{"limit", limit}, {"cursor", cacheableCursor}});
    co_return FromJson<ApiNotificationList>(co_await CallAsync(session, "notification/list", body));
}

Task<> GameServerClient::DeleteNotificationsAsync(SessionPtr session, std::vector<std::string> ids) {
    co_await CallAsync(session, "notification/delete", Json::Object({{"ids", Texts(ids)}}));
}

Task<SessionPtr> GameServerClient::RequestSession(std::string path, Json body) {
    const Json reply = co_await Post(path, "Key " + _serverKey, body.Dump());
    SessionPtr session =
        GameServerSession::Restore(reply["token"].AsString(), reply["refresh_token"].AsString(), DateTime::UtcNow());
    if (!session) throw std::runtime_error("The server's tokens cannot be read");
    co_return session;
}

Task<SessionPtr> GameServerClient::Renew(std::string refreshToken) {
    if (refreshToken != _doubtful) {
        const HttpRequest request{
            .method = "POST",
            .url = _baseUrl + "/session/refresh",
            .headers = {{"Authorization", "Key " + _serverKey}, {"Content-Type", "application/json"}},
            .body = Json::Object({{"refresh_token", refreshToken}, {"device_id", _deviceId}}).Dump(),
            .timeout = Defines::NET_TIMEOUT,
            .largestReply = SessionReply};
        // An answer lost on the way is asked for again at once, while the server still takes the repeat.
        const double sent = Clock::RealTime();
        for (int attempt = 1;; ++attempt) {
            const HttpResponse response = co_await Network::Send(request);
            if (!IsTransient(response)) {
                NetWorkController::NoteExchange(request.url, response);
                const Json reply = ReadReply(request, response);
                SessionPtr session = GameServerSession::Restore(reply["token"].AsString(),
                                                                reply["refresh_token"].AsString(), DateTime::UtcNow());
                if (!session) throw std::runtime_error("The server's tokens cannot be read");
                co_return session;
            }
            if (response.silent || Clock::RealTime() - sent > RenewalRepeatSeconds || attempt >= _retry.MaxAttempts) {
                NetWorkController::NoteExchange(request.url, response);
                break;
            }
            if (attempt > 1) co_await Delay(0.25 * attempt, TimeKind::Real);
        }
        _doubtful = refreshToken;
    }
    // The device's own sign-in gives a session as good, and ends none of the others.
    if (_deviceId.empty()) throw NoReplyError("The renewal got no answer");
    co_return co_await AuthenticateDeviceAsync(_deviceId);
}

Task<Json> GameServerClient::PostWithSession(SessionPtr session, std::string path, std::string body,
                                             bool holdsTheFrame) {
    if (!session) throw NotSignedInError("There is no session");
    if (session->ExpireTime - DateTime::UtcNow() < RenewalMargin && !session->IsRefreshExpired()) {
        const std::string spent = session->RefreshToken;
        if (_renewing != spent || _renewal.IsDone()) {
            _renewing = spent;
            _renewal = Renew(spent);
        }
        const Task<SessionPtr> renewal = _renewal;
        const SessionPtr renewed = co_await renewal;
        if (session->RefreshToken == spent) {
            *session = *renewed;
            if (onRenewed) onRenewed(*session);
        }
    }
    co_return co_await Post(path, "Bearer " + session->AuthToken, std::move(body), holdsTheFrame);
}

Task<Json> GameServerClient::Post(std::string path, std::string authorization, std::string body, bool holdsTheFrame) {
    const HttpRequest request{.method = "POST",
                              .url = _baseUrl + path,
                              .headers = {{"Authorization", authorization}, {"Content-Type", "application/json"}},
                              .body = std::move(body),
                              .timeout = Defines::NET_TIMEOUT,
                              .holdsTheFrame = holdsTheFrame,
                              .largestReply = LargestReplyOf(path)};
    const RetryConfiguration retry = _retry;
    double longestWait = retry.BaseDelayMs / 1000.0;
    for (int attempt = 1;; ++attempt, longestWait *= 2) {
        const HttpResponse response = co_await Network::Send(request);
        // A server that said nothing is asleep, and would say nothing to the next try either: the caller's own
        // waits try again later, and the player is not held meanwhile.
        if (!IsTransient(response) || response.silent || attempt >= retry.MaxAttempts) {
            NetWorkController::NoteExchange(request.url, response);
            co_return ReadReply(request, response);
        }
        co_await Delay(longestWait * Random::Shared().NextDouble(), TimeKind::Real);
    }
}

}  // namespace orvale
