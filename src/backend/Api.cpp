#include "backend/Api.h"

#include <algorithm>

#include "engine/base/DateTime.h"

namespace orvale::backend {
namespace {

int HttpStatusOf(Code code) {
    switch (code) {
        case Code::InvalidArgument: return 400;
        case Code::Unauthenticated: return 401;
        case Code::PermissionDenied: return 403;
        case Code::NotFound: return 404;
        case Code::AlreadyExists: return 409;
        case Code::ResourceExhausted: return 413;
        case Code::FailedPrecondition: return 400;
        case Code::Unavailable: return 503;
        default: return 500;
    }
}

}  // namespace

HttpResponse ApiError::ToResponse() const {
    HttpResponse response{httpStatus ? httpStatus : HttpStatusOf(code),
                          Json::Object({{"code", static_cast<int>(code)}, {"message", what()}}).Dump()};
    // Whole seconds, as the header has them, and never 0, which would ask for the flood again at once.
    if (retryAfterMs > 0) response.headers.emplace_back("Retry-After", std::to_string((retryAfterMs + 999) / 1000));
    return response;
}

ApiError TooManyRequests(int retryAfterMs) {
    ApiError error(Code::ResourceExhausted, "Too many requests: wait a moment before the next one", 429);
    error.retryAfterMs = std::max(retryAfterMs, 1);
    return error;
}

std::string Call::Text(std::string_view name, size_t maxLength) const {
    const Json& value = body[name];
    if (!value.IsString() || value.AsString().empty() || value.AsString().size() > maxLength) {
        throw ApiError(Code::InvalidArgument, "Missing or invalid " + std::string(name));
    }
    return value.AsString();
}

namespace {

template <class Read>
auto Named(std::string_view name, const Read& read) {
    try {
        return read();
    } catch (const JsonError& error) {
        throw ApiError(Code::InvalidArgument, std::string(name) + ": " + error.what());
    }
}

}  // namespace

int Call::Int(std::string_view name) const { return WholeNumber(body[name], name); }

int Call::IntOr(std::string_view name, int fallback) const {
    const Json& value = body[name];
    return value.IsNull() ? fallback : WholeNumber(value, name);
}

int WholeNumber(const Json& value, std::string_view name) {
    // Not the digits of a text, which the game never sends for a number.
    if (!value.IsNumber()) throw ApiError(Code::InvalidArgument, std::string(name) + " must be a number");
    return Named(name, [&] { return value.AsInt(); });
}

std::string Call::StringOr(std::string_view name, std::string_view fallback) const {
    return Named(name, [&] { return body[name].StringOr(fallback); });
}

size_t BodyLimitOf(std::string_view path) {
    // The calls that carry a whole save.
    for (const std::string_view save : {"/game/function/set_user_data", "/game/function/save_upload"}) {
        if (path == save) return SaveBodyLimit;
    }
    return CallBodyLimit;
}

CallLimit BodyBytesLimit(const CallLimit& calls) {
    if (calls.burst <= 0) return {};
    const double scale = std::max(calls.perSecond / DefaultCallsPerSecond, 1e-3);
    // The largest save, and once more for a retry whose answer was lost.
    const double largest = static_cast<double>(2 * SaveBodyLimit + CallBodyLimit);
    return {.burst = std::max(largest, largest * scale), .perSecond = BodyBytesPerSecondAtDefault * scale};
}

Json Envelope(int statusCode, Json payload) {
    Json envelope = Json::Object({{"status_code", statusCode}});
    if (!payload.IsNull()) envelope.Append("payload", std::move(payload));
    return envelope;
}

HttpResponse JsonResponse(const Json& body) { return {200, body.Dump()}; }

namespace {

/// Whether a text anywhere in the value, a member's name included, holds a NUL: JSON can carry one escaped, but no
/// text of the game's does, and the database and the filters would cut the text short or choke on it.
bool HoldsNul(const Json& value) {
    if (value.IsString()) return value.AsString().find('\0') != std::string::npos;
    if (value.IsArray()) return std::ranges::any_of(value.Items(), HoldsNul);
    if (value.IsObject()) {
        return std::ranges::any_of(value.Members(), [](const Json::Member& member) {
            return member.name.find('\0') != std::string::npos || HoldsNul(member.value);
        });
    }
    return false;
}

}  // namespace

Json ParseBody(std::string_view body) {
    Json parsed = body.empty() ? Json::Object() : Json::Parse(body);
    if (!parsed.IsObject()) throw ApiError(Code::InvalidArgument, "The body must be an object");
    RefuseNul(parsed);
    return parsed;
}

void RefuseNul(const Json& value) {
    if (HoldsNul(value)) throw ApiError(Code::InvalidArgument, "A text may not hold a NUL character");
}

int64_t UnixNow() { return DateTimeOffset::UtcNow().ToUnixTimeSeconds(); }

}  // namespace orvale::backend
