// Two full guilds whose members each hold many chat connections and write lines within their budget: what one line
// costs the server stays bounded, and another player's calls and chat go on being answered.

#include <atomic>

#include "backend/Bystander.h"
#include "backend/Realtime.h"

namespace orvale::backend {
namespace {

using ServerGuildFanoutTest = ServerSockets;

TEST_F(ServerGuildFanoutTest, TwoFullGuildsTalkingOnEightConnectionsEachLeaveAnotherPlayerAnswered) {
    Start();
    const auto [ada, bob, guild] = AdaAndBob();
    constexpr int Guilds = 2, Members = 30, Connections = 8, Threads = 4;
    // Each member's lines go out on their newest connection still open, 2 a second: what the chat budget allows.
    struct Member {
        std::string guild;
        std::vector<std::unique_ptr<SilentSocket>> lines;
        int acks = 0, heard = 0;
    };
    std::vector<Member> members;
    for (int g = 0; g < Guilds; ++g) {
        std::vector<SessionPtr> crowd;
        for (int i = 0; i < Members; ++i) crowd.push_back(Player("g" + std::to_string(g) + "m" + std::to_string(i)));
        const std::string theirs = Guild(crowd[0], {crowd.begin() + 1, crowd.end()}, "Talkers " + std::to_string(g));
        for (const SessionPtr& player : crowd) {
            Member& member = members.emplace_back(Member{theirs, {}, 0, 0});
            for (int c = 0; c < Connections; ++c) {
                member.lines.push_back(std::make_unique<SilentSocket>(port, player->AuthToken, 1 << 16));
                member.lines.back()->Send(JoinFrame(theirs));
            }
        }
    }
    ASSERT_FALSE(HasFailure());

    std::atomic<bool> done = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            QElapsedTimer timer;
            timer.start();
            std::vector<qint64> next(members.size(), 0);
            for (int cid = 0; !done && timer.elapsed() < 30'000; ++cid) {
                for (size_t m = t; m < members.size(); m += Threads) {
                    Member& member = members[m];
                    for (const auto& line : member.lines) {
                        const std::string heard = line->Take();
                        for (size_t at = heard.find("channel_message_ack"); at != std::string::npos;
                             at = heard.find("channel_message_ack", at + 1))
                            ++member.acks;
                        for (size_t at = heard.find("\"channel_message\""); at != std::string::npos;
                             at = heard.find("\"channel_message\"", at + 1))
                            ++member.heard;
                    }
                    if (timer.elapsed() < next[m]) continue;
                    next[m] = timer.elapsed() + 510;
                    for (auto it = member.lines.rbegin(); it != member.lines.rend(); ++it) {
                        if ((*it)->Ended()) continue;
                        (*it)->Send(LineFrame(member.guild, std::string(90, 'a') + std::to_string(cid), cid));
                        break;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    Bystander bystander(port, ada->AuthToken, guild);
    bystander.Run(5000);
    done = true;
    for (std::thread& thread : threads) thread.join();

    int acks = 0, heard = 0, open = 0, most = 0;
    for (const Member& member : members) {
        acks += member.acks;
        heard += member.heard;
        int mine = 0;
        for (const auto& line : member.lines) mine += !line->Ended();
        open += mine;
        most = std::max(most, mine);
    }
    const double each = acks == 0 ? 0 : static_cast<double>(heard) / acks;
    std::printf(
        "60 members x %d chat connections: %d lines answered, each handed to %.0f connections, %d "
        "connections open, at most %d of one\n",
        Connections, acks, each, open, most);
    bystander.Print("2 guilds of 30 members x 8 chat connections, 2 lines a second each");
    bystander.Expect();
    EXPECT_GE(acks, 500) << "the members talked all along";
    EXPECT_LE(most, Realtime::MaxConnections) << "a player's connections beyond the cap are closed";
    // Every member of the guild hears a line on each connection that the server keeps of theirs, and no more.
    EXPECT_LE(each, Members * Realtime::MaxConnections + 1) << "what a line costs the server is bounded";
}

}  // namespace
}  // namespace orvale::backend
