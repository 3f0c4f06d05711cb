#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvale {

/// The parts of an absolute http or https address.
struct Url {
    bool secure = false;
    std::string host;
    int port = 0;
    /// Begins with "/" and includes the query.
    std::string target;

    static std::optional<Url> Parse(std::string_view text);

    /// Decoded, without the query.
    std::string Path() const;
    /// Empty when the query lacks the key.
    std::string Query(std::string_view key) const;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Seconds for the whole exchange.
    double timeout = 15;
    /// Seconds that may pass without a byte either way before the server is taken for silent and the exchange ends:
    /// a machine that sleeps keeps its connections and says nothing. None waits for the whole `timeout`.
    std::optional<double> silence;
    /// Told, on the main thread, how many bytes of the reply have come.
    std::function<void(int64_t)> onProgress;
    /// On a virtual calendar, whether the game's frames wait for the reply (each for a moment at most). A call whose
    /// answer nothing waits on (a save going up, which is sent again if it is still out when the next is due) lets the
    /// game run on.
    bool holdsTheFrame = true;
    /// The most bytes of a reply's body that this call can honestly need: a page of one of the game server's lists by
    /// default. A reply that announces more, or brings more, is dropped as soon as it passes them, and the call ends
    /// as one that got no reply (`HttpResponse::oversized`).
    int64_t largestReply = DefaultLargestReply;

    static constexpr int64_t DefaultLargestReply = 1 << 20;

    /// Empty when absent. Names ignore case.
    std::string Header(std::string_view name) const;
};

struct HttpResponse {
    /// 0 when no reply came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;
    /// Beside the status and body, where a server sets them (an ETag, a Content-Encoding).
    std::vector<std::pair<std::string, std::string>> headers;
    /// No reply, because the server went silent (see `HttpRequest::silence`): it may be there and asleep.
    bool silent = false;
    /// No reply, because the server sent more than the call could take (`HttpRequest::largestReply`): the server
    /// answers, but asked again at once it would most likely send as much again.
    bool oversized = false;

    static HttpResponse NoReply(std::string why) { return {0, {}, std::move(why)}; }
    static HttpResponse Silent(double seconds) {
        return {0, {}, "The server said nothing for " + std::to_string(static_cast<int>(seconds)) + " s", {}, true};
    }
    static HttpResponse Oversized(int64_t largest) {
        return {0,  {},    "The reply is larger than the " + std::to_string(largest) + " bytes this call can take",
                {}, false, true};
    }

    bool Ok() const { return status >= 200 && status < 300; }
    /// Empty when absent. Names ignore case.
    std::string Header(std::string_view name) const;
    /// The seconds that a server asks for before the same request comes again, with "429 Too Many Requests" or "503
    /// Service Unavailable"; none otherwise.
    std::optional<double> RetryAfter() const;
    std::string ErrorText() const { return status == 0 ? error : "HTTP " + std::to_string(status); }
};

}  // namespace orvale
