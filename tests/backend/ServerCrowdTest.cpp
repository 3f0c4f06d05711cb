// A crowd of players, each within its budget, sending the largest saves: the server's memory stays bounded and
// another player's calls, new and kept connections and chat, go on being answered.

#include <atomic>

#include "backend/Api.h"
#include "backend/Bystander.h"

namespace orvale::backend {
namespace {

using ServerCrowdTest = ServerSockets;

/// The status line of the answer to the request on a connection of its own from `from`; empty when none came.
std::string StatusOf(int port, const std::string& request, const char* from) {
    const int fd = Connect(port, 0, from);
    WriteAll(fd, request);
    std::string answer;
    char buffer[4096];
    for (ssize_t got; answer.find("\r\n") == std::string::npos && (got = recv(fd, buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, static_cast<size_t>(got));
    close(fd);
    return answer.substr(0, answer.find("\r\n"));
}

TEST_F(ServerCrowdTest, TwoHundredPlayersSendingTheLargestSavesStallNobodyElse) {
    Start();
    const SessionPtr ada = Player("ada");
    const std::string guild = Guild(ada, {});
    constexpr int Players = 200, Threads = 20, PerAddress = 4;
    std::vector<SessionPtr> crowd;
    for (int i = 0; i < Players; ++i) crowd.push_back(Player("crowd" + std::to_string(i)));
    ASSERT_FALSE(HasFailure());
    // A save of the largest size, of one long text as the game's is.
    const std::string data =
        R"({"data":{"save_player_data":")" + std::string(SaveBodyLimit - 64, 'A') + R"("},"level":8})";
    // As often as a budget that took a unit for each 16 kB of a body let through: 65 units, at 20 a second.
    constexpr auto Pace = std::chrono::milliseconds(3250);

    const long before = ResidentKb(server->Pid());
    std::atomic<long> most = before;
    std::atomic<bool> done = false;
    std::mutex counting;
    std::map<std::string, int> answers;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            std::vector<std::chrono::steady_clock::time_point> next(Players / Threads,
                                                                    std::chrono::steady_clock::now());
            const auto started = std::chrono::steady_clock::now();
            while (!done && std::chrono::steady_clock::now() - started < std::chrono::seconds(60)) {
                for (int k = 0; k < Players / Threads && !done; ++k) {
                    if (std::chrono::steady_clock::now() < next[k]) continue;
                    next[k] = std::chrono::steady_clock::now() + Pace;
                    const int index = t * (Players / Threads) + k;
                    const std::string from = "127.0.1." + std::to_string(index / PerAddress + 1);
                    const std::string status =
                        StatusOf(port,
                                 "POST /game/function/set_user_data HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: "
                                 "Bearer " +
                                     crowd[index]->AuthToken + "\r\nContent-Length: " + std::to_string(data.size()) +
                                     "\r\n\r\n" + data,
                                 from.c_str());
                    const std::scoped_lock lock(counting);
                    ++answers[status.empty() ? "none" : status];
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    std::thread watch([&] {
        while (!done) {
            most = std::max(most.load(), ResidentKb(server->Pid()));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    Bystander bystander(port, ada->AuthToken, guild);
    bystander.Run(15'000);
    done = true;
    for (std::thread& thread : threads) thread.join();
    watch.join();
    bystander.Print("200 players sending 1 MB saves");
    std::printf("the crowd's saves:");
    for (const auto& [status, count] : answers) std::printf(" %s: %d;", status.c_str(), count);
    std::printf(" server memory %ld kB -> %ld kB at most\n", before, most.load());
    bystander.Expect();
    EXPECT_LT(most - before, 160 * 1024);
}

}  // namespace
}  // namespace orvale::backend
