#include <sys/resource.h>

#include "backend/ServerSockets.h"

namespace orvale::backend {
namespace {

/// A server under a limit of 1,024 files, as many a system gives, from before its first connection: what one address,
/// or a few, may hold of the connections that wait for their first answer.
struct ServerQuotaTest : ServerSockets {
    ~ServerQuotaTest() override {
        for (const int fd : held) close(fd);
    }

    /// Up to `each` idle connections from the address; those that the server turned away, or closed to make room for
    /// others, are let go.
    void Idle(const std::string& from, int each) {
        for (int i = 0; i < each; ++i) held.push_back(Connect(port, 0, from.c_str()));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::erase_if(held, [](int fd) {
            char answer[64];
            const ssize_t got = recv(fd, answer, sizeof answer, MSG_DONTWAIT);
            if (got < 0 && errno == EAGAIN) return false;
            close(fd);
            return true;
        });
    }

    std::vector<int> held;
};

TEST_F(ServerQuotaTest, OneAddressHoldsASmallShareAndASignedInPlayerIsServed) {
    Start();
    const rlimit files{1024, 1024};
    ASSERT_EQ(prlimit(server->Pid(), RLIMIT_NOFILE, &files, nullptr), 0);
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    // One address tries 240 idle connections, the whole of the server-wide quota under these files.
    Idle("127.0.0.2", 240);
    const size_t ofOne = held.size();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto [alone, aloneStatus] = TimedCall(port, ada->AuthToken);
    EXPECT_EQ(aloneStatus, "HTTP/1.1 200 OK");
    // Four more addresses take what is left of it: the player's call still gets in.
    for (int a = 3; a <= 6; ++a) Idle("127.0.0." + std::to_string(a), 240);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Latencies calls = AnsweredCalls(port, ada->AuthToken, 10);
    std::printf(
        "under 1,024 files: one address holds %zu idle connections, five %zu; another player's calls: "
        "median %.1f ms, slowest %.1f ms\n",
        ofOne, held.size(), calls.Median(), calls.Percentile(1));
    EXPECT_LE(ofOne, 120u);
}

}  // namespace
}  // namespace orvale::backend
