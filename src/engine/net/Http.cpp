/*
 * Splits absolute http and https addresses into their parts and looks up single values in queries
 * and header lists. Url keeps its target encoded; Path and Query cut out their piece first and
 * decode it last, so an escaped "&" inside a value does not end it.
 */
#include "engine/net/Http.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace orvale {

std::optional<Url> Url::Parse(std::string_view text) {
    Url url;
    url.secure = text.starts_with("https://");
    if (!url.secure && !text.starts_with("http://")) return std::nullopt;
    text.remove_prefix(text.find("//") + 2);

    const size_t slash = text.find('/');
    url.target = slash == std::string_view::npos ? "/" : text.substr(slash);
    const std::string_view authority = text.substr(0, slash);
    // A bracketed IPv6 host has colons of its own: "[::1]" ends with the bracket and so names no
    // port, while "[::1]:8080" splits at its last colon.
    const size_t colon = authority.ends_with(']') ? std::string_view::npos : authority.rfind(':');
    url.host = authority.substr(0, colon);
    const int defaultPort = url.secure ? 443 : 80;
    // An unreadable port becomes 0, which the range check below refuses.
    url.port =
        colon == std::string_view::npos ? defaultPort : Strings::TryParseInt(authority.substr(colon + 1)).value_or(0);
    if (url.host.empty() || url.port <= 0 || url.port > UINT16_MAX) return std::nullopt;
    return url;
}

std::string Url::Path() const { return Strings::UrlDecode(target.substr(0, target.find('?'))); }

std::string Url::Query(std::string_view key) const {
    const size_t mark = target.find('?');
    if (mark == std::string::npos) return {};
    // With the "=" included, "id" does not match "idx=3"; the first match wins.
    const std::string prefix = std::string(key) + "=";
    for (const std::string& pair : Strings::Split(target.substr(mark + 1), '&')) {
        if (pair.starts_with(prefix)) return Strings::UrlDecode(pair.substr(prefix.size()));
    }
    return {};
}

namespace {

std::string HeaderIn(const std::vector<std::pair<std::string, std::string>>& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (Strings::EqualsIgnoreCase(key, name)) return value;
    }
    return {};
}

}  // namespace

std::string HttpRequest::Header(std::string_view name) const { return HeaderIn(headers, name); }

std::string HttpResponse::Header(std::string_view name) const { return HeaderIn(headers, name); }

std::optional<double> HttpResponse::RetryAfter() const {
    constexpr int TooManyRequests = 429, Unavailable = 503;
    if (status != TooManyRequests && status != Unavailable) return std::nullopt;
    // Only the count of seconds: a server that names a date is not waited for.
    const std::string value(Strings::Trim(Header("Retry-After")));
    // Digits alone rule out signs and fractions too, so std::stod always gets a number; more than
    // six digits count as 1e6 seconds.
    if (value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return value.size() > 6 ? 1e6 : std::stod(value);
}

}  // namespace orvale
