#include <fcntl.h>

#include "backend/Api.h"
#include "backend/Bystander.h"

namespace orvale::backend {
namespace {

/// Bodies that come in slowly and hold the memory set aside for them, while another player calls.
struct ServerBodyPoolTest : ServerSockets {
    static std::string SaveHead(const std::string& token, size_t length) {
        return "POST /game/function/set_user_data HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
               "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
    }

    static bool Ended(int fd) {
        pollfd watched{fd, POLLRDHUP, 0};
        return poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR));
    }
};

TEST_F(ServerBodyPoolTest, SixtyFourAccountsFeedingLargeSavesSlowlyLeaveRoomForAnotherPlayersBodies) {
    Start();
    const auto [ada, bob, guild] = AdaAndBob();
    const std::vector<SessionPtr> feeders = Players("feeder", 64);
    ASSERT_FALSE(HasFailure());

    // 64 accounts from 8 addresses, each beginning the largest save and feeding it at 16 kB a second: together they
    // announce all the room that the server sets aside for bodies, and 8 of them all of the share of the address
    // that the other player shares with them. A save that the server closes begins again.
    struct Feed {
        std::string from, token;
        int fd = -1;
    };
    std::vector<Feed> feeds;
    for (size_t i = 0; i < feeders.size(); ++i)
        feeds.push_back({i % 8 == 0 ? "127.0.0.1" : "127.0.3." + std::to_string(1 + i % 8), feeders[i]->AuthToken});
    const std::string slice(1638, '0');
    std::atomic<bool> stop = false;
    std::atomic<int> begun = 0, feeding = 0;
    std::thread feeder([&] {
        QElapsedTimer timer;
        timer.start();
        while (!stop && timer.elapsed() < 30'000) {
            int open = 0;
            for (Feed& feed : feeds) {
                if (feed.fd >= 0 && Ended(feed.fd)) close(std::exchange(feed.fd, -1));
                if (feed.fd < 0) {
                    try {
                        feed.fd = Connect(port, 0, feed.from.c_str());
                    } catch (const std::runtime_error&) {
                        continue;
                    }
                    fcntl(feed.fd, F_SETFL, O_NONBLOCK);
                    const std::string head = SaveHead(feed.token, SaveBodyLimit);
                    send(feed.fd, head.data(), head.size(), MSG_NOSIGNAL);
                    ++begun;
                }
                send(feed.fd, slice.data(), slice.size(), MSG_NOSIGNAL);
                ++open;
            }
            feeding = open;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    // Each body has been coming in for more than a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const int fed = feeding;
    Bystander bystander(port, ada->AuthToken, guild);
    // Long enough for the saves that the pool closes to begin again, so that most of what it holds is young.
    bystander.Run(12000);
    stop = true;
    feeder.join();
    for (const Feed& feed : feeds) {
        if (feed.fd >= 0) close(feed.fd);
    }
    std::printf("64 accounts feeding 1 MB saves at 16 kB/s: %d saves fed, %d begun in all\n", fed, begun.load());
    bystander.Print("64 slow 1 MB saves");
    bystander.Expect();
    // The crowd's saves leave room for the small bodies of everyone's calls: none of them is turned away.
    for (const Bystander::Kind* kind : {&bystander.fresh, &bystander.kept})
        EXPECT_EQ(kind->answered, kind->asked) << kind->Statuses();
    EXPECT_EQ(fed, 64) << "the saves were being fed";
}

TEST_F(ServerBodyPoolTest, OneAccountHoldsOnlyItsShareOfThePool) {
    // Without the budgets, whose bytes for bodies would refuse the fifth save first: here the pool alone refuses.
    Start(WithoutPaceLimits());
    const SessionPtr mallory = Player("mallory");
    ASSERT_FALSE(HasFailure());
    // Saves of 512 kB, each from an address of its own, that come in no further than their heads.
    std::vector<int> saves;
    for (int i = 0; i < 5; ++i) {
        saves.push_back(Connect(port, 0, ("127.0.4." + std::to_string(1 + i)).c_str()));
        WriteAll(saves.back(), SaveHead(mallory->AuthToken, 512 << 10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::vector<std::string> answers;
    for (const int fd : saves) {
        fcntl(fd, F_SETFL, O_NONBLOCK);
        char buffer[64] = {};
        const ssize_t got = recv(fd, buffer, sizeof buffer - 1, 0);
        answers.push_back(got > 0 ? std::string(buffer).substr(0, 12) : "waiting");
        close(fd);
    }
    // Four of them are all the room that one player's bodies may hold.
    EXPECT_EQ(answers, (std::vector<std::string>{"waiting", "waiting", "waiting", "waiting", "HTTP/1.1 503"}));
}

TEST_F(ServerBodyPoolTest, ABodyMustKeepItsPaceAllAlong) {
    Start();
    const SessionPtr ada = Player("ada");
    ASSERT_FALSE(HasFailure());
    // The largest save, of which 64 kB come at once and then nothing: it had 5 seconds and one more for each 16 kB
    // that came, not one for each 16 kB that it announced.
    const int fd = Connect(port);
    WriteAll(fd, SaveHead(ada->AuthToken, SaveBodyLimit) + std::string(64 << 10, '0'));
    QElapsedTimer timer;
    timer.start();
    while (!Ended(fd) && timer.elapsed() < 15'000) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::printf("a 1 MB save that stopped after 64 kB was closed after %lld ms\n",
                static_cast<long long>(timer.elapsed()));
    EXPECT_TRUE(Ended(fd));
    EXPECT_LT(timer.elapsed(), 11'000);
    EXPECT_GT(timer.elapsed(), 8'000);
    close(fd);
}

}  // namespace
}  // namespace orvale::backend

namespace orvale::backend {
namespace {

TEST_F(ServerBodyPoolTest, BodiesComingInHoldTheirPoolTwiceOverAtMostAndGiveItBack) {
    Start();
    const std::vector<SessionPtr> feeders = Players("feeder", 64);
    ASSERT_FALSE(HasFailure());
    const long before = ResidentKb(server->Pid());
    // 64 accounts from 8 addresses each send all but the last few kB of the largest save: the whole pool, fed at 320 kB
    // a second each, and held there.
    std::vector<int> fds;
    for (size_t i = 0; i < feeders.size(); ++i) {
        fds.push_back(Connect(port, 0, ("127.0.3." + std::to_string(1 + i % 8)).c_str()));
        WriteAll(fds.back(), SaveHead(feeders[i]->AuthToken, SaveBodyLimit));
    }
    const std::string slice(32 << 10, '0');
    size_t fed = 0;
    for (; fed + slice.size() < SaveBodyLimit - 4096; fed += slice.size()) {
        for (const int fd : fds) WriteAll(fd, slice);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long held = ResidentKb(server->Pid());
    for (const int fd : fds) close(fd);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const long after = ResidentKb(server->Pid());
    std::printf("64 bodies of %zu kB coming in (%zu MB): server memory %ld kB -> %ld kB, %ld kB once they had gone\n",
                fed >> 10, (64 * fed) >> 20, before, held, after);
    // Each byte is held in the socket's buffer and again by the parser, until the body is whole.
    EXPECT_LT(held - before, static_cast<long>(64 * fed / 1024) * 5 / 2);
    EXPECT_LT(after - before, 16 * 1024);
}

}  // namespace
}  // namespace orvale::backend
