// What the server answers to heads of every HTTP version that callers other than the game send, and to handshakes of
// a chat connection that lack what the standard asks of them.

#include <poll.h>

#include "backend/ServerSockets.h"

namespace orvale::backend {
namespace {

struct ServerHeadsTest : ServerSockets {
    /// What the server sends on a new connection after `request`, until it closes the connection (`closed`) or
    /// has said nothing more for a second. A client that `ends` its side of the stream once it has sent the request.
    struct Heard {
        std::string answer;
        bool closed = false;
    };
    Heard Send(const std::string& request, bool ends = false) const {
        const int fd = Connect(port);
        WriteAll(fd, request);
        if (ends) shutdown(fd, SHUT_WR);
        Heard heard;
        char buffer[4096];
        for (;;) {
            pollfd watched{fd, POLLIN, 0};
            if (poll(&watched, 1, 1000) <= 0) break;
            const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) {
                heard.closed = true;
                break;
            }
            heard.answer.append(buffer, static_cast<size_t>(got));
        }
        close(fd);
        return heard;
    }

    static int Answers(const std::string& heard) {
        int count = 0;
        for (size_t at = 0; (at = heard.find("HTTP/1.1 ", at)) != std::string::npos; at += 9) ++count;
        return count;
    }

    static constexpr char Config[] = "GET /promotion/Harbo.json ";
};

TEST_F(ServerHeadsTest, EachVersionOfHttpOneIsServedAndItsConnectionKeptOrClosedAsItsHeadAsks) {
    Start();
    struct Case {
        const char* name;
        std::string request;
        int answers;
        bool closed;
        const char* connection;
    };
    const std::string twice = "HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const std::vector<Case> cases = {
        {"HTTP/1.0", std::string(Config) + "HTTP/1.0\r\n\r\n", 1, true, "Connection: close\r\n"},
        {"HTTP/1.0 with a Host", std::string(Config) + "HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n", 1, true,
         "Connection: close\r\n"},
        {"HTTP/1.0 kept alive, then one more",
         std::string(Config) + "HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n" + Config + "HTTP/1.0\r\n\r\n", 2, true,
         "Connection: keep-alive\r\n"},
        {"HTTP/1.1", std::string(Config) + twice, 1, false, nullptr},
        {"HTTP/1.1 that asks to close, then one more",
         std::string(Config) + "HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n" + Config + twice, 1, true,
         "Connection: close\r\n"},
        {"HTTP/1.1 kept, then one that asks to close",
         std::string(Config) + twice + Config + "HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive, close\r\n\r\n",
         2, true, "Connection: close\r\n"},
    };
    for (const Case& each : cases) {
        const Heard heard = Send(each.request);
        EXPECT_TRUE(heard.answer.starts_with("HTTP/1.1 200 ")) << each.name << ": " << heard.answer.substr(0, 40);
        EXPECT_NE(heard.answer.find("\"Heronwick Post\""), std::string::npos) << each.name;
        EXPECT_EQ(Answers(heard.answer), each.answers) << each.name;
        EXPECT_EQ(heard.closed, each.closed) << each.name;
        if (each.connection) EXPECT_NE(heard.answer.find(each.connection), std::string::npos) << each.name;
        else EXPECT_EQ(heard.answer.find("Connection:"), std::string::npos) << each.name;
    }

    // Another version than 1.x is refused as such, and a version that is none as a bad request.
    EXPECT_TRUE(Send(std::string(Config) + "HTTP/2.0\r\n\r\n").answer.starts_with("HTTP/1.1 505 "));
    EXPECT_TRUE(Send(std::string(Config) + "HTTP/1\r\n\r\n").answer.starts_with("HTTP/1.1 400 "));
    EXPECT_TRUE(Send(std::string(Config) + "HTTP/one\r\n\r\n").answer.starts_with("HTTP/1.1 400 "));
}

TEST_F(ServerHeadsTest, AHeadWhoseLinesEndOtherwiseThanWithCrLfIsRefusedWholeWithNothingAfterItAnswered) {
    Start();
    const std::string crlf = std::string(Config) + "HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"bare LFs, three pipelined", std::string(Config) + "HTTP/1.1\nHost: 127.0.0.1\n\n" + Config +
                                          "HTTP/1.1\nHost: 127.0.0.1\n\n" + Config + "HTTP/1.1\nHost: 127.0.0.1\n\n"},
        {"a bare LF ending the request line", std::string(Config) + "HTTP/1.1\nHost: 127.0.0.1\r\n\r\n"},
        {"a bare LF ending the head", std::string(Config) + "HTTP/1.1\r\nHost: 127.0.0.1\r\n\n"},
        {"a bare LF head after a good one", crlf + Config + "HTTP/1.1\nHost: 127.0.0.1\n\n"},
        {"a bare CR inside a header", std::string(Config) + "HTTP/1.1\r\nHost: 127.0.0.1\rX-Other: 1\r\n\r\n"},
    };
    // The good head before a bad one may be answered, or go with its connection; the bad one never is.
    for (const auto& [name, request] : bad) {
        const Heard heard = Send(request);
        const size_t refused = heard.answer.find("HTTP/1.1 400 ");
        EXPECT_NE(refused, std::string::npos) << name << ": " << heard.answer.substr(0, 40);
        EXPECT_LE(Answers(heard.answer.substr(0, refused)), request.starts_with(crlf) ? 1 : 0) << name;
        EXPECT_EQ(Answers(heard.answer.substr(refused + 1)), 0) << name;
        EXPECT_TRUE(heard.closed) << name;
    }
}

TEST_F(ServerHeadsTest, AChatHandshakeThatLacksWhatTheStandardAsksIsAnsweredWithABadRequest) {
    Start();
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    const std::string key = "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
    const std::string version = "Sec-WebSocket-Version: 13\r\n";
    const std::string upgrade = "Upgrade: websocket\r\nConnection: Upgrade\r\n";
    const std::string rest = "Host: 127.0.0.1\r\nAuthorization: Bearer " + ada->AuthToken + "\r\n";
    const auto handshake = [&](const std::string& line, const std::string& headers) {
        return line + "\r\n" + rest + headers + "\r\n";
    };
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"no key", handshake("GET /ws HTTP/1.1", upgrade + version)},
        {"a key of 15 bytes",
         handshake("GET /ws HTTP/1.1", upgrade + version + "Sec-WebSocket-Key: c2lsZW50IGxpc3RlbmVy\r\n")},
        {"a key that is no base64",
         handshake("GET /ws HTTP/1.1", upgrade + version + "Sec-WebSocket-Key: ************************\r\n")},
        {"two keys", handshake("GET /ws HTTP/1.1", upgrade + version + key + key)},
        {"no version", handshake("GET /ws HTTP/1.1", upgrade + key)},
        {"no upgrade in its Connection", handshake("GET /ws HTTP/1.1", "Upgrade: websocket\r\n" + version + key)},
        {"HTTP/1.0", handshake("GET /ws HTTP/1.0", upgrade + version + key)},
        {"a POST", handshake("POST /ws HTTP/1.1", upgrade + version + key)},
    };
    for (const auto& [name, request] : bad) {
        const Heard heard = Send(request);
        EXPECT_TRUE(heard.answer.starts_with("HTTP/1.1 400 ")) << name << ": " << heard.answer.substr(0, 40);
        EXPECT_TRUE(heard.closed) << name;
    }

    // A version that the server does not speak is answered with the one it does.
    const Heard older = Send(handshake("GET /ws HTTP/1.1", upgrade + key + "Sec-WebSocket-Version: 8\r\n"));
    EXPECT_TRUE(older.answer.starts_with("HTTP/1.1 400 ")) << older.answer.substr(0, 40);
    EXPECT_NE(older.answer.find("Sec-WebSocket-Version: 13\r\n"), std::string::npos);

    // The same handshake whole, with its options in another case and among others, opens the chat connection.
    const Heard good = Send(
        handshake("GET /ws HTTP/1.1", "Upgrade: WebSocket\r\nConnection: keep-alive, upgrade\r\n" + version + key));
    EXPECT_TRUE(good.answer.starts_with("HTTP/1.1 101 ")) << good.answer.substr(0, 40);
    EXPECT_NE(good.answer.find("Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo="), std::string::npos);
}

TEST_F(ServerHeadsTest, AChatHandshakeAtAnyPathButTheChatsOwnIsNotFoundAndLeavesTheLogClean) {
    const std::string log = Paths::Data("host") + "/paths.log";
    Start(Json::Object(), "2>'" + log + "'");
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    const auto handshake = [&](const std::string& path, const std::string& token) {
        return "GET " + path +
               " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\nAuthorization: Bearer " +
               token + "\r\n\r\n";
    };
    // Before, each of these was upgraded, then closed as no such endpoint, and wrote a line of the socket's to the log.
    for (const char* path : {"/ws/", "//ws", "/WS", "/./ws", "/ws;x", "/game/../ws", "/%77s", "http://x/ws", "/ws#"}) {
        const Heard heard = Send(handshake(path, ada->AuthToken));
        EXPECT_TRUE(heard.answer.starts_with("HTTP/1.1 404 Not Found\r\n"))
            << path << ": " << heard.answer.substr(0, 40);
        EXPECT_TRUE(heard.closed) << path;
    }
    // At its own path, with a query or without, the handshake is taken; with a session that is no good, it is closed
    // once upgraded.
    for (const char* path : {"/ws", "/ws?client=1"})
        EXPECT_TRUE(Send(handshake(path, ada->AuthToken)).answer.starts_with("HTTP/1.1 101 ")) << path;
    // A handshake with no host, an empty one, one with a space, or two, is refused as such; before, it went unanswered
    // and wrote that line.
    const std::string good = handshake("/ws", ada->AuthToken);
    const std::string withHost = "Host: 127.0.0.1\r\n";
    for (const std::string& host : {std::string(), std::string("Host: \r\n"), std::string("Host: a b\r\n"),
                                    std::string("Host: 127.0.0.1\r\nHost: 127.0.0.1\r\n")}) {
        std::string request = good;
        request.replace(request.find(withHost), withHost.size(), host);
        const Heard heard = Send(request);
        EXPECT_TRUE(heard.answer.starts_with("HTTP/1.1 400 ")) << host << ": " << heard.answer.substr(0, 40);
        EXPECT_TRUE(heard.closed) << host;
    }
    const Heard stranger = Send(handshake("/ws", "no-such-token"));
    EXPECT_TRUE(stranger.answer.starts_with("HTTP/1.1 101 ")) << stranger.answer.substr(0, 40);
    EXPECT_TRUE(stranger.closed);
    EXPECT_EQ(TimedCall(port, ada->AuthToken).second, "HTTP/1.1 200 OK");
    const std::string written = Files::Read(log).value_or("");
    EXPECT_EQ(written.find("device not open"), std::string::npos) << written.substr(0, 2000);
}

TEST_F(ServerHeadsTest, AClientThatEndsItsSideOnceItsRequestsHaveGoneIsAnsweredThemAllAndThenClosed) {
    Start(WithoutPaceLimits());
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    const auto call = [&ada](const std::string& path, const std::string& body) {
        return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + ada->AuthToken +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    const std::string account = call("/game/account", "{}");
    // A save larger than 64 KB waits for its turn among the large bodies.
    const std::string save =
        call("/game/function/set_user_data",
             Json::Object({{"data", Json::Object({{"save_player_data", std::string(100 << 10, 'x')}})}, {"level", 8}})
                 .Dump());
    const struct {
        const char* what;
        std::string requests;
        int answers;
    } cases[] = {
        {"a call", account, 1},
        {"five calls pipelined", account + account + account + account + account, 5},
        {"a save of 100 KB", save, 1},
        {"a save of 100 KB and a call", save + account, 2},
        {"two calls and a save of 100 KB", account + account + save, 3},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const Heard heard = Send(each.requests, true);
        int answered = 0;
        for (size_t at = 0; (at = heard.answer.find("HTTP/1.1 200 OK", at)) != std::string::npos; ++at) ++answered;
        EXPECT_EQ(Answers(heard.answer), each.answers) << heard.answer.substr(0, 200);
        EXPECT_EQ(answered, each.answers) << heard.answer.substr(0, 200);
        // Once the last answer owed has gone, the connection closes, rather than at its idle timer a minute later.
        EXPECT_TRUE(heard.closed);
    }
}

TEST_F(ServerHeadsTest, AMalformedHeadIsAnsweredAsItsFaultAsksWhetherOrNotItsSenderEndsItsSideAfterIt) {
    Start();
    const std::string host = "Host: 127.0.0.1\r\n";
    const std::string post = "POST /game/account HTTP/1.1\r\n" + host;
    const struct {
        const char* what;
        std::string request;
        const char* status;
    } cases[] = {
        {"no request at all", "HELLO\r\n\r\n", "HTTP/1.1 400 "},
        {"a body in chunks", post + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "HTTP/1.1 411 "},
        {"33 head lines",
         [&] {
             std::string head = "GET /api/version HTTP/1.1\r\n";
             for (int i = 0; i < 33; ++i) head += "X-Line-" + std::to_string(i) + ": 1\r\n";
             return head + "\r\n";
         }(),
         "HTTP/1.1 431 "},
        {"HTTP/2.0", "GET /api/version HTTP/2.0\r\n" + host + "\r\n", "HTTP/1.1 505 "},
        {"a negative length", post + "Content-Length: -1\r\n\r\n", "HTTP/1.1 400 "},
        {"two lengths", post + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}", "HTTP/1.1 400 "},
        {"bare LFs", "GET /api/version HTTP/1.1\nHost: 127.0.0.1\n\n", "HTTP/1.1 400 "},
        {"a handshake without a key",
         "GET /ws HTTP/1.1\r\n" + host +
             "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n\r\n",
         "HTTP/1.1 400 "},
    };
    for (const auto& each : cases) {
        for (const bool ends : {false, true}) {
            SCOPED_TRACE(std::string(each.what) + (ends ? ", then the end of the stream" : ""));
            const Heard heard = Send(each.request, ends);
            EXPECT_TRUE(heard.answer.starts_with(each.status)) << heard.answer.substr(0, 40);
            EXPECT_EQ(Answers(heard.answer), 1);
            EXPECT_TRUE(heard.closed);
        }
    }
}

TEST_F(ServerHeadsTest, TheGoodRequestsPipelinedBeforeAMalformedOneAreAnsweredInOrderThenItsFaultThenTheClose) {
    Start(WithoutPaceLimits());
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    const auto call = [&ada](const std::string& function, const std::string& body) {
        return "POST /game/function/" + function + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
               ada->AuthToken + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };
    const std::string metadata = call("get_metadata", "{}");
    for (const bool ends : {false, true}) {
        SCOPED_TRACE(ends ? "then the end of the stream" : "kept open");
        const std::string town = ends ? "the town that ends" : "the town kept open";
        const std::string save = call(
            "set_user_data", Json::Object({{"data", Json::Object({{"save_player_data", town}})}, {"level", 8}}).Dump());
        const Heard heard = Send(metadata + metadata + save + "HELLO\r\n\r\n", ends);
        EXPECT_EQ(Answers(heard.answer), 4) << heard.answer.substr(0, 300);
        const size_t first = heard.answer.find("HTTP/1.1 200 "), second = heard.answer.find("HTTP/1.1 200 ", first + 1),
                     third = heard.answer.find("HTTP/1.1 200 ", second + 1),
                     refused = heard.answer.find("HTTP/1.1 400 ");
        EXPECT_EQ(first, 0u);
        EXPECT_NE(third, std::string::npos);
        EXPECT_NE(refused, std::string::npos);
        EXPECT_GT(refused, third);
        EXPECT_TRUE(heard.closed);
        const Json stored =
            Await(client->RpcAsync(ada, "save_download", Json::Object({{"keys", Json::Array({"save_player_data"})}})));
        EXPECT_NE(stored.Dump().find(town), std::string::npos) << stored.Dump();
    }
}

TEST_F(ServerHeadsTest, AHeadThatTheStandardRefusesIsABadRequestThoughItCarriesAGoodSession) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string call =
        "POST /game/account HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + ada->AuthToken + "\r\n";
    // A session that is answered 401 is an ended one to the game, which signs in again; a fault of the head is not.
    const std::pair<const char*, std::string> bad[] = {
        {"a space before a header's colon", call + "X-A : b\r\nContent-Length: 2\r\n\r\n{}"},
        {"a space before the length's colon", call + "Content-Length : 2\r\n\r\n{}"},
        {"a tab before a header's colon", call + "X-A\t: b\r\nContent-Length: 2\r\n\r\n{}"},
        {"a header folded onto the line before", call + "X-A: b\r\n c\r\nContent-Length: 2\r\n\r\n{}"},
        {"a length with a sign", call + "Content-Length: +2\r\n\r\n{}"},
        {"a length with a second value", call + "Content-Length: 2, 2\r\n\r\n{}"},
        {"a NUL in a header", call + "X-A: b" + '\0' + "c\r\nContent-Length: 2\r\n\r\n{}"},
        {"a NUL in the length", call + "Content-Length: 2" + '\0' + "\r\n\r\n{}"},
    };
    for (const auto& [what, request] : bad) {
        const Heard heard = Send(request);
        EXPECT_TRUE(heard.answer.starts_with("HTTP/1.1 400 ")) << what << ": " << heard.answer.substr(0, 40);
        EXPECT_TRUE(heard.closed) << what;
    }
    EXPECT_TRUE(Send(call + "X-A: b\r\nContent-Length: 2\r\n\r\n{}").answer.starts_with("HTTP/1.1 200 "));
}

}  // namespace
}  // namespace orvale::backend
