// The disk's syncs go on beside the server's main thread: whatever a crowd writes, a player who only reads waits for
// none of its syncs, and nothing that was written is answered before the disk has it.

#include <cstdlib>
#include <mutex>

#include "backend/ServerSockets.h"

namespace orvale::backend {
namespace {

struct ServerSyncsTest : ServerSockets {
    /// The server on a disk whose syncs take as long as SlowDisk says, none at first.
    void StartOnSlowDisk(const Json& settings = WithoutPaceLimits()) {
        SlowDisk(0);
        setenv("LD_PRELOAD", ORVALE_SLOW_DISK, 1);
        setenv("ORVALE_SLOW_SYNC_FILE", SyncFile().c_str(), 1);
        Start(settings);
        unsetenv("LD_PRELOAD");
        unsetenv("ORVALE_SLOW_SYNC_FILE");
    }
    static std::string SyncFile() { return Paths::Data("host") + "/sync-ms"; }
    /// From now on, each of the server's syncs takes that much longer, or fails.
    static void SlowDisk(int ms) { Files::Write(SyncFile(), std::to_string(ms)); }
    static void FailingDisk() { Files::Write(SyncFile(), "fail"); }

    static std::string Call(const std::string& path, const std::string& token, const std::string& body = "{}") {
        return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    static std::string SaveBody(size_t bytes, int turn) {
        return Json::Object(
                   {{"data", Json::Object({{"save_player_data", std::string(bytes, 'a' + turn % 26)}})}, {"level", 8}})
            .Dump();
    }

    /// The player's metadata on a kept connection and their friends on a new one, `count` times each, every 100 ms:
    /// calls that only read.
    Latencies Reading(const std::string& token, int count) {
        Latencies times;
        const int kept = Connect(port, 0, "127.0.15.1");
        for (int i = 0; i < count; ++i) {
            for (const bool fresh : {false, true}) {
                QElapsedTimer timer;
                timer.start();
                const int fd = fresh ? Connect(port, 0, "127.0.15.1") : kept;
                WriteAll(fd, Call(fresh ? "/game/friend/list" : "/game/function/get_metadata", token));
                const std::string answer = ReadAnswer(fd);
                if (fresh) close(fd);
                EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer.substr(0, 200);
                times.Add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        close(kept);
        return times;
    }
};

/// Players who only read: one in no guild, one in a guild of the townsfolk, whose turns are played on its members'
/// calls (once a round, not on every call).
TEST_F(ServerSyncsTest, APlayerWhoReadsWaitsForNoneOfTheSyncsOfACrowdThatSaves) {
    constexpr int SyncMs = 40;
    StartOnSlowDisk();
    const SessionPtr bea = Player("bea"), cai = Player("cai");
    const Json lanterns = Await(client->CallAsync(cai, "group/list", Json::Object({{"name", "Lakeside Lanterns"}})));
    ASSERT_EQ(lanterns["groups"].Items().size(), 1u) << lanterns.Dump();
    Await(client->CallAsync(cai, "group/join", Json::Object({{"group_id", lanterns["groups"].Items()[0]["id"]}})));
    const std::vector<SessionPtr> crowd = Players("saver", 24);
    ASSERT_FALSE(HasFailure());
    SlowDisk(SyncMs);
    // Their first calls of the minute note them as seen, and hers plays the townsfolk's round, which write: they are
    // behind them.
    const struct {
        const char* who;
        SessionPtr reader;
    } readers[] = {{"in no guild", bea}, {"in the townsfolk's guild", cai}};
    std::vector<Latencies> alone;
    for (const auto& [who, reader] : readers)
        Reading(reader->AuthToken, 1), alone.push_back(Reading(reader->AuthToken, 20));

    // Each of the crowd saves 60 kB on a connection of its own as soon as its last save is answered.
    std::atomic<bool> done = false;
    std::mutex guard;
    Latencies saves;
    std::map<std::string, int> statuses;
    std::vector<std::thread> savers;
    for (size_t i = 0; i < crowd.size(); ++i) {
        savers.emplace_back([&, i] {
            const std::string from = "127.3.0." + std::to_string(1 + i);
            int fd = Connect(port, 0, from.c_str());
            for (int turn = 0; !done; ++turn) {
                QElapsedTimer timer;
                timer.start();
                WriteAll(fd, Call("/game/function/set_user_data", crowd[i]->AuthToken, SaveBody(60 << 10, turn)));
                const std::string answer = ReadAnswer(fd);
                const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
                const std::scoped_lock lock(guard);
                ++statuses[answer.substr(0, answer.find("\r\n"))];
                if (answer.starts_with("HTTP/1.1 200")) saves.Add(ms);
                if (answer.empty()) close(std::exchange(fd, Connect(port, 0, from.c_str())));
            }
            close(fd);
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    // The fastest of three tries, so that a machine that is busy for a moment fails none.
    std::vector<Latencies> beside;
    for (const auto& [who, reader] : readers) {
        std::vector<Latencies> tries;
        for (int i = 0; i < 3; ++i) tries.push_back(Reading(reader->AuthToken, 20));
        beside.push_back(*std::ranges::min_element(tries, {}, [](Latencies& each) { return each.Median(); }));
    }
    done = true;
    for (std::thread& saver : savers) saver.join();

    for (const auto& [status, count] : statuses) std::printf("the crowd: %d %s\n", count, status.c_str());
    std::printf("the crowd's saves: median %.1f ms, fastest %.1f ms\n", saves.Median(), saves.Percentile(0));
    ASSERT_GT(saves.times.size(), 50u);
    // Each save was answered once a sync that began after it had been committed was done.
    EXPECT_GE(saves.Percentile(0), SyncMs);
    for (size_t i = 0; i < std::size(readers); ++i) {
        std::printf("%s alone: median %.1f ms, 90%% %.1f ms; beside the crowd: %.1f ms, %.1f ms\n", readers[i].who,
                    alone[i].Median(), alone[i].Percentile(0.9), beside[i].Median(), beside[i].Percentile(0.9));
        // Her calls are answered as when the crowd is away: they wait for none of its syncs, where the thread that
        // answers them waited for each, and where the townsfolk's clock was written on each of a member's calls.
        EXPECT_LT(beside[i].Median(), 3 * alone[i].Median() + 2) << readers[i].who;
        EXPECT_LT(beside[i].Median(), SyncMs / 4) << readers[i].who;
        EXPECT_LT(beside[i].Percentile(0.9), 3 * alone[i].Percentile(0.9) + SyncMs / 4) << readers[i].who;
    }
}

TEST_F(ServerSyncsTest, NothingWrittenIsAnsweredBeforeTheDiskHasItWhileOthersAreAnsweredMeanwhile) {
    constexpr int SyncMs = 300;
    StartOnSlowDisk();
    const TwoMembers two = AdaAndBob();
    ASSERT_FALSE(HasFailure());
    const auto ada = OnChannel(two.ada, two.guild);
    const auto bob = OnChannel(two.bob, two.guild);
    Reading(two.bob->AuthToken, 1);
    SlowDisk(SyncMs);

    // Whatever writes waits for its sync: a save, a chat line, a sign-in of a new device. Meanwhile Bob, who only
    // reads, is answered at once.
    for (const std::string what : {"a save", "a chat line", "a sign-in"}) {
        QElapsedTimer timer;
        timer.start();
        Latencies read;
        double readAtMs = 0;
        std::thread reading([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(SyncMs / 5));
            read = Reading(two.bob->AuthToken, 1);
            readAtMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        });
        if (what == "a chat line") {
            const Json answer = ada->Ask(LineFrame(two.guild, "kept?", 7));
            EXPECT_TRUE(answer.Find("channel_message_ack")) << answer.Dump();
        } else {
            const int fd = Connect(port);
            const std::string body = Json::Object({{"device_id", "device-of-cleo"}}).Dump();
            WriteAll(fd, what == "a save" ? Call("/game/function/set_user_data", two.ada->AuthToken, SaveBody(100, 1))
                                          : "POST /session/device HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Key " +
                                                Settings::GetString("serverKey") + "\r\nContent-Length: " +
                                                std::to_string(body.size()) + "\r\n\r\n" + body);
            const std::string answer = ReadAnswer(fd);
            EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer.substr(0, 200);
            close(fd);
        }
        const double writtenMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        reading.join();
        std::printf("%s answered after %.0f ms; a read asked meanwhile in %.1f ms\n", what.c_str(), writtenMs,
                    read.Percentile(1));
        EXPECT_GE(writtenMs, SyncMs) << what;
        EXPECT_LT(readAtMs, writtenMs) << what;
        EXPECT_LT(read.Percentile(1), SyncMs / 3.0) << what;
    }
    // Bob heard Ada's line, as the guild hears it.
    ChannelClient::Until([&] { return !bob->Contents().empty(); });
    ASSERT_EQ(bob->Contents().size(), 1u);
    EXPECT_NE(bob->Contents().front().find("kept?"), std::string::npos);
}

TEST_F(ServerSyncsTest, AWriteWhoseSyncFailedIsRefusedAsOneThatMayNotBeKept) {
    StartOnSlowDisk();
    const TwoMembers two = AdaAndBob();
    ASSERT_FALSE(HasFailure());
    const auto ada = OnChannel(two.ada, two.guild);
    const auto save = [&](const std::string& town) {
        const int fd = Connect(port);
        WriteAll(fd, Call("/game/function/set_user_data", two.ada->AuthToken,
                          Json::Object({{"data", Json::Object({{"save_player_data", town}})}, {"level", 8}}).Dump()));
        const std::string answer = ReadAnswer(fd);
        close(fd);
        return std::pair{answer.substr(0, answer.find("\r\n")),
                         Json::TryParse(answer.substr(answer.find("\r\n\r\n") + 4)).value_or(Json())};
    };

    // The disk fails each sync: what was written is not said to be kept, and the player is told to send it again.
    FailingDisk();
    const auto [status, refusal] = save("a town the disk may not keep");
    EXPECT_EQ(status, "HTTP/1.1 503 Service Unavailable");
    EXPECT_EQ(refusal["code"], Json(14)) << refusal.Dump();
    EXPECT_EQ(refusal["message"], Json("The server could not keep that: send it again in a moment")) << refusal.Dump();
    // A chat line is not acknowledged: its connection ends, and the game reads the history when it comes back.
    ada->Post(LineFrame(two.guild, "lost?", 3));
    ChannelClient::Until([&] { return ada->closed; });
    EXPECT_TRUE(ada->closed);
    EXPECT_TRUE(std::ranges::none_of(ada->frames, [](const Json& f) { return f.Find("channel_message_ack"); }));

    // Once the disk syncs again, so does the server.
    SlowDisk(0);
    const auto [again, saved] = save("a town on a good disk");
    EXPECT_EQ(again, "HTTP/1.1 200 OK");
    EXPECT_EQ(saved["status_code"], Json(1)) << saved.Dump();
    const Json back =
        Await(client->RpcAsync(two.ada, "save_download", Json::Object({{"keys", Json::Array({"save_player_data"})}})));
    EXPECT_NE(back.Dump().find("a town on a good disk"), std::string::npos) << back.Dump().substr(0, 300);
}

}  // namespace
}  // namespace orvale::backend
