#include <atomic>

#include "backend/ServerSockets.h"

namespace orvale::backend {
namespace {

/// Floods of frames that one player, or a few, send as fast as their sockets take them, while another player calls.
struct ServerFloodTest : ServerSockets {
    /// Sockets of the players that send `frame` over and over, each on its own thread, reading what comes back, until
    /// the flood is stopped.
    class Flood {
    public:
        Flood(int port, const std::vector<SessionPtr>& players, int socketsEach, const std::string& guild,
              const Json& frame) {
            std::string bytes;
            const std::string text = frame.Dump();
            for (int i = 0; i < 40; ++i) bytes += SilentSocket::Header(text.size()) + text;
            _since.start();
            for (const SessionPtr& player : players) {
                for (int i = 0; i < socketsEach; ++i) {
                    auto socket = std::make_shared<SilentSocket>(port, player->AuthToken, 1 << 20);
                    EXPECT_TRUE(socket->upgraded);
                    socket->Send(JoinFrame(guild));
                    _threads.emplace_back([this, socket, bytes] {
                        // Bounded in time as well, whatever happens to the test.
                        QElapsedTimer timer;
                        timer.start();
                        for (size_t at = 0; !_stop && timer.elapsed() < 30'000;) {
                            const ssize_t written = socket->WriteSome(std::string_view(bytes).substr(at));
                            if (written < 0) break;
                            at = (at + static_cast<size_t>(written)) % bytes.size();
                            const std::string answers = socket->Take();
                            for (size_t at = 0; (at = answers.find("\"code\":8", at)) != std::string::npos; ++at)
                                ++refused;
                            for (size_t at = 0; (at = answers.find("\"cid\"", at)) != std::string::npos; ++at)
                                ++answered;
                        }
                    });
                }
            }
        }
        ~Flood() { Stop(); }

        void Stop() {
            if (!_stop) seconds = static_cast<double>(_since.elapsed()) / 1000;
            _stop = true;
            for (std::thread& thread : _threads) thread.join();
            _threads.clear();
        }

        /// Whether the answers other than the pace error are as many as the budgets let through: at once, and for each
        /// second of the flood, for each of the players.
        void ExpectWithinBudgets(int players) const {
            const long admitted = answered - refused;
            EXPECT_GT(refused, 0) << "past the budget, frames are refused with the pace error";
            EXPECT_LE(admitted, players * static_cast<long>(100 + 20 * seconds))
                << "every frame counts, the refused ones too";
        }

        std::atomic<long> refused = 0, answered = 0;
        double seconds = 0;

    private:
        std::atomic<bool> _stop = false;
        std::vector<std::thread> _threads;
        QElapsedTimer _since;
    };

    /// Another player's calls for that long, one after another, each the slower of a round trip on their chat
    /// connection and an HTTP call; ten a second, well within their own budget.
    Latencies CallsDuring(const SessionPtr& player, int milliseconds) {
        ChannelClient line(player->AuthToken);
        const double cpuBefore = CpuMs(server->Pid());
        Latencies calls;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds) {
            calls.Add(SlowestAnswer(line, player->AuthToken));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        cpuShare = (CpuMs(server->Pid()) - cpuBefore) / static_cast<double>(timer.elapsed());
        return calls;
    }

    double cpuShare = 0;

    void Report(const char* flood, Latencies& calls, const Flood& sent) {
        const double median = calls.Median(), slow = calls.Percentile(0.95);
        std::printf(
            "%s: %ld answers, %ld of them refusals with the pace error; the server used %.0f%% of a core; "
            "another player's %zu calls: median %.1f ms, 95%% %.1f ms, slowest %.1f ms\n",
            flood, sent.answered.load(), sent.refused.load(), 100 * cpuShare, calls.times.size(), median, slow,
            calls.Percentile(1));
        EXPECT_LT(median, 10);
        EXPECT_LT(slow, 25);
    }
};

TEST_F(ServerFloodTest, RefusedFramesFromEightSocketsCountAgainstThePlayerAndSlowNobodyElse) {
    Start();
    const auto [ada, bob, guild] = AdaAndBob();
    const SessionPtr cid = Player("cid");
    // Helps of a request that does not exist: every one is refused, after the work of looking for it.
    const Json help = Json::Object(
        {{"sender_uid", bob->UserId}, {"target_uid", ada->UserId}, {"requestMessageKey", "no-such-request"}});
    const Json content = Json::Object({{"MessageType", "HELP_ENERGY"}, {"MessageContent", help.Dump()}});
    const Json frame = Json::Object(
        {{"cid", "h"}, {"channel_message_send", Json::Object({{"group_id", guild}, {"content", content.Dump()}})}});
    ASSERT_FALSE(HasFailure());

    Flood flood(port, {bob}, 8, guild, frame);
    Latencies calls = CallsDuring(cid, 4000);
    flood.Stop();
    Report("refused helps from 8 sockets", calls, flood);
    flood.ExpectWithinBudgets(1);

    // The flooder's budget comes back with time; another player's never went.
    const auto adaLine = OnChannel(ada, guild);
    EXPECT_FALSE(adaLine->Ask(Json::Object({{"channel_leave", Json::Object({{"group_id", "none"}})}})).Find("error"));
}

TEST_F(ServerFloodTest, PagesOfHistoryFromFourPlayersSlowNobodyElse) {
    // The history to read is written first, with no budget to slow the writing.
    Start(WithoutPaceLimits());
    const auto [ada, bob, guild] = AdaAndBob();
    std::vector<SessionPtr> readers = {bob, Player("dee"), Player("eve"), Player("fay")};
    for (size_t i = 2; i < readers.size(); ++i)
        Await(client->CallAsync(readers[i], "group/join", Json::Object({{"group_id", guild}})));
    {
        const auto line = OnChannel(ada, guild);
        for (int i = 0; i < 300; ++i) line->Post(LineFrame(guild, "line " + std::to_string(i), i));
        ChannelClient::Until([&] {
            return std::ranges::count_if(line->frames, [](const Json& f) { return f.Find("channel_message_ack"); }) ==
                   300;
        });
    }
    Start();
    const SessionPtr cid = Player("cid");
    ASSERT_FALSE(HasFailure());

    const Json page =
        Json::Object({{"cid", "p"}, {"channel_history", Json::Object({{"group_id", guild}, {"limit", 100}})}});
    Flood flood(port, readers, 8, guild, page);
    Latencies calls = CallsDuring(cid, 4000);
    flood.Stop();
    Report("pages of 100 from 4 players with 8 sockets each", calls, flood);
    flood.ExpectWithinBudgets(4);
}

}  // namespace
}  // namespace orvale::backend
