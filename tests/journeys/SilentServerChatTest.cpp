#include <signal.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "game/guild/ChatController.h"
#include "game/guild/GuildController.h"
#include "game/net/NetWorkController.h"
#include "support/FoundGuild.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"
#include "support/WallPace.h"

namespace orvale {
namespace {

using WallClock = std::chrono::steady_clock;

double WallSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

/// How long the server's machine sleeps, and when in that sleep the player writes to the guild.
struct Nap {
    double seconds = 0;
    double typedAfter = 0;
};

std::string NameOf(const testing::TestParamInfo<Nap>& info) {
    return std::to_string(static_cast<int>(info.param.seconds)) + "sTypedAfter" +
           std::to_string(static_cast<int>(info.param.typedAfter)) + "s";
}

/// A founder whose guild chat is open on a shared server, whose machine then sleeps: there, keeping its connections,
/// answering nothing, until it wakes. The game plays at the wall's pace meanwhile, as on a device, so that each of its
/// waits on the server lasts as long as it would there.
struct SilentServerChat : testing::TestWithParam<Nap> {
    SilentServerChat() {
        FoundGuild(game, "Ada", "Quiet Pier");
        game.Until([&] { return Chat().IsConnected() && game.Shown("chatPage/btnEmoticon"); }, "the chat open");
    }

    ChatController& Chat() { return game.Get<ChatController>(); }

    /// Plays on for this long with the game's clock at the wall's pace, or less, until `done` holds.
    void Doze(double seconds, const std::function<bool()>& done = {}) { DozeAtTheWallsPace(game, seconds, done); }

    /// The player's own lines, as the server gave them back, and those that wait to be sent.
    std::vector<std::string> Lines(bool waiting) {
        std::vector<std::string> lines;
        for (const auto& [key, entry] : game.Get<GuildController>().DicGuildChatList()) {
            const auto line = std::dynamic_pointer_cast<GuildChatData>(entry);
            if (line && line->Type == ChatType::Right && line->Waiting == waiting) lines.push_back(line->Chat);
        }
        return lines;
    }

    ServerProcess server;
    Driver game;
};

/// The probe asks every few seconds whether the server is back; its answer ends the chat's wait, and the channel is
/// joined again and the line sent on it in a moment.
constexpr double AcknowledgedWithin = NetWorkController::ProbeSeconds + 3;

TEST_P(SilentServerChat, ALineWrittenWhileItSleepsIsTakenWithinSecondsOfItsWaking) {
    const Nap nap = GetParam();
    server.Sleep();
    const auto stopped = WallClock::now();
    Doze(nap.typedAfter);
    game.Tap("chatPage/btnChat");
    game.Wait(0.5f);
    game.Type("are you awake?\n");
    game.Wait(0.5f);
    Doze(nap.seconds - WallSince(stopped));
    // Meanwhile the line shows as waiting, and nothing of it as sent.
    EXPECT_EQ(Lines(true), std::vector<std::string>{"are you awake?"});
    EXPECT_TRUE(Lines(false).empty());

    server.Wake();
    const auto woke = WallClock::now();
    const auto taken = [&] { return Chat().WaitingLines().empty() && !Lines(false).empty(); };
    Doze(4 * AcknowledgedWithin, taken);
    const double after = WallSince(woke);
    RecordProperty("secondsToTheLine", std::to_string(after));
    std::cout << "The line was taken " << after << " s after the server woke\n";
    EXPECT_LE(after, AcknowledgedWithin);
    // Taken once, however late.
    Doze(2 * ChatController::LongestRetrySec, taken);
    EXPECT_EQ(Lines(false), std::vector<std::string>{"are you awake?"});
    EXPECT_TRUE(Lines(true).empty());
}

// A sleep shorter than the chat's wait for an answer, one that wakes while the chat's waits still grow, the one that
// was met in play, and one past the longest waits with the line typed long after the chat went away.
INSTANTIATE_TEST_SUITE_P(Naps, SilentServerChat, testing::Values(Nap{10, 2}, Nap{45, 2}, Nap{93, 2}, Nap{150, 110}),
                         NameOf);

}  // namespace
}  // namespace orvale
