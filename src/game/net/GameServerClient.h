#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/core/Task.h"

namespace orvale {

/// A call that the game server refused.
class ApiResponseException : public std::runtime_error {
public:
    /// The gRPC status codes that the game tells apart.
    enum Code {
        Unknown = 2,
        NotFound = 5,
        AlreadyExists = 6,
        PermissionDenied = 7,
        ResourceExhausted = 8,
        FailedPrecondition = 9,
        Unauthenticated = 16
    };

    ApiResponseException(int httpStatus, int grpcStatus, const std::string& message)
        : std::runtime_error(message), StatusCode(httpStatus), GrpcStatusCode(grpcStatus) {}

    /// The account is gone or the token is no good: only a new sign-in helps.
    bool IsSessionLost() const { return GrpcStatusCode == NotFound || GrpcStatusCode == Unauthenticated; }
    /// The server asks the game to slow down for a moment ("429 Too Many Requests"), which says nothing of the call.
    bool IsPaced() const { return StatusCode == TooManyRequestsStatus; }

    static constexpr int TooManyRequestsStatus = 429;

    int StatusCode;
    int GrpcStatusCode;
};

/// A call that got no reply at all: the server is down, stopped or out of reach. It says nothing of the call itself,
/// which may be tried again once the server answers.
class NoReplyError : public std::runtime_error {
public:
    explicit NoReplyError(const std::string& what, bool silent = false) : std::runtime_error(what), _silent(silent) {}
    /// The server took the connection and then said nothing: it may have the call, and carry it out later.
    bool Silent() const { return _silent; }

private:
    bool _silent = false;
};

/// Logs a call that failed: as an error, except a call that got no reply, which is an outage and no fault of the
/// game's, or one that the server asked to come later, and is a warning.
void LogCallFailure(std::string_view words, const std::exception& error);

/// A call made while the game has no session: it plays offline, or has not signed in yet. Nothing reached the server.
class NotSignedInError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct GameServerSession {
    std::string AuthToken;
    std::string RefreshToken;
    std::string UserId;
    DateTime ExpireTime;
    DateTime RefreshExpireTime;

    /// Null when a token cannot be read. The tokens came from the server at `receivedAt`, on this device's clock.
    static std::shared_ptr<GameServerSession> Restore(const std::string& authToken, const std::string& refreshToken,
                                                      DateTime receivedAt);

    bool IsExpired() const { return DateTime::UtcNow() >= ExpireTime; }
    bool IsRefreshExpired() const { return DateTime::UtcNow() >= RefreshExpireTime; }
};

/// Shared, because the client renews a session in place.
using SessionPtr = std::shared_ptr<GameServerSession>;

struct ApiUser {
    std::string Id;
    std::string Username;
    std::string DisplayName;
    std::string AvatarUrl;
    /// JSON text.
    std::string Metadata;
    DateTime CreateTime;
    DateTime UpdateTime;
    std::string FacebookId;
    std::string GoogleId;
    std::string AppleId;
    ORVALE_FIELDS(Renamed("id", Id), Renamed("username", Username), Renamed("display_name", DisplayName),
                  Renamed("avatar_url", AvatarUrl), Renamed("metadata", Metadata), Renamed("create_time", CreateTime),
                  Renamed("update_time", UpdateTime), Renamed("facebook_id", FacebookId),
                  Renamed("google_id", GoogleId), Renamed("apple_id", AppleId))
};

struct ApiUsers {
    std::vector<ApiUser> Users;
    ORVALE_FIELDS(Renamed("users", Users))
};

/// A relation with another player. States: 0 friends, 1 a request the player sent, 2 one they received, 3 blocked.
struct ApiFriend {
    ApiUser User;
    int State = 0;
    ORVALE_FIELDS(Renamed("user", User), Renamed("state", State))
};

struct ApiFriendList {
    std::vector<ApiFriend> Friends;
    std::string Cursor;
    ORVALE_FIELDS(Renamed("friends", Friends), Renamed("cursor", Cursor))
};

/// A message that the server keeps for the player until it is deleted. The content is JSON text.
struct ApiNotification {
    std::string Id;
    std::string Subject;
    std::string Content;
    int Code = 0;
    std::string SenderId;
    DateTime CreateTime;
    bool Persistent = false;
    ORVALE_FIELDS(Renamed("id", Id), Renamed("subject", Subject), Renamed("content", Content), Renamed("code", Code),
                  Renamed("sender_id", SenderId), Renamed("create_time", CreateTime), Renamed("persistent", Persistent))
};

struct ApiNotificationList {
    std::vector<ApiNotification> Notifications;
    /// Continues after this page; the same cursor gives only what came since.
    std::string CacheableCursor;
    ORVALE_FIELDS(Renamed("notifications", Notifications), Renamed("cacheable_cursor", CacheableCursor))
};

struct ApiAccount {
    ApiUser User;
    ORVALE_FIELDS(Renamed("user", User))
};

/// Speaks to the game server. A task fails with ApiResponseException when the server refuses, and with another
/// exception when no usable reply comes. No reply at all and server errors are retried first.
class GameServerClient final : public Object {
public:
    struct RetryConfiguration {
        int BaseDelayMs = 500;
        int MaxAttempts = 4;
    };

    GameServerClient(std::string baseUrl, std::string serverKey);

    void SetGlobalRetryConfiguration(RetryConfiguration retry) { _retry = retry; }
    /// Told of each session that has been renewed, whose new tokens are to be kept: the server takes each refresh
    /// token once, and a spent one that comes back ends every session of the player.
    std::function<void(const GameServerSession&)> onRenewed;

    /// Creates the account when the device has none.
    Task<SessionPtr> AuthenticateDeviceAsync(std::string deviceId);
    Task<ApiAccount> GetAccountAsync(SessionPtr session);
    /// A built-in operation, such as "link/facebook". A session that is about to expire is renewed first.
    Task<Json> CallAsync(SessionPtr session, std::string operation, Json body = {});
    /// A server function; gives its reply envelope.
    Task<Json> RpcAsync(SessionPtr session, const std::string& function, Json payload = {});
    /// The same with a payload that is JSON text already.
    /// `holdsTheFrame` false for a call whose answer nothing waits on (see HttpRequest).
    Task<Json> RpcTextAsync(SessionPtr session, const std::string& function, std::string payload,
                            bool holdsTheFrame = true);

    /// Sends a friend request, or accepts the one that the other player sent.
    Task<> AddFriendsAsync(SessionPtr session, std::vector<std::string> ids, std::vector<std::string> usernames = {});
    /// Ends a friendship or a request in either direction, and lifts the player's own block.
    Task<> DeleteFriendsAsync(SessionPtr session, std::vector<std::string> ids,
                              std::vector<std::string> usernames = {});
    Task<> BlockFriendsAsync(SessionPtr session, std::vector<std::string> ids, std::vector<std::string> usernames = {});
    /// All states when `state` is empty.
    Task<ApiFriendList> ListFriendsAsync(SessionPtr session, std::optional<int> state, int limit, std::string cursor);
    Task<ApiUsers> GetUsersAsync(SessionPtr session, std::vector<std::string> ids);
    Task<ApiNotificationList> ListNotificationsAsync(SessionPtr session, int limit, std::string cacheableCursor);
    Task<> DeleteNotificationsAsync(SessionPtr session, std::vector<std::string> ids);

private:
    Task<SessionPtr> RequestSession(std::string path, Json body);
    /// A new session for one that is about to expire, by its refresh token, or else by the device's sign-in.
    Task<SessionPtr> Renew(std::string refreshToken);
    Task<Json> PostWithSession(SessionPtr session, std::string path, std::string body, bool holdsTheFrame = true);
    Task<Json> Post(std::string path, std::string authorization, std::string body, bool holdsTheFrame = true);

    std::string _baseUrl;
    std::string _serverKey;
    RetryConfiguration _retry;
    /// The renewal under way, and the refresh token that it spends: calls that find the same session about to expire
    /// wait for it, so that the token is sent once.
    Task<SessionPtr> _renewal;
    std::string _renewing;
    /// The device that signed in, which a repeated renewal names.
    std::string _deviceId;
    /// A refresh token whose renewal got no answer: the server may have spent it, and would take it back later as a
    /// copy. It is never sent again; the device signs in anew in its place.
    std::string _doubtful;
};

}  // namespace orvale
