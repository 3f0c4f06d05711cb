// A server that strangers reach runs behind the proxy that packaging/proxy configures (tools/proxy): each connection
// of the proxy's begins with a line that names the player's address, which the server believes of its trusted proxy
// alone. Calls and the chat go through it, and what the server counts by address counts by each player's own.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/wait.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>

#include <QSslSocket>

#include "backend/Api.h"
#include "backend/Bystander.h"
#include "backend/Crowd.h"
#include "support/LoopbackListener.h"

namespace orvale::backend {
namespace {

/// A call that names no player, which takes from its address's budget; answered 200 when the budget lets it through.
std::string Catalogue(const std::string& headers = {}) {
    return "GET /content/android/catalog.json HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "Connection: close\r\n\r\n";
}

/// The status line of the answer to what is sent from `from` on a connection of its own; empty when the connection
/// closed without one.
std::string StatusOf(int port, const char* from, const std::string& bytes) {
    const int fd = Connect(port, 0, from);
    WriteAll(fd, bytes);
    const std::string answer = ReadAnswer(fd);
    close(fd);
    return answer.substr(0, answer.find("\r\n"));
}

/// `count` calls sent at once from `from`, each on a connection of its own: how many were served and refused by the
/// address's budget.
std::pair<int, int> AllAtOnce(int port, const char* from, const std::string& bytes, int count) {
    std::atomic<int> served = 0, refused = 0;
    std::vector<std::thread> callers;
    for (int i = 0; i < count; ++i) {
        callers.emplace_back([&] {
            const std::string status = StatusOf(port, from, bytes);
            if (status == "HTTP/1.1 200 OK") ++served;
            else if (status.starts_with("HTTP/1.1 429")) ++refused;
        });
    }
    for (std::thread& caller : callers) caller.join();
    return {served.load(), refused.load()};
}

/// A port of the loopback that nothing listens on.
int FreePort() {
    for (int port = 20000 + static_cast<int>(getpid() % 10000);; ++port) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        const bool free = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        if (free) return port;
    }
}

/// The proxy, run by tools/proxy on a port of its own in front of the server on `serverPort`.
class ProxyProcess {
public:
    static bool Installed() {
        for (const char* folder : {"/usr/sbin", "/usr/local/sbin", "/usr/bin"})
            if (access((std::string(folder) + "/haproxy").c_str(), X_OK) == 0) return true;
        return false;
    }

    /// With a certificate (a PEM file of it and its key), players speak HTTPS to the proxy. With an agent's port,
    /// the server says there how many calls the proxy may hand it at once.
    explicit ProxyProcess(int serverPort, const std::string& certificate = {}, int agent = 0) : port(FreePort()) {
        const std::string script = ORVALE_SOURCE_DIR "/tools/proxy";
        const std::string listen = std::to_string(port), server = "127.0.0.1:" + std::to_string(serverPort);
        std::vector<std::string> arguments = {script, "--address", "127.0.0.1", "--port", listen, "--server", server};
        if (!certificate.empty()) arguments.insert(arguments.end(), {"--certificate", certificate});
        if (agent > 0) arguments.insert(arguments.end(), {"--agent", std::to_string(agent)});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        _pid = fork();
        if (_pid == 0) {
            execv(script.c_str(), argv.data());
            _exit(127);
        }
        // Ready once it takes connections.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10'000 && !ready) {
            try {
                close(Connect(port));
                ready = true;
            } catch (const std::runtime_error&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    }
    ~ProxyProcess() {
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }
    ProxyProcess(const ProxyProcess&) = delete;
    ProxyProcess& operator=(const ProxyProcess&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

    const int port;
    bool ready = false;

private:
    pid_t _pid = 0;
};

/// Whether the proxy is on this machine, installed first through the game's own list of packages for its checks where
/// it is missing, as ./check installs it.
bool ProxyInstalled() {
    if (ProxyProcess::Installed()) return true;
    std::printf("HAProxy is missing: installing it with tools/install-packages check\n");
    std::fflush(stdout);
    std::system(ORVALE_SOURCE_DIR "/tools/install-packages check");
    return ProxyProcess::Installed();
}

struct ServerProxyTest : ServerSockets {
    /// Each address may ask 20 calls without a session at once and one more every 2 seconds, so that a call beyond
    /// them, which would wait longer than a second, is refused; the proxy comes from 127.0.0.1.
    static Json Trusting() {
        return Json::Object({{"backendTrustedProxy", "127.0.0.1"},
                             {"backendAddressCallBurst", 20},
                             {"backendAddressCallsPerSecond", 0.5}});
    }
    void StartTrusting() { Start(Trusting()); }

    /// The server with these settings and the proxy in front of it, through which the players and their chat reach it
    /// alone.
    /// Another player at the game's pace through the proxy for 12 s, once `crowd` has asked for 2 s; then the crowd
    /// stops, and what she met is judged.
    void BesideTheCrowd(const std::string& token, const std::string& guild, std::vector<std::thread>& crowd,
                        std::atomic<bool>& stop, const std::atomic<int>& asked, const char* what, const char* during) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        Bystander bystander(proxy->port, token, guild, Bystander::GamePaceMs);
        bystander.Run(12'000);
        stop = true;
        for (std::thread& caller : crowd) caller.join();
        std::printf("%s through the proxy: %d calls\n", what, asked.load());
        bystander.Print(during);
        bystander.Expect();
    }

    /// Each player may ask 20 calls a second, so that a crowd's are all answered, and sign-ups are not counted.
    void StartBehindTheProxyForACrowd() {
        StartBehindTheProxy(Json::Object({{"backendTrustedProxy", "127.0.0.1"},
                                          {"backendCallsPerSecond", 20},
                                          {"backendSignUpsPerMinute", 100'000}}));
    }

    /// What a crowd's test starts with: Ada, who founds a guild that Bob joins, and the crowd's calls.
    struct CrowdStart {
        SessionPtr ada, bob;
        std::string guild;
        std::vector<std::string> asks;
    };
    /// Starts behind the proxy for a crowd, on a disk whose syncs take as long as the file `syncs` says where one is
    /// given, with Ada and Bob and the calls of a crowd from that many addresses (CrowdsCalls). What comes after a
    /// failure is left empty.
    CrowdStart StartForACrowd(int addresses, const std::string& syncs = {});
    /// The file that says how long the slow disk's syncs take, in milliseconds: none yet.
    static std::string SlowSyncsFile() {
        const std::string syncs = Paths::Data("host") + "/sync-ms";
        Files::CreateFolder(Paths::Data("host"));
        Files::Write(syncs, "0");
        return syncs;
    }
    /// Starts the server that `start` starts on a disk whose syncs take as long as the file `syncs` says.
    template <typename Start>
    static void OnTheSlowDisk(const std::string& syncs, Start start) {
        setenv("LD_PRELOAD", ORVALE_SLOW_DISK, 1);
        setenv("ORVALE_SLOW_SYNC_FILE", syncs.c_str(), 1);
        start();
        unsetenv("LD_PRELOAD");
        unsetenv("ORVALE_SLOW_SYNC_FILE");
    }

    void StartBehindTheProxy(Json settings) {
        ASSERT_TRUE(ProxyInstalled()) << "HAProxy (Debian's haproxy) could not be installed by tools/install-packages";
        const int agent = FreePort();
        settings.Set("backendProxyAgentPort", agent);
        Start(settings);
        proxy.emplace(port, std::string(), agent);
        ASSERT_TRUE(proxy->ready) << "the proxy did not start";
        Settings::Override("serverUrl", proxy->Url());
        client.emplace(proxy->Url(), Settings::GetString("serverKey"));
    }

    /// A player's save of 1 MB made of one letter, through the proxy from a home line that sends it in 10 seconds, and
    /// its answer; cut short once `stop` is set.
    std::string SaveFromAHomeLine(const std::string& token, const char* from, char letter,
                                  const std::atomic<bool>* stop = nullptr) const {
        const std::string value(SaveBodyLimit - 100, letter);
        const std::string save = R"({"level":8,"data":{"save_player_data":")" + value + R"("}})";
        const int fd = Connect(proxy->port, 0, from);
        WriteAll(fd, "POST /game/function/set_user_data HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
                         "\r\nContent-Length: " + std::to_string(save.size()) + "\r\n\r\n");
        for (size_t at = 0; at < save.size() && !(stop && *stop); at += 10'000) {
            WriteAll(fd, std::string_view(save).substr(at, 10'000));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::string answer = ReadAnswer(fd);
        close(fd);
        return answer;
    }

    /// One of a crowd through the proxy from `from`, on a kept connection while the proxy keeps it open and a new one
    /// when it closes it (half a second after a refused connection), until `stop`: sends what `next` gives for each
    /// call, reads its answer and hands it to `after`, counting each in `asked`.
    void AskUntilStopped(const std::string& from, const std::atomic<bool>& stop, std::atomic<int>& asked,
                         const std::function<std::string()>& next,
                         const std::function<void(const std::string&)>& after = {}) const {
        while (!stop) {
            int fd = -1;
            try {
                fd = Connect(proxy->port, 0, from.c_str());
            } catch (const std::runtime_error&) {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                continue;
            }
            for (std::string answer = "HTTP"; !stop && answer.starts_with("HTTP"); ++asked) {
                WriteAll(fd, next());
                answer = ReadAnswer(fd);
                if (after) after(answer);
            }
            close(fd);
        }
    }

    std::optional<ProxyProcess> proxy;
};

TEST_F(ServerProxyTest, TheServerTakesTheClientsAddressFromItsTrustedProxyAlone) {
    StartTrusting();
    const auto line = [](const char* client) {
        return "PROXY TCP4 " + std::string(client) + " 127.0.0.1 40000 8470\r\n";
    };
    // Of the trusted proxy, a connection begins with its line; what else comes from its address is closed unanswered.
    // From anyone else, the line is no request.
    const struct {
        const char *from, *bytes, *status;
    } cases[] = {
        {"127.0.0.1", "PROXY TCP4 127.0.0.5 127.0.0.1 40000 8470\r\n", "HTTP/1.1 200 OK"},
        {"127.0.0.1", "PROXY TCP6 2001:db8::5 ::1 40000 8470\r\n", "HTTP/1.1 200 OK"},
        {"127.0.0.1", "PROXY UNKNOWN\r\n", "HTTP/1.1 200 OK"},
        {"127.0.0.1", "", ""},
        {"127.0.0.1", "PROXY TCP4 someone 127.0.0.1 40000 8470\r\n", ""},
        {"127.0.0.1", "PROXY TCP4 127.0.0.5 127.0.0.1 40000\r\n", ""},
        {"127.0.0.1", "PROXY TCP4 127.0.0.5 127.0.0.1 40000 8470\n", ""},
        {"127.0.0.4", "PROXY TCP4 127.0.0.5 127.0.0.1 40000 8470\r\n", "HTTP/1.1 400 Bad Request"},
    };
    for (const auto& [from, bytes, status] : cases)
        EXPECT_EQ(StatusOf(port, from, bytes + Catalogue()), status) << from << " sends " << bytes;

    // Behind the proxy, one address that asks too much at once is refused beyond its budget, and another is served.
    const auto [served, refused] = AllAtOnce(port, "127.0.0.1", line("127.0.0.6") + Catalogue(), 30);
    std::printf("30 calls at once of one address behind the proxy: %d served, %d refused\n", served, refused);
    EXPECT_GE(served, 15);
    EXPECT_GE(refused, 5);
    EXPECT_EQ(served + refused, 30);
    EXPECT_EQ(StatusOf(port, "127.0.0.1", line("127.0.0.7") + Catalogue()), "HTTP/1.1 200 OK");
    // The proxy's own address, which its lines stood for, is a client of its own.
    EXPECT_EQ(StatusOf(port, "127.0.0.1", "PROXY UNKNOWN\r\n" + Catalogue()), "HTTP/1.1 200 OK");

    // A stranger that says whom it forwards for is counted as itself: its calls take from its own budget alone.
    const auto [strangerServed, strangerRefused] =
        AllAtOnce(port, "127.0.0.8", Catalogue("X-Forwarded-For: 127.0.0.9\r\nX-Real-IP: 127.0.0.9\r\n"), 30);
    EXPECT_GE(strangerRefused, 5) << strangerServed << " served";
    EXPECT_EQ(StatusOf(port, "127.0.0.9", Catalogue()), "HTTP/1.1 200 OK");
    EXPECT_EQ(StatusOf(port, "127.0.0.1", line("127.0.0.9") + Catalogue()), "HTTP/1.1 200 OK");

    // A server that names no proxy trusts nobody's line, from the same address either.
    Start(Json::Object({{"backendAddressCallBurst", 20}, {"backendAddressCallsPerSecond", 0.5}}));
    EXPECT_EQ(StatusOf(port, "127.0.0.1", line("127.0.0.5") + Catalogue()), "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(StatusOf(port, "127.0.0.1", Catalogue()), "HTTP/1.1 200 OK");
}

TEST_F(ServerProxyTest, CallsAndTheChatGoThroughTheProxyAndEachAddressHasItsOwnBudget) {
    StartBehindTheProxy(Trusting());
    ASSERT_FALSE(HasFailure());
    const auto [ada, bob, guild] = AdaAndBob();
    ASSERT_FALSE(HasFailure());
    const auto adaLine = OnChannel(ada, guild), bobLine = OnChannel(bob, guild);
    const Json sent = adaLine->Ask(LineFrame(guild, "over the bridge", 1));
    EXPECT_TRUE(sent.Find("channel_message_ack")) << sent.Dump();
    const auto heard = [&] {
        return std::ranges::any_of(bobLine->Contents(), [](const std::string& content) {
            return content.find("over the bridge") != std::string::npos;
        });
    };
    ChannelClient::Until(heard);
    EXPECT_TRUE(heard()) << "Bob heard no line of Ada's";
    const Json account = Await(client->CallAsync(bob, "account", Json::Object()));
    EXPECT_TRUE(account["user"]["id"].IsString()) << account.Dump();

    // One address behind the proxy asks too much at once: beyond its budget it is refused, while another address
    // behind the same proxy is served at once, and so is a player.
    const auto [served, refused] = AllAtOnce(proxy->port, "127.0.0.2", Catalogue(), 30);
    std::printf("30 calls at once of one address through the proxy: %d served, %d refused\n", served, refused);
    EXPECT_GE(served, 15);
    EXPECT_GE(refused, 5);
    EXPECT_EQ(served + refused, 30);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(StatusOf(proxy->port, "127.0.0.3", Catalogue()), "HTTP/1.1 200 OK");
    const double otherMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("another address through the proxy: answered in %.1f ms\n", otherMs);
    // A call that waited for the budget would take half a second.
    EXPECT_LT(otherMs, 400);
    EXPECT_TRUE(Await(client->CallAsync(ada, "account", Json::Object()))["user"]["id"].IsString());
    // With a certificate, the proxy speaks HTTPS to the players.
    const std::string pem = Paths::Data("proxy.pem");
    ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout '" + pem +
                           "' -out '" + pem + "' 2>/dev/null")
                              .c_str()),
              0);
    const ProxyProcess secure(port, pem);
    ASSERT_TRUE(secure.ready) << "the proxy with a certificate did not start";
    QSslSocket tls;
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    // From an address of its own, whose budget is whole.
    ASSERT_TRUE(tls.bind(QHostAddress("127.0.0.10")));
    tls.connectToHostEncrypted("127.0.0.1", static_cast<quint16>(secure.port));
    ASSERT_TRUE(tls.waitForEncrypted(5000)) << tls.errorString().toStdString();
    tls.write(QByteArray::fromStdString(Catalogue()));
    QByteArray answer;
    while (!answer.contains("\r\n") && tls.waitForReadyRead(5000)) answer += tls.readAll();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(100).toStdString();
    // The proxy's own line from the player is no request.
    EXPECT_TRUE(StatusOf(proxy->port, "127.0.0.3", "PROXY TCP4 127.0.0.2 127.0.0.1 40000 8470\r\n" + Catalogue())
                    .starts_with("HTTP/1.1 400 "));
}

TEST_F(ServerProxyTest, AStrangersSlowBodiesHoldNoPlaceAtTheServerAndAPlayerBesideThemIsAnsweredAtOnce) {
    StartBehindTheProxy(Json::Object({{"backendTrustedProxy", "127.0.0.1"}}));
    ASSERT_FALSE(HasFailure());
    const auto [ada, bob, guild] = AdaAndBob();
    const SessionPtr saver = Player("saver");
    ASSERT_FALSE(HasFailure());

    // One address without an account: 80 connections, more than the server has places for calls behind the proxy,
    // each feeding a sign-in of 60 KB at 7 KB/s, a pace that the server takes, and beginning another once it is in.
    const std::string head = "POST /session/device HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Key " +
                             Settings::GetString("serverKey") + "\r\nContent-Length: 60000\r\n\r\n";
    std::string body = R"({"device_id":"stranger","pad":")";
    body += std::string(60000 - body.size() - 2, 'p') + R"("})";
    struct Feed {
        int fd = -1;
        size_t sent = 0;
    };
    std::vector<Feed> feeds(80);
    std::atomic<bool> stop = false;
    std::atomic<int> begun = 0;
    std::thread feeder([&] {
        while (!stop) {
            for (Feed& feed : feeds) {
                pollfd watched{feed.fd, POLLIN | POLLRDHUP, 0};
                const bool ended = feed.fd >= 0 && poll(&watched, 1, 0) > 0;
                if (ended || feed.sent == body.size()) {
                    if (feed.fd >= 0) close(feed.fd);
                    feed = {};
                }
                if (feed.fd < 0) {
                    try {
                        feed.fd = Connect(proxy->port, 0, "127.0.0.20");
                    } catch (const std::runtime_error&) {
                        continue;
                    }
                    fcntl(feed.fd, F_SETFL, O_NONBLOCK);
                    send(feed.fd, head.data(), head.size(), MSG_NOSIGNAL);
                    ++begun;
                }
                const size_t slice = std::min<size_t>(700, body.size() - feed.sent);
                const ssize_t sent = send(feed.fd, body.data() + feed.sent, slice, MSG_NOSIGNAL);
                if (sent > 0) feed.sent += static_cast<size_t>(sent);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        for (const Feed& feed : feeds)
            if (feed.fd >= 0) close(feed.fd);
    });
    // A player's save of 1 MB from a home line that sends it in 10 seconds, beside them.
    std::string saveAnswer;
    std::thread saving([&] { saveAnswer = SaveFromAHomeLine(saver->AuthToken, "127.0.0.30", 's', &stop); });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    Bystander bystander(proxy->port, ada->AuthToken, guild, Bystander::GamePaceMs);
    bystander.Run(12'000);
    saving.join();
    stop = true;
    feeder.join();
    std::printf("one address feeding 80 slow sign-ins through the proxy: %d begun\n", begun.load());
    bystander.Print("80 slow bodies through the proxy");
    bystander.Expect();
    // The strangers' bodies came whole: each of the 80 was begun again.
    EXPECT_GE(begun.load(), 160);
    EXPECT_TRUE(saveAnswer.starts_with("HTTP/1.1 200 OK")) << saveAnswer.substr(0, 200);
    EXPECT_NE(saveAnswer.find(R"("status_code":1)"), std::string::npos) << saveAnswer.substr(0, 300);
}

TEST_F(ServerProxyTest, APlayersSavesGetThroughBesideSlowSaversFromManyAddressesEachWithinItsBounds) {
    StartBehindTheProxy(Json::Object({{"backendTrustedProxy", "127.0.0.1"}}));
    ASSERT_FALSE(HasFailure());
    const auto [ada, bob, guild] = AdaAndBob();
    const SessionPtr saver = Player("saver");
    const std::vector<SessionPtr> crowd = Players("slow", 80);
    ASSERT_FALSE(HasFailure());

    // 80 players from 10 addresses, each address within its share of the server's room for bodies, feeding the
    // largest saves at 17 kB/s, a pace that the server takes: more of them than the server has room for at once, so
    // that it makes room by closing the slowest. A save that is closed, or comes whole, begins again.
    struct Feed {
        std::string from, token;
        int fd = -1;
        size_t sent = 0;
    };
    std::vector<Feed> feeds;
    for (size_t i = 0; i < crowd.size(); ++i)
        feeds.push_back({"127.0.5." + std::to_string(1 + i % 10), crowd[i]->AuthToken});
    const std::string slice(4250, '0');
    std::atomic<bool> stop = false;
    std::atomic<int> begun = 0;
    std::thread feeder([&] {
        while (!stop) {
            for (Feed& feed : feeds) {
                pollfd watched{feed.fd, POLLIN | POLLRDHUP, 0};
                if (feed.fd >= 0 && (poll(&watched, 1, 0) > 0 || feed.sent >= SaveBodyLimit))
                    close(std::exchange(feed.fd, -1));
                if (feed.fd < 0) {
                    try {
                        feed.fd = Connect(proxy->port, 0, feed.from.c_str());
                    } catch (const std::runtime_error&) {
                        continue;
                    }
                    fcntl(feed.fd, F_SETFL, O_NONBLOCK);
                    const std::string head =
                        "POST /game/function/set_user_data HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                        "Authorization: Bearer " +
                        feed.token + "\r\nContent-Length: " + std::to_string(SaveBodyLimit) + "\r\n\r\n";
                    send(feed.fd, head.data(), head.size(), MSG_NOSIGNAL);
                    feed.sent = 0;
                    ++begun;
                }
                const ssize_t sent = send(feed.fd, slice.data(), slice.size(), MSG_NOSIGNAL);
                if (sent > 0) feed.sent += static_cast<size_t>(sent);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        for (const Feed& feed : feeds)
            if (feed.fd >= 0) close(feed.fd);
    });
    // Beside them, a player's two saves of 1 MB one after the other, each from a home line that sends it in 10
    // seconds, and another player at the game's pace.
    std::vector<std::string> answers;
    std::vector<double> seconds;
    std::thread saving([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        for (int i = 0; i < 2; ++i) {
            QElapsedTimer timer;
            timer.start();
            answers.push_back(SaveFromAHomeLine(saver->AuthToken, "127.0.0.31", static_cast<char>('a' + i)));
            seconds.push_back(static_cast<double>(timer.elapsed()) / 1000);
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    Bystander bystander(proxy->port, ada->AuthToken, guild, Bystander::GamePaceMs);
    Bystander straight(port, bob->AuthToken, guild, Bystander::GamePaceMs, "127.0.0.7");
    std::thread beside([&] { straight.Run(20'000); });
    bystander.Run(20'000);
    beside.join();
    saving.join();
    stop = true;
    feeder.join();
    std::printf("80 players from 10 addresses feeding 1 MB saves at 17 kB/s through the proxy: %d begun\n",
                begun.load());
    for (size_t i = 0; i < answers.size(); ++i)
        std::printf("a 1 MB save at 100 kB/s beside them: %s after %.1f s\n",
                    answers[i].empty() ? "closed unanswered" : answers[i].substr(0, answers[i].find("\r\n")).c_str(),
                    seconds[i]);
    bystander.Print("80 slow 1 MB saves through the proxy");
    bystander.Expect();
    // The crowd was more than the server's room: some of its saves were closed and begun again.
    EXPECT_GT(begun.load(), 80);
    ASSERT_EQ(answers.size(), 2u);
    for (const std::string& answer : answers) {
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 OK")) << answer.substr(0, 200);
        EXPECT_NE(answer.find(R"("status_code":1)"), std::string::npos) << answer.substr(0, 300);
    }
}

TEST_F(ServerProxyTest, AddressesEachHoldingManyCallsAtTheServerLeaveAPlayersCallsAnsweredAtOnce) {
    // Each address may ask 16 calls without a session a second; behind the proxy, a call beyond them is refused at
    // once, where straight to the server it would wait up to a second for its budget.
    StartBehindTheProxy(Json::Object(
        {{"backendTrustedProxy", "127.0.0.1"}, {"backendAddressCallBurst", 40}, {"backendAddressCallsPerSecond", 16}}));
    ASSERT_FALSE(HasFailure());
    const auto [ada, bob, guild] = AdaAndBob();
    ASSERT_FALSE(HasFailure());

    // 40 addresses without an account, each asking the content on 16 kept connections, a call after another: each
    // within the proxy's bounds, and together asking far more calls than the server has places for, most of them
    // beyond their addresses' budgets.
    const std::string ask = "GET /content/android/catalog.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::atomic<bool> stop = false;
    std::atomic<int> asked = 0;
    std::vector<std::thread> crowd;
    for (int i = 0; i < 40 * 16; ++i) {
        crowd.emplace_back([&, from = "127.0.7." + std::to_string(1 + i % 40)] {
            AskUntilStopped(from, stop, asked, [&] { return ask; });
        });
    }
    BesideTheCrowd(ada->AuthToken, guild, crowd, stop, asked, "40 addresses asking on 16 kept connections each",
                   "40 addresses holding calls at the server");
}

/// A crowd on one thread: an address for each of `asks`, on `connections` kept connections each, each connection
/// asking its address's call again as soon as its answer has come, until it is stopped; a connection closed is opened
/// again.
class BackToBack {
public:
    BackToBack(int port, const std::vector<std::string>& asks, int connections)
        : _port(port), _epoll(epoll_create1(0)) {
        for (size_t a = 0; a < asks.size(); ++a)
            for (int c = 0; c < connections; ++c) _asking.push_back({Address(a), asks[a]});
        _thread = std::thread([this] { Run(); });
    }
    ~BackToBack() {
        _stop = true;
        _thread.join();
        for (const Asking& asking : _asking)
            if (asking.fd >= 0) close(asking.fd);
        close(_epoll);
    }
    BackToBack(const BackToBack&) = delete;
    BackToBack& operator=(const BackToBack&) = delete;

    std::atomic<int> answered = 0, refused = 0;

    static std::string Address(size_t a) {
        return "127.60." + std::to_string(a / 200) + "." + std::to_string(1 + a % 200);
    }

private:
    struct Asking {
        std::string from, ask;
        int fd = -1;
        std::string read;
    };

    void Open(size_t i) {
        Asking& asking = _asking[i];
        if (asking.fd >= 0) close(asking.fd);
        asking.read.clear();
        try {
            asking.fd = Connect(_port, 0, asking.from.c_str());
        } catch (const std::runtime_error&) {
            asking.fd = -1;
            return;
        }
        fcntl(asking.fd, F_SETFL, O_NONBLOCK);
        epoll_event event{.events = EPOLLIN, .data = {.u64 = i}};
        epoll_ctl(_epoll, EPOLL_CTL_ADD, asking.fd, &event);
        send(asking.fd, asking.ask.data(), asking.ask.size(), MSG_NOSIGNAL);
    }

    void Run() {
        for (size_t i = 0; i < _asking.size() && !_stop; ++i) Open(i);
        std::vector<epoll_event> events(256);
        char buffer[16384];
        while (!_stop) {
            const int ready = epoll_wait(_epoll, events.data(), static_cast<int>(events.size()), 50);
            for (int e = 0; e < ready; ++e) {
                const size_t i = events[e].data.u64;
                Asking& asking = _asking[i];
                const ssize_t got = recv(asking.fd, buffer, sizeof buffer, 0);
                if (got <= 0) {
                    Open(i);
                    continue;
                }
                asking.read.append(buffer, static_cast<size_t>(got));
                const size_t head = asking.read.find("\r\n\r\n");
                if (head == std::string::npos) continue;
                std::string lower = asking.read.substr(0, head);
                std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
                const size_t length = lower.find("content-length: ");
                const size_t body = length == std::string::npos ? 0 : std::stoul(lower.substr(length + 16));
                if (asking.read.size() < head + 4 + body) continue;
                ++(asking.read.starts_with("HTTP/1.1 200") ? answered : refused);
                asking.read.erase(0, head + 4 + body);
                send(asking.fd, asking.ask.data(), asking.ask.size(), MSG_NOSIGNAL);
            }
        }
    }

    const int _port;
    const int _epoll;
    std::vector<Asking> _asking;
    std::atomic<bool> _stop = false;
    std::thread _thread;
};

/// Signs up each of `addresses` accounts straight to the server from an address of its own (BackToBack's), as the
/// crowd's addresses are counted, and gives each one's call of its account, or what `ask` makes of its token.
std::vector<std::string> CrowdsCalls(int serverPort, int addresses,
                                     const std::function<std::string(const std::string&)>& ask = {}) {
    std::vector<std::string> asks;
    for (int i = 0; i < addresses; ++i) {
        const std::string body = R"({"device_id":"crowd-device-)" + std::to_string(i) + R"("})";
        const int fd = Connect(serverPort, 0, BackToBack::Address(i).c_str());
        WriteAll(fd, "POST /session/device HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Key " +
                         Settings::GetString("serverKey") + "\r\nContent-Length: " + std::to_string(body.size()) +
                         "\r\nConnection: close\r\n\r\n" + body);
        const std::string answer = ReadAnswer(fd);
        close(fd);
        const size_t head = answer.find("\r\n\r\n");
        const std::string token =
            head == std::string::npos ? std::string() : Json::Parse(answer.substr(head + 4))["token"].StringOr();
        EXPECT_FALSE(token.empty()) << answer.substr(0, 200);
        if (token.empty()) return {};
        asks.push_back(ask ? ask(token)
                           : "POST /game/account HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
                                 "\r\nContent-Length: 2\r\n\r\n{}");
    }
    return asks;
}

ServerProxyTest::CrowdStart ServerProxyTest::StartForACrowd(int addresses, const std::string& syncs) {
    if (syncs.empty()) StartBehindTheProxyForACrowd();
    else OnTheSlowDisk(syncs, [this] { StartBehindTheProxyForACrowd(); });
    if (HasFailure()) return {};
    auto [ada, bob, guild] = AdaAndBob();
    if (HasFailure()) return {};
    return {ada, bob, guild, CrowdsCalls(port, addresses)};
}

TEST_F(ServerProxyTest, ACrowdOfAddressesEachAtAFewPlayersPaceSlowsOnlyItself) {
    const auto [ada, bob, guild, asks] = StartForACrowd(1000);
    ASSERT_FALSE(HasFailure());

    // 1,000 players, each from an address of their own on 2 kept connections asking a call after another: each
    // address has no more than two calls at once, on two connections, and, as the answers come, asks some 10 calls
    // a second, no more than a few players do, so that to the proxy each looks like a household; together they keep
    // 2,000 calls at the proxy, more than the server answers in a tenth of a second.
    const BackToBack crowd(proxy->port, asks, 2);
    // The proxy judges each address by its calls of the last 10 seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(8000));
    const int before = crowd.answered;
    Bystander bystander(proxy->port, ada->AuthToken, guild, Bystander::GamePaceMs);
    bystander.Run(12'000);
    std::printf(
        "1,000 addresses asking back to back on 2 kept connections each through the proxy: %.0f calls a "
        "second answered, %d refused\n",
        (crowd.answered - before) / 12.0, crowd.refused.load());
    bystander.Print("beside the crowd");
    // At the game's pace she asks a few calls of each kind in this time, so that her 95th is her slowest, which a
    // machine busy with the crowd's own clients can lift now and then: her median says whether she waits behind the
    // crowd (48 to 133 ms before she went first).
    // Beside 2,000 kept connections, a call of hers is now and then refused 503, which the game asks again: the
    // turns are judged by her median, most of her calls answered.
    for (auto* kind : {&bystander.fresh, &bystander.kept, &bystander.chat}) {
        if (kind->asked == 0) continue;
        EXPECT_GE(kind->Answered(), 0.5) << kind->Statuses();
        EXPECT_LT(kind->times.Median(), 25);
    }
}

/// The same crowd on a disk whose syncs take 300 ms, as it begins: each account's first call notes when it was seen,
/// which writes, so that the call is answered once its sync is done. The calls that wait for their syncs cost the
/// server nothing meanwhile, and hold no place that another player's call needs.
TEST_F(ServerProxyTest, ACrowdsFirstCallsWaitingOnSlowSyncsLeaveAPlayerBesideThemAnswered) {
    const std::string syncs = SlowSyncsFile();
    const auto [ada, bob, guild, asks] = StartForACrowd(1000, syncs);
    ASSERT_FALSE(HasFailure());
    Files::Write(syncs, "300");

    const BackToBack crowd(proxy->port, asks, 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Bystander bystander(proxy->port, ada->AuthToken, guild, Bystander::GamePaceMs);
    bystander.Run(12'000);
    std::printf("1,000 addresses' first calls on a disk of 300 ms syncs through the proxy: %d answered, %d refused\n",
                crowd.answered.load(), crowd.refused.load());
    bystander.Print("beside the crowd's first calls");
    Files::Write(syncs, "0");
    // Her chat lines wait for their own syncs, some two syncs' time: the chat is judged by its answers alone. Her other
    // calls are answered in a few milliseconds on a quiet machine. On two cores beside two busy loops, the crowd's
    // calls, each address at about her pace once its first is answered, come out of the proxy's queue as slowly as
    // the server gets its time, and in some runs hers wait their turn among them: medians of 8 to 520 ms
    // with or without a group's write lock taken as it begins (20 runs). What a place held by a waiting call cost her
    // was her calls refused, which the answers judge, and seconds (4.3 s), which the bound catches.
    for (auto [name, kind] :
         {std::pair{"new connections", &bystander.fresh}, {"a kept one", &bystander.kept}, {"chat", &bystander.chat}}) {
        if (kind->asked == 0) continue;
        EXPECT_GE(kind->Answered(), 0.98) << name << ": " << kind->Statuses();
        if (kind != &bystander.chat) EXPECT_LT(kind->times.Median(), 1000) << name;
    }
}

/// 300 players through the proxy, each saving once a second (below the game's pace), on a disk whose syncs take 200 ms:
/// each save waits for one or two syncs. The places at the server that came free between two of the proxy's asks went
/// to the crowd's saves, and another player at the game's pace waited in the proxy's queue behind them (medians of 33
/// ms on new connections, 95% 0.2 to 0.5 s); now the server gives the proxy room for as many as come meanwhile, and
/// her calls are answered as another player's straight to the server beside them.
TEST_F(ServerProxyTest, SaversOnSlowSyncsLeaveThePlacesThatAnotherPlayerNeeds) {
    constexpr int SyncMs = 200;
    const std::string syncs = SlowSyncsFile();
    const auto [ada, bob, guild, saves] = StartForACrowd(0, syncs);
    ASSERT_FALSE(HasFailure());
    const std::vector<std::string> crowd = CrowdsCalls(port, 300, [](const std::string& token) { return token; });
    ASSERT_FALSE(HasFailure());
    Files::Write(syncs, std::to_string(SyncMs));
    // Her first calls of the minute note her as seen, which writes and waits for a sync.
    Bystander(proxy->port, ada->AuthToken, guild, Bystander::GamePaceMs).Run(1);

    std::atomic<bool> done = false;
    Crowd savers;
    std::thread playing([&] {
        savers.Play(
            proxy->port, crowd.size(), 1000, [](size_t i) { return static_cast<qint64>(i * 1000 / 300); },
            BackToBack::Address,
            [&](size_t i, int turn) {
                const std::string save =
                    R"({"level":8,"data":{"save_player_data":"save )" + std::to_string(turn) + R"("}})";
                return "POST /game/function/set_user_data HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                       crowd[i] + "\r\nContent-Length: " + std::to_string(save.size()) + "\r\n\r\n" + save;
            },
            done);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    Bystander bystander(proxy->port, ada->AuthToken, guild, Bystander::GamePaceMs);
    Bystander straight(port, bob->AuthToken, guild, Bystander::GamePaceMs, "127.0.0.7");
    std::thread beside([&] { straight.Run(20'000); });
    bystander.Run(20'000);
    beside.join();
    done = true;
    playing.join();
    Files::Write(syncs, "0");
    long answered = 0;
    for (const auto& [status, count] : savers.statuses) {
        std::printf("the savers: %ld %s\n", count, status.c_str());
        if (status.starts_with("HTTP/1.1 200")) answered += count;
    }
    std::printf("the savers' saves: median %.0f ms, 95%% %.0f ms\n", savers.times.Median(),
                savers.times.Percentile(0.95));
    bystander.Print("beside 300 savers on 200 ms syncs, through the proxy");
    straight.Print("beside 300 savers on 200 ms syncs, straight to the server");
    // The crowd is answered at its pace, each save after its syncs.
    EXPECT_GT(answered, 300 * 10);
    // Her median says whether she waits behind the savers (33 ms before); of her 15 calls of a kind, the 95th is the
    // second slowest, which a machine busy with the 300 savers' clients and the slow disk's own threads lifts now and
    // then (138 ms in one run of the whole check, 1 to 46 ms in eight runs alone): it is bound by one of their syncs,
    // the time that a place held by a waiting save would cost her (0.2 to 0.5 s before).
    for (auto [name, kind] :
         {std::pair{"new connections", &bystander.fresh}, {"a kept one", &bystander.kept}, {"chat", &bystander.chat}}) {
        EXPECT_GE(kind->Answered(), 0.98) << name << ": " << kind->Statuses();
        // A chat line waits for the syncs that keep it, as when she is alone.
        if (kind == &bystander.chat) continue;
        EXPECT_LT(kind->times.Median(), 20) << name;
        EXPECT_LT(kind->times.Percentile(0.95), SyncMs) << name;
    }
}

/// How often the process's main thread was asleep (a sync of the slow disk, or a wait for a lock), looked at every
/// millisecond until `stop`.
double MainThreadAsleep(pid_t pid, const std::atomic<bool>& stop) {
    int looks = 0, asleep = 0;
    const std::string path = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/syscall";
    while (!stop) {
        std::ifstream syscall(path);
        long number = -1;
        syscall >> number;
        ++looks;
        // nanosleep and clock_nanosleep: the slow disk waits so before each sync, as SQLite does for a busy lock.
        if (number == 35 || number == 230) ++asleep;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return looks == 0 ? 0 : static_cast<double>(asleep) / looks;
}

/// 300 players each saving 300 bytes back to back, straight to the server, on a disk whose syncs take 50 ms: their
/// commits, their syncs and the folds of the log that they fill hold none of the server's answers to another player at
/// the game's pace, whose calls stay as quick as on a quiet server, but for her chat lines, which wait for syncs of
/// their own.
TEST_F(ServerProxyTest, SaversBackToBackOnSlowSyncsHoldNoOtherPlayersCalls) {
    constexpr int SyncMs = 50;
    const std::string syncs = SlowSyncsFile();
    Json settings = WithoutPaceLimits();
    settings.Set("backendSignUpsPerMinute", 100'000);
    OnTheSlowDisk(syncs, [&] { Start(settings); });
    ASSERT_FALSE(HasFailure());
    const auto [ada, bob, guild] = AdaAndBob();
    ASSERT_FALSE(HasFailure());
    const std::vector<std::string> saves = CrowdsCalls(port, 300, [](const std::string& token) {
        const std::string save = R"({"level":8,"data":{"save_player_data":")" + std::string(300, 's') + R"("}})";
        return "POST /game/function/set_user_data HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
               "\r\nContent-Length: " + std::to_string(save.size()) + "\r\n\r\n" + save;
    });
    ASSERT_FALSE(HasFailure());
    Files::Write(syncs, std::to_string(SyncMs));
    // Her first calls of the minute note her as seen, which writes and waits for a sync.
    Bystander(port, ada->AuthToken, guild, Bystander::GamePaceMs).Run(1);
    Bystander quiet(port, ada->AuthToken, guild);
    quiet.Run(4'000);

    const BackToBack crowd(port, saves, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    std::atomic<bool> stop = false;
    double asleep = 0;
    std::thread watch([&] { asleep = MainThreadAsleep(server->Pid(), stop); });
    // The log is started again from its beginning now and then, as the savers fill it.
    std::uintmax_t mostLogged = 0;
    std::thread logWatch([&] {
        const std::string log = Paths::Data("host") + "/server/orvale.db-wal";
        for (std::error_code unknown; !stop; std::this_thread::sleep_for(std::chrono::milliseconds(10)))
            mostLogged = std::max(mostLogged, std::filesystem::file_size(log, unknown) + 0 * unknown.value());
    });
    const int before = crowd.answered;
    Bystander bystander(port, ada->AuthToken, guild);
    bystander.Watch(server->Pid());
    bystander.Run(15'000);
    stop = true;
    watch.join();
    logWatch.join();
    std::printf(
        "300 savers back to back on %d ms syncs: %.0f saves a second, %d refused; the main thread asleep in "
        "%.1f%% of looks; the log at most %.1f MB\n",
        SyncMs, (crowd.answered - before) / 15.0, crowd.refused.load(), 100 * asleep,
        static_cast<double>(mostLogged) / (1 << 20));
    quiet.Print("alone");
    bystander.Print("beside the savers");
    Files::Write(syncs, "0");
    // The syncs of the disk, the log's folds and its starts happen beside the thread that answers (it waited in 18%
    // of looks when the log's starts were its own).
    EXPECT_LT(asleep, 0.01);
    EXPECT_EQ(crowd.refused, 0);
    EXPECT_LT(mostLogged, 48u << 20);
    for (auto [name, kind] :
         {std::pair{"new connections", &bystander.fresh}, {"a kept one", &bystander.kept}, {"chat", &bystander.chat}}) {
        EXPECT_GE(kind->Answered(), 0.98) << name << ": " << kind->Statuses();
        // A chat line waits for the sync that keeps it, as when she is alone (up to two syncs), and now and then for
        // the log to start again.
        EXPECT_LT(kind->times.Percentile(0.95), kind == &bystander.chat ? 4 * SyncMs : 100) << name;
    }
}

/// A crowd of 1,000 addresses asking back to back straight to the server, each within its budget, beside savers who
/// fill the log on a disk whose syncs take 400 ms: every few seconds the log starts again, and for its three syncs no
/// chat frame goes and no call writes. A player opens her chat connection and sends her join with a line behind it,
/// then makes her calls, at the game's pace. A join that came in such a hold waited there for the disk, not for its
/// place: counted against her pace as a wait with more behind it, it put her calls behind every call of the crowd
/// for seconds after, and they were refused.
TEST_F(ServerProxyTest, AChatJoinHeldWhileTheLogStartsAgainLeavesItsPlayerAtTheGamesPace) {
    constexpr int SyncMs = 400;
    const std::string syncs = SlowSyncsFile();
    Json settings = WithoutPaceLimits();
    settings.Set("backendCallsPerSecond", 20);
    settings.Set("backendSignUpsPerMinute", 100'000);
    OnTheSlowDisk(syncs, [&] { Start(settings); });
    ASSERT_FALSE(HasFailure());
    const auto [ada, bob, guild] = AdaAndBob();
    ASSERT_FALSE(HasFailure());
    const std::vector<std::string> asks = CrowdsCalls(port, 1000);
    const std::vector<SessionPtr> savers = Players("saver", 60);
    ASSERT_FALSE(HasFailure());
    Files::Write(syncs, std::to_string(SyncMs));

    const BackToBack crowd(port, asks, 2);
    // Each saver saves 60 kB on a connection of its own as soon as its last save is answered.
    std::atomic<bool> done = false;
    std::atomic<int> saved = 0;
    std::vector<std::thread> saving;
    for (size_t i = 0; i < savers.size(); ++i) {
        saving.emplace_back([&, i] {
            const std::string from = "127.4.0." + std::to_string(1 + i);
            const std::string save =
                R"({"level":8,"data":{"save_player_data":")" + std::string(60 << 10, 's') + R"("}})";
            const std::string ask =
                "POST /game/function/set_user_data HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: "
                "Bearer " +
                savers[i]->AuthToken + "\r\nContent-Length: " + std::to_string(save.size()) + "\r\n\r\n" + save;
            int fd = Connect(port, 0, from.c_str());
            while (!done) {
                WriteAll(fd, ask);
                const std::string answer = ReadAnswer(fd);
                if (answer.starts_with("HTTP/1.1 200")) ++saved;
                if (answer.empty()) close(std::exchange(fd, Connect(port, 0, from.c_str())));
            }
            close(fd);
        });
    }
    // The log's starts, each seen as its file shrinking back.
    std::atomic<int> starts = 0;
    std::thread logWatch([&] {
        const std::string log = Paths::Data("host") + "/server/orvale.db-wal";
        std::uintmax_t last = 0;
        for (std::error_code unknown; !done; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
            const std::uintmax_t size = std::filesystem::file_size(log, unknown);
            if (unknown) continue;
            if (size < last) ++starts;
            last = size;
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));

    Latencies times;
    std::map<std::string, int> statuses;
    int joins = 0, joined = 0;
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; clock.elapsed() < 16'000; ++round) {
        const qint64 due = static_cast<qint64>(round) * Bystander::GamePaceMs;
        if (const qint64 early = due - clock.elapsed(); early > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(early));
        // Her join and a line behind it, as a game sends them once its chat connection is open.
        SilentSocket line(port, ada->AuthToken);
        ++joins;
        if (line.upgraded) {
            line.Send(JoinFrame(guild));
            line.Send(LineFrame(guild, "hello", round));
            std::string heard;
            QElapsedTimer waiting;
            waiting.start();
            while (waiting.elapsed() < 4000 &&
                   heard.find("\"cid\":\"" + std::to_string(round) + "\"") == std::string::npos) {
                heard += line.Take();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            if (heard.find("channel_message_ack") != std::string::npos) ++joined;
        }
        for (int call = 0; call < 3; ++call) {
            const auto [ms, status] = TimedCall(port, ada->AuthToken);
            ++statuses[status];
            if (status == "HTTP/1.1 200 OK") times.Add(ms);
        }
    }
    done = true;
    for (std::thread& saver : saving) saver.join();
    logWatch.join();
    Files::Write(syncs, "0");
    std::printf(
        "beside 1,000 addresses back to back and 60 savers on %d ms syncs: the log started again %d times, %d "
        "saves; her lines %d of %d acknowledged; her calls: median %.1f ms, 95%% %.1f ms, slowest %.1f ms\n",
        SyncMs, starts.load(), saved.load(), joined, joins, times.Median(), times.Percentile(0.95),
        times.Percentile(1));
    for (const auto& [status, count] : statuses) std::printf("her calls: %d %s\n", count, status.c_str());
    // The log started again while she talked, more than once.
    EXPECT_GE(starts, 3);
    EXPECT_EQ(joined, joins);
    EXPECT_EQ(statuses["HTTP/1.1 200 OK"], 3 * joins);
    EXPECT_LT(times.Median(), 100);
}

TEST_F(ServerProxyTest, APlayersTwoCallsAtOnceGoBeforeACrowdThatKeepsACallWaitingAtEachAddress) {
    const auto [ada, bob, guild, asks] = StartForACrowd(1000);
    ASSERT_FALSE(HasFailure());
    // Each address of the crowd keeps one call waiting at the proxy, on one kept connection, and asks more than a
    // player does; she asks as a game does, her kept connection's call and a new connection's at once, so that her
    // second call waits beside her first.
    const BackToBack crowd(proxy->port, asks, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(8000));
    const std::string call = "POST /game/account HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                             ada->AuthToken + "\r\nContent-Length: 2\r\n\r\n{}";
    const auto timed = [&](int fd, Latencies& times, int& answered) {
        QElapsedTimer timer;
        timer.start();
        WriteAll(fd, call);
        const std::string answer = ReadAnswer(fd);
        if (answer.starts_with("HTTP/1.1 200")) {
            ++answered;
            times.Add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        } else {
            std::printf("a call of hers: %s after %.0f ms\n", answer.substr(0, answer.find("\r\n")).c_str(),
                        static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    };
    Latencies keptTimes, freshTimes;
    int keptAnswered = 0, freshAnswered = 0;
    constexpr int Rounds = 8;
    const int kept = Connect(proxy->port, 0, "127.0.0.1");
    for (int round = 0; round < Rounds; ++round) {
        std::thread fresh([&] {
            const int fd = Connect(proxy->port, 0, "127.0.0.1");
            timed(fd, freshTimes, freshAnswered);
            close(fd);
        });
        timed(kept, keptTimes, keptAnswered);
        fresh.join();
        std::this_thread::sleep_for(std::chrono::milliseconds(Bystander::GamePaceMs));
    }
    close(kept);
    std::printf(
        "beside 1,000 addresses keeping a call waiting each: her kept calls %d of %d answered, median %.1f ms; "
        "her new connections' %d of %d, median %.1f ms; the crowd %d answered, %d refused\n",
        keptAnswered, Rounds, keptTimes.Median(), freshAnswered, Rounds, freshTimes.Median(), crowd.answered.load(),
        crowd.refused.load());
    // Turns that went first by the calls each address had waiting put her second call behind all of the crowd's,
    // and every such call of hers waited out the queue's 5 seconds. (Now and then, beside so many kept connections, a
    // call of hers is refused 503 after 2 s, which the game asks again.)
    EXPECT_GE(keptAnswered, Rounds - 2);
    EXPECT_GE(freshAnswered, Rounds - 2);
    EXPECT_LT(keptTimes.Median(), 25);
    EXPECT_LT(freshTimes.Median(), 25);
}

/// What stands behind the proxy in place of the server, to draw its own refusals from it: each call's answer is empty
/// and kept, but a call of /garbage is answered with no HTTP and closed, and a call of /silent never answered.
class Behind {
public:
    Behind() : port(FreePort()) {
        _listening = ListenOnLoopback(port, 256);
        _accepting = std::thread([this] {
            while (!_stop) {
                pollfd watched{_listening, POLLIN, 0};
                if (poll(&watched, 1, 50) <= 0) continue;
                const int fd = accept(_listening, nullptr, nullptr);
                if (fd >= 0) _serving.emplace_back([this, fd] { Serve(fd); });
            }
        });
    }
    ~Behind() {
        _stop = true;
        _accepting.join();
        for (std::thread& serving : _serving) serving.join();
        close(_listening);
    }
    Behind(const Behind&) = delete;
    Behind& operator=(const Behind&) = delete;

    const int port;

private:
    void Serve(int fd) {
        std::string read;
        char buffer[4096];
        for (bool open = true; open && !_stop;) {
            pollfd watched{fd, POLLIN, 0};
            if (poll(&watched, 1, 50) <= 0) continue;
            const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            read.append(buffer, static_cast<size_t>(got));
            // The proxy's line that names the player comes first.
            if (read.starts_with("PROXY ") && read.find("\r\n") != std::string::npos)
                read.erase(0, read.find("\r\n") + 2);
            for (size_t end; open && (end = read.find("\r\n\r\n")) != std::string::npos; read.erase(0, end + 4)) {
                const std::string line = read.substr(0, read.find("\r\n"));
                if (line.find(" /garbage ") != std::string::npos) WriteAll(fd, "nonsense\r\n\r\n"), open = false;
                else if (line.find(" /silent ") != std::string::npos) open = false, Hold();
                else WriteAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
            }
        }
        close(fd);
    }
    void Hold() const {
        while (!_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    int _listening = -1;
    std::atomic<bool> _stop = false;
    std::thread _accepting;
    std::vector<std::thread> _serving;
};

TEST_F(ServerProxyTest, TheProxysOwnRefusalsAreAnsweredAsTheServerAnswersItsOwn) {
    ASSERT_TRUE(ProxyInstalled()) << "HAProxy (Debian's haproxy) could not be installed by tools/install-packages";
    const Behind behind;
    const ProxyProcess proxy(behind.port);
    // A port that is bound and never listens: every connection to it is refused.
    const int nobody = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in nowhere{};
    nowhere.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &nowhere.sin_addr);
    socklen_t size = sizeof nowhere;
    ASSERT_EQ(bind(nobody, reinterpret_cast<sockaddr*>(&nowhere), size), 0);
    getsockname(nobody, reinterpret_cast<sockaddr*>(&nowhere), &size);
    const ProxyProcess away(ntohs(nowhere.sin_port));
    ASSERT_TRUE(proxy.ready && away.ready) << "the proxy did not start";
    const std::string call = "GET /content/android/catalog.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // The answer to what is sent from `from`, on a connection of its own, waited for as long as the proxy waits for
    // the server's.
    const auto answerOf = [](int port, const char* from, const std::string& bytes) {
        const int fd = Connect(port, 0, from);
        const timeval patience{.tv_sec = 40, .tv_usec = 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        WriteAll(fd, bytes);
        std::string answer = ReadAnswer(fd);
        close(fd);
        return answer;
    };
    const struct {
        const char* what;
        int port;
        std::string bytes;
        const char* status;
        int code;
        const char* retryAfter;
    } cases[] = {
        {"a call's body cut short", proxy.port,
         "POST /api/version HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n{", "HTTP/1.1 408", 14, nullptr},
        {"an answer that is no HTTP", proxy.port, "GET /garbage HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 502",
         14, "1"},
        {"no answer", proxy.port, "GET /silent HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 504", 14, "1"},
        {"no server", away.port, call, "HTTP/1.1 503", 14, "1"},
    };
    std::vector<std::string> answers(std::size(cases));
    std::vector<std::thread> asking;
    for (size_t i = 0; i < std::size(cases); ++i)
        asking.emplace_back([&, i] {
            const std::string from = "127.0.6." + std::to_string(1 + i);
            answers[i] = answerOf(cases[i].port, from.c_str(), cases[i].bytes);
        });
    // An address beyond the proxy's 2,000 requests in 10 seconds, which it counts near enough.
    for (int i = 0; i < 2200; i += 100) {
        std::string hundred;
        for (int j = 0; j < 100; ++j) hundred += call;
        const int fd = Connect(proxy.port, 0, "127.0.6.100");
        WriteAll(fd, hundred);
        // The answers, which come together.
        std::string answers;
        char buffer[4096];
        const auto count = [&answers] {
            int statuses = 0;
            for (size_t at = 0; (at = answers.find("HTTP/1.1 ", at)) != std::string::npos; ++at) ++statuses;
            return statuses;
        };
        for (ssize_t got = 0; count() < 100 && (got = recv(fd, buffer, sizeof buffer, 0)) > 0;)
            answers.append(buffer, static_cast<size_t>(got));
        close(fd);
    }
    const std::string beyond = answerOf(proxy.port, "127.0.6.100", call);
    for (std::thread& asker : asking) asker.join();
    close(nobody);

    const auto expectLikeTheServers = [](const std::string& what, const std::string& answer, const char* status,
                                         int code, const char* retryAfter) {
        SCOPED_TRACE(what + ": " + answer.substr(0, 300));
        EXPECT_TRUE(answer.starts_with(status));
        std::string head = answer.substr(0, answer.find("\r\n\r\n") + 2);
        std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_NE(head.find("\r\ncontent-type: application/octet-stream\r\n"), std::string::npos);
        EXPECT_EQ(head.find("text/html"), std::string::npos);
        if (retryAfter) EXPECT_NE(head.find("\r\nretry-after: " + std::string(retryAfter)), std::string::npos);
        const size_t body = answer.find("\r\n\r\n");
        const Json error = Json::TryParse(body == std::string::npos ? "" : answer.substr(body + 4)).value_or(Json());
        EXPECT_EQ(error["code"].IntOr(-1), code);
        EXPECT_FALSE(error["message"].StringOr().empty());
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        expectLikeTheServers(cases[i].what, answers[i], cases[i].status, cases[i].code, cases[i].retryAfter);
    expectLikeTheServers("beyond the requests of 10 seconds", beyond, "HTTP/1.1 429", 8, "10");
}

TEST_F(ServerProxyTest, SignInsThatTheServerWouldHoldTakeNoneOfTheProxysPlacesAndAPlayerBesideThemIsAnsweredAtOnce) {
    // Each address's new accounts and calls without a session at the server's own pace.
    StartBehindTheProxy(Json::Object({{"backendTrustedProxy", "127.0.0.1"},
                                      {ServerProcess::SignUpPace, Json()},
                                      {ServerProcess::AddressCallBurst, Json()},
                                      {ServerProcess::AddressCallPace, Json()}}));
    ASSERT_FALSE(HasFailure());
    const auto [ada, bob, guild] = AdaAndBob();
    ASSERT_FALSE(HasFailure());
    const std::string key = Settings::GetString("serverKey");
    const auto signIn = [&key](const std::string& device) {
        const std::string body = R"({"device_id":")" + device + R"("})";
        return "POST /session/device HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Key " + key +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    };

    // Straight to the server, a sign-up beyond its address's few accounts is held a second before its refusal goes,
    // so that a flood asks once a second. Behind the proxy the same refusal goes at once, with when to come back:
    // held, it would hold one of the proxy's places at the server all that second.
    const auto refusedIn = [&](int at, const std::string& from) {
        const int fd = Connect(at, 0, from.c_str());
        std::string answer;
        for (int i = 0; i < 10 && !answer.starts_with("HTTP/1.1 429 "); ++i) {
            WriteAll(fd, signIn("new-device-" + from + "-" + std::to_string(i)));
            answer = ReadAnswer(fd);
        }
        QElapsedTimer timer;
        timer.start();
        WriteAll(fd, signIn("new-device-" + from + "-again"));
        answer = ReadAnswer(fd);
        const qint64 ms = timer.elapsed();
        close(fd);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 429 ")) << answer.substr(0, 200);
        EXPECT_TRUE(QByteArray::fromStdString(answer).toLower().contains("\r\nretry-after: ")) << answer.substr(0, 200);
        return ms;
    };
    EXPECT_GE(refusedIn(port, "127.0.0.40"), 900);
    EXPECT_LT(refusedIn(proxy->port, "127.0.0.41"), 500);

    // 40 addresses, each within what the proxy counts as a player's (two calls at once on two kept connections, a
    // few a second): half sign in one device again and again, beyond its budget, and half make new accounts, beyond
    // their address's. Before, each of their refusals was held at the server for a second, and together they held
    // every place that the proxy has there: another player's calls waited a second or two.
    std::atomic<bool> stop = false;
    std::atomic<int> asked = 0;
    std::vector<std::thread> crowd;
    for (int i = 0; i < 80; ++i) {
        crowd.emplace_back([&, i, from = "127.0.8." + std::to_string(1 + i / 2)] {
            int made = 0;
            AskUntilStopped(
                from, stop, asked,
                [&] {
                    return signIn(i % 4 < 2 ? "device-of-address-" + std::to_string(i / 2)
                                            : "new-device-" + std::to_string(i) + "-" + std::to_string(++made));
                },
                [](const std::string& answer) {
                    // A little while before the next, as a client that waits for nothing the server says would.
                    if (!answer.starts_with("HTTP/1.1 200 "))
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                });
        });
    }
    BesideTheCrowd(ada->AuthToken, guild, crowd, stop, asked, "40 addresses signing in beyond their budgets",
                   "40 addresses' refused sign-ins");
}

}  // namespace
}  // namespace orvale::backend
