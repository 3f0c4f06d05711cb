#include <fcntl.h>
#include <sys/resource.h>

#include <atomic>

#include "backend/Bystander.h"
#include "backend/Realtime.h"

namespace orvale::backend {
namespace {

/// The file limits that the server runs under: a realistic 1,024, and what it raises its own to as it starts.
enum class Files { Realistic, Raised };

std::string NameOf(const testing::TestParamInfo<Files>& info) {
    return info.param == Files::Realistic ? "Under1024Files" : "UnderTheRaisedLimit";
}

/// Crowds of connections from a handful of addresses, or from many, that hold what they can while another player
/// calls.
struct ServerCrowdsTest : ServerSockets, testing::WithParamInterface<Files> {
    /// Connections of the attack, each opened again as soon as the server has closed it, on a thread of their own,
    /// until the attack is stopped (and for 30 seconds at most, whatever happens to the test).
    class Crowd {
    public:
        /// `open` makes one connection from the address, for the slot of that number, and does with it what the
        /// attack does; -1 when refused.
        Crowd(std::vector<std::string> addresses, int each, std::function<int(const char*, size_t)> open)
            : _open(std::move(open)) {
            for (const std::string& address : addresses) {
                for (int i = 0; i < each; ++i) _slots.push_back({address, -1});
            }
            Fill();
            _thread = std::thread([this] {
                QElapsedTimer timer;
                timer.start();
                while (!_stop && timer.elapsed() < 30'000) {
                    Fill();
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            });
        }
        ~Crowd() { Stop(); }

        void Stop() {
            _stop = true;
            if (_thread.joinable()) _thread.join();
            for (Slot& slot : _slots) {
                if (slot.fd >= 0) close(std::exchange(slot.fd, -1));
            }
        }

        /// The connections that the server holds open for the attack now.
        int Held() const { return held; }

        /// The connections held open now, opened in all, and tried in all.
        std::atomic<int> held = 0, opened = 0, tried = 0;

    private:
        struct Slot {
            std::string address;
            int fd;
        };

        static bool Ended(int fd) {
            pollfd watched{fd, POLLRDHUP, 0};
            return poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR));
        }

        void Fill() {
            int open = 0;
            for (size_t i = 0; i < _slots.size(); ++i) {
                Slot& slot = _slots[i];
                if (slot.fd >= 0 && Ended(slot.fd)) close(std::exchange(slot.fd, -1));
                if (slot.fd < 0 && !_stop) {
                    ++tried;
                    slot.fd = _open(slot.address.c_str(), i);
                    if (slot.fd >= 0) ++opened;
                }
                open += slot.fd >= 0;
            }
            held = open;
        }

        std::function<int(const char*, size_t)> _open;
        std::vector<Slot> _slots;
        std::atomic<bool> _stop = false;
        std::thread _thread;
    };

    /// The loopback addresses 127.0.<block>.1 onwards.
    static std::vector<std::string> Addresses(int block, int count) {
        std::vector<std::string> addresses;
        for (int i = 1; i <= count; ++i)
            addresses.push_back("127.0." + std::to_string(block) + "." + std::to_string(i));
        return addresses;
    }

    /// A connection from the address, or -1.
    int TryConnect(const char* from) {
        try {
            return Connect(port, 0, from);
        } catch (const std::runtime_error&) {
            return -1;
        }
    }

    /// The server, Ada in a guild for her chat line, and the server's files limited as the test asks.
    std::pair<SessionPtr, std::string> Begin() {
        Start();
        // Before the first connection comes, as for a server started under that limit.
        if (GetParam() == Files::Realistic) {
            const rlimit files{1024, 1024};
            EXPECT_EQ(prlimit(server->Pid(), RLIMIT_NOFILE, &files, nullptr), 0);
        }
        const auto [ada, bob, guild] = AdaAndBob();
        rlimit files{};
        prlimit(server->Pid(), RLIMIT_NOFILE, nullptr, &files);
        std::printf("the server's files: %llu\n", static_cast<unsigned long long>(files.rlim_cur));
        return {ada, guild};
    }

    /// 360 accounts from 9 addresses, each holding all the chat connections that a player may: more than all the
    /// places that 1,024 files leave.
    std::unique_ptr<Crowd> ChatCrowd() {
        constexpr int Each = Realtime::MaxConnections;
        auto tokens = std::make_shared<std::vector<std::string>>();
        for (int i = 0; i < 9 * 120 / Each; ++i) tokens->push_back(Player("crowd" + std::to_string(i))->AuthToken);
        return std::make_unique<Crowd>(Addresses(5, 9), 120, [this, tokens](const char* from, size_t slot) {
            const int fd = TryConnect(from);
            if (fd < 0) return -1;
            WriteAll(fd,
                     "GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Key: c2lsZW50IGxpc3RlbmVyIQ==\r\nSec-WebSocket-Version: 13\r\nAuthorization: "
                     "Bearer " +
                         (*tokens)[slot / Each] + "\r\n\r\n");
            char buffer[256];
            const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0 || !std::string_view(buffer, static_cast<size_t>(got)).starts_with("HTTP/1.1 101")) {
                close(fd);
                return -1;
            }
            return fd;
        });
    }

    /// Ada's calls for 4 s while the crowd, settled for half a second, holds what it can: she is answered as ever,
    /// and the crowd held at least `atLeast` places, which shows that the attack took place.
    void AnotherPlayerWhile(Crowd& crowd, const SessionPtr& ada, const std::string& guild, const std::string& what,
                            int atLeast) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const int held = crowd.Held();
        Bystander bystander(port, ada->AuthToken, guild);
        bystander.Run(4000);
        crowd.Stop();
        std::printf("%s: %d held, %d opened in all\n", what.c_str(), held, crowd.opened.load());
        bystander.Print(what.c_str());
        bystander.Expect();
        EXPECT_GE(held, atLeast) << "the attack held its connections";
    }
};

TEST_P(ServerCrowdsTest, AnsweredConnectionsThatStayOpenFromNineAddressesLeaveRoomForAnotherPlayer) {
    const auto [ada, guild] = Begin();
    ASSERT_FALSE(HasFailure());
    // 9 addresses x 120 connections, each asking once for the catalogue without an account, reading the answer and
    // staying open: more than all the places that 1,024 files leave.
    Crowd crowd(Addresses(1, 9), 120, [this](const char* from, size_t) {
        const int fd = TryConnect(from);
        if (fd < 0) return -1;
        WriteAll(fd, "GET /content/android/catalog.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        char buffer[4096];
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0 || !std::string_view(buffer, static_cast<size_t>(got)).starts_with("HTTP/1.1 200")) {
            close(fd);
            return -1;
        }
        // The rest of the answer, so that what the connection holds is nothing but its place.
        fcntl(fd, F_SETFL, O_NONBLOCK);
        while (recv(fd, buffer, sizeof buffer, 0) > 0) {
        }
        return fd;
    });
    AnotherPlayerWhile(crowd, ada, guild, "9 addresses x 120 answered connections", 900);
    // A newcomer from a clean address.
    const int newcomer = Connect(port, 0, "127.0.9.9");
    WriteAll(newcomer, "GET /content/android/catalog.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    char status[16] = {};
    recv(newcomer, status, sizeof status - 1, 0);
    close(newcomer);
    EXPECT_STREQ(status, "HTTP/1.1 200 OK");
}

TEST_P(ServerCrowdsTest, HalfSentHeadsFromTwoHundredFiftyAddressesLeaveRoomForAnotherPlayer) {
    const auto [ada, guild] = Begin();
    ASSERT_FALSE(HasFailure());
    // 250 addresses, each with one connection that sends half a head and waits, opened again when it is closed.
    Crowd crowd(Addresses(2, 250), 1, [this](const char* from, size_t) {
        const int fd = TryConnect(from);
        if (fd >= 0) WriteAll(fd, "POST /game/account HTTP/1.1\r\nHost: 127.0");
        return fd;
    });
    AnotherPlayerWhile(crowd, ada, guild, "250 addresses x 1 half-sent head", 240);
}

TEST_P(ServerCrowdsTest, ChatConnectionsOfACrowdOfAccountsLeaveRoomForAnotherPlayer) {
    const auto [ada, guild] = Begin();
    ASSERT_FALSE(HasFailure());
    auto crowd = ChatCrowd();
    ASSERT_FALSE(HasFailure());
    AnotherPlayerWhile(*crowd, ada, guild, "360 accounts x 3 chat connections", 900);
}

TEST_P(ServerCrowdsTest, AGamesKeptConnectionAndChatConnectionIdleBetweenCallsOutlastACrowdReopeningItsOwn) {
    if (GetParam() == Files::Raised) GTEST_SKIP() << "the crowd fits under the raised limit: none of it is closed";
    const auto [ada, guild] = Begin();
    ASSERT_FALSE(HasFailure());
    auto crowd = ChatCrowd();
    ASSERT_FALSE(HasFailure());
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const int held = crowd->Held(), triedBefore = crowd->tried;
    // Ada at the game's pace: her kept connection and her chat connection are idle a second and more between calls,
    // longer than any of the crowd's, which the server closes to make room as fast as the crowd opens them again.
    Bystander bystander(port, ada->AuthToken, guild, Bystander::GamePaceMs);
    bystander.Run(12'000);
    const int tried = crowd->tried - triedBefore;
    crowd->Stop();
    std::printf("360 accounts x 3 chat connections: %d held, %d tried again in 12 s\n", held, tried);
    bystander.Print("at the game's pace beside 360 accounts x 3 chat connections");
    bystander.Expect();
    // Neither of her connections was closed to make room for the crowd's: of an address that holds few, they stay.
    EXPECT_EQ(bystander.kept.opened, 1) << bystander.kept.Statuses();
    EXPECT_EQ(bystander.chat.opened, 1) << bystander.chat.Statuses();
    EXPECT_GE(held, 900) << "the attack held its connections";
    EXPECT_GT(tried, 1000) << "the crowd went on opening connections";
}

INSTANTIATE_TEST_SUITE_P(Limits, ServerCrowdsTest, testing::Values(Files::Realistic, Files::Raised), NameOf);

}  // namespace
}  // namespace orvale::backend
