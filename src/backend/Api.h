#pragma once

#include <functional>
#include <map>

#include "backend/Budget.h"
#include "engine/base/Json.h"
#include "engine/net/Http.h"

namespace orvale::backend {

/// The codes of an error reply, as gRPC numbers them.
enum class Code {
    InvalidArgument = 3,
    NotFound = 5,
    AlreadyExists = 6,
    PermissionDenied = 7,
    ResourceExhausted = 8,
    FailedPrecondition = 9,
    Internal = 13,
    /// The server cannot do it now, whatever is asked: its disk is full or has become read-only.
    Unavailable = 14,
    Unauthenticated = 16,
};

/// Thrown by a handler to refuse a request. Nothing that the request did is kept.
struct ApiError : std::runtime_error {
    ApiError(Code errorCode, const std::string& message) : std::runtime_error(message), code(errorCode) {}
    /// With an HTTP status of the caller's choice, for a refusal that must not look like a passing fault.
    ApiError(Code errorCode, const std::string& message, int status)
        : std::runtime_error(message), code(errorCode), httpStatus(status) {}

    HttpResponse ToResponse() const;

    Code code;
    int httpStatus = 0;
    /// For a refusal of pace: how long the caller should wait before asking again, told in `Retry-After`.
    int retryAfterMs = 0;
};

/// The pace error: the player's budget of calls or bytes is spent for now. HTTP 429, with when to come back.
ApiError TooManyRequests(int retryAfterMs);

/// One request of a player, who is known from a credential and never from what the body claims.
struct Call {
    /// Empty only in a command from a device that has no account.
    std::string userId;
    /// Empty in a command.
    std::string sessionId;
    Json body;

    /// A member that must be a non-empty text of modest length.
    std::string Text(std::string_view name, size_t maxLength = 1024) const;
    /// A member that must be a whole number (a number, not a text of digits); one that is absent or of another type
    /// is refused under its name.
    int Int(std::string_view name) const;
    /// A member that may be absent, for the fallback; one of another type is refused under its name.
    int IntOr(std::string_view name, int fallback) const;
    std::string StringOr(std::string_view name, std::string_view fallback = {}) const;
};

/// Where the services enter their handlers.
struct Routes {
    using Handler = std::function<Json(const Call&)>;
    using RawHandler = std::function<HttpResponse(const HttpRequest&, const Url&)>;

    /// POST /game/NAME, with a session: the built-in operations of the game server.
    std::map<std::string, Handler, std::less<>> operations;
    /// POST /game/function/NAME, with a session. They answer with an Envelope.
    std::map<std::string, Handler, std::less<>> functions;
    /// POST /api/NAME, enciphered. The reply gets "status": "ok" unless the handler sets one.
    std::map<std::string, Handler, std::less<>> commands;
    /// Anything else, by the beginning of its path. These check their callers themselves.
    std::map<std::string, RawHandler, std::less<>> open;
};

/// The value as a whole number; a text, even of digits, or a fraction is refused with code 3 under the name.
int WholeNumber(const Json& value, std::string_view name);

/// The largest body that a call of the path may send: a save's is the largest, and most calls need a few kB. A body
/// beyond it is refused by its announced length, before it is read.
constexpr size_t SaveBodyLimit = 1 << 20;
constexpr size_t CallBodyLimit = 64 << 10;
size_t BodyLimitOf(std::string_view path);
/// A body's bytes beyond the first few kB take from a budget of their own, beside the unit of their call, before it is
/// read: what reading, parsing and storing them costs the server grows with them, and hundreds of players who each
/// send what their budget lets through must not take the server from everyone else. With the default budget of calls
/// (10 a second), a player may send the largest save twice at once (a retry whose answer was lost) and 16 kB a
/// second after that, a full save a minute; the game sends a save at most every five minutes. A budget of calls of
/// another pace scales this one with it.
constexpr size_t FreeBodyBytes = 4 << 10;
constexpr double BodyBytesPerSecondAtDefault = 16 << 10;
constexpr double DefaultCallsPerSecond = 10;
CallLimit BodyBytesLimit(const CallLimit& calls);

Json Envelope(int statusCode, Json payload = {});
HttpResponse JsonResponse(const Json& body);
/// The JSON object of a request's body; an empty body is an empty object.
Json ParseBody(std::string_view body);
/// Refuses a value that holds a NUL in any of its texts, as a bad argument.
void RefuseNul(const Json& value);
int64_t UnixNow();

}  // namespace orvale::backend
