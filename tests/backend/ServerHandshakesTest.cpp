#include <sys/resource.h>

#include <QSslSocket>

#include "backend/ServerSockets.h"

namespace orvale::backend {
namespace {

/// A server that speaks HTTPS itself, with a certificate of the test's own.
struct ServerHandshakesTest : ServerSockets {
    void StartSecure(const Json& settings = Json::Object()) {
        Files::CreateFolder(Paths::Data("host"));
        const std::string pem = Paths::Data("host/server.pem");
        ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout '" + pem +
                               "' -out '" + pem + "' 2>/dev/null")
                                  .c_str()),
                  0);
        Start(settings, "--certificate '" + pem + "' --key '" + pem + "'");
    }

    /// A call without a session over HTTPS on a new connection from `from`: how long its handshake and answer took,
    /// and the answer's first line, or why none came.
    std::pair<double, std::string> SecureCall(const char* from) const {
        QElapsedTimer timer;
        timer.start();
        QSslSocket tls;
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        tls.bind(QHostAddress(from));
        tls.connectToHostEncrypted("127.0.0.1", static_cast<quint16>(port));
        if (!tls.waitForEncrypted(5000)) return {static_cast<double>(timer.elapsed()), "no handshake"};
        tls.write("POST /api/version HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
        QByteArray answer;
        while (!answer.contains("\r\n") && tls.waitForReadyRead(5000)) answer += tls.readAll();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        return {ms, answer.contains("\r\n") ? answer.left(answer.indexOf("\r\n")).toStdString() : "no answer"};
    }

    /// `count` such calls from `from`, one after the other with `pause` between: their times, and how many were
    /// answered.
    std::pair<Latencies, int> SecureCalls(const char* from, int count, std::chrono::milliseconds pause = {}) const {
        Latencies calls;
        int answered = 0;
        for (int i = 0; i < count; ++i) {
            const auto [ms, status] = SecureCall(from);
            calls.Add(ms);
            answered += status.starts_with("HTTP/1.1 ") ? 1 : 0;
            std::this_thread::sleep_for(pause);
        }
        return {calls, answered};
    }

    ~ServerHandshakesTest() override {
        for (const int fd : held) close(fd);
    }

    std::vector<int> held;
};

TEST_F(ServerHandshakesTest, ConnectionsOfOneAddressThatNeverFinishTheirHandshakesLeaveRoomForOthers) {
    StartSecure();
    ASSERT_TRUE(server && server->Pid() > 0);
    const rlimit files{1024, 1024};
    ASSERT_EQ(prlimit(server->Pid(), RLIMIT_NOFILE, &files, nullptr), 0);
    EXPECT_TRUE(SecureCall("127.0.0.3").second.starts_with("HTTP/1.1 ")) << "the server speaks HTTPS";

    // One address opens more connections than the server has files, each sending the first bytes of a handshake
    // and then nothing: each waits for its handshake, as one that never sends its head waits for its head, and its
    // address holds no more of them than of those. (The address's budget stands raised, as for every crowd of these
    // tests, so that it is the count of the connections that wait which holds them back.)
    for (int i = 0; i < 1100; ++i) {
        const int fd = Connect(port, 0, "127.0.0.2");
        WriteAll(fd, std::string("\x16\x03\x01\x00\xc8\x01", 6));
        held.push_back(fd);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // Another address is answered as on a quiet server, well within the time that the others' handshakes take.
    auto [calls, answered] = SecureCalls("127.0.0.3", 8);
    std::printf(
        "beside 1,100 unfinished handshakes of one address under 1,024 files: %d of 8 answered, median %.1f ms, "
        "slowest %.1f ms\n",
        answered, calls.Median(), calls.Percentile(1));
    EXPECT_EQ(answered, 8);
    EXPECT_LT(calls.Percentile(1), 2000);
}

TEST_F(ServerHandshakesTest, AddressesMakingHandshakesWithoutPauseTakeTheirBudgetsAndLeaveAnotherAddressAnswered) {
    // The budget of calls without a session as it stands by default.
    StartSecure(Json::Object({{ServerProcess::AddressCallBurst, 200}, {ServerProcess::AddressCallPace, 20}}));
    Latencies alone = SecureCalls("127.0.0.9", 8).first;

    // Four addresses each make handshakes on six connections at once, as fast as the server takes them, and ask
    // nothing: each handshake costs the server a signature.
    constexpr int Addresses = 4, Each = 6;
    std::atomic<bool> done = false;
    std::vector<std::atomic<int>> made(Addresses);
    std::vector<std::thread> crowd;
    for (int a = 0; a < Addresses; ++a) {
        for (int c = 0; c < Each; ++c) {
            crowd.emplace_back([&, a] {
                const QString from = QString("127.0.0.%1").arg(2 + a);
                while (!done) {
                    QSslSocket tls;
                    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
                    tls.bind(QHostAddress(from));
                    tls.connectToHostEncrypted("127.0.0.1", static_cast<quint16>(port));
                    const bool encrypted = tls.waitForEncrypted(2000);
                    tls.abort();
                    // A refused handshake is tried again a moment later, as a client does (connections opened as
                    // fast as they are closed are another matter, which the door's own limits bound).
                    if (encrypted) ++made[static_cast<size_t>(a)];
                    else std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            });
        }
    }
    QElapsedTimer crowding;
    crowding.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    auto [beside, answered] = SecureCalls("127.0.0.9", 16, std::chrono::milliseconds(100));
    done = true;
    const double seconds = static_cast<double>(crowding.elapsed()) / 1000;
    for (std::thread& thread : crowd) thread.join();
    int most = 0;
    for (const auto& count : made) most = std::max(most, count.load());
    std::printf(
        "another address's calls over HTTPS: alone median %.1f ms, slowest %.1f ms; beside %d addresses making "
        "handshakes without pause (at most %d each in %.1f s) %d of 16 answered, median %.1f ms, 95%% within "
        "%.1f ms\n",
        alone.Median(), alone.Percentile(1), Addresses, most, seconds, answered, beside.Median(),
        beside.Percentile(0.95));
    EXPECT_EQ(answered, 16);
    // A handshake takes two calls of the budget: 100 at once, and 10 a second after them.
    EXPECT_LE(most, 100 + static_cast<int>(10 * (seconds + 1)));
    EXPECT_LT(beside.Median(), alone.Median() + 40);
}

}  // namespace
}  // namespace orvale::backend
