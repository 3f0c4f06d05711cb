#include "driver/Driver.h"
#include "engine/base/Format.h"
#include "game/data/UserData.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/QuestLocal.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// Moments after the decisive tap, in seconds of play, at which the game is killed: within the first frames, as the
/// board or the town's curtain comes, and after everything has settled.
constexpr float KillMoments[] = {0, 0.02f, 0.05f, 0.1f, 0.25f, 0.5f, 1, 2, 4};

/// An event whose opener waits in the town, and the place that offers it.
struct Opening {
    const char* event;
    int opener;
    int quests;
    const char* place;
};

struct LocalEventOpeningKill : testing::TestWithParam<Opening> {
    UserData& User() { return game.Get<UserData>(); }
    Driver game;
};

INSTANTIATE_TEST_SUITE_P(Events, LocalEventOpeningKill,
                         testing::Values(Opening{"Lemon", 100000, 75, "OrchardFrontGate"},
                                         Opening{"CityMan", 23999, 75, "KioskRight"},
                                         Opening{"Fortress", 100200, 150, "Fortress"}),
                         [](const auto& info) { return std::string(info.param.event); });

// The opening is paid with coins: a restart finds the run and the coins gone, or the offer and the coins kept.
TEST_P(LocalEventOpeningKill, AKillAtAnyMomentOfTheOpeningLeavesTheRunOrTheOfferAndPaysOnce) {
    const Opening& opening = GetParam();
    for (const float moment : KillMoments) {
        SCOPED_TRACE(Format("killed {0} s after the tap", moment));
        auto save = Saves::After(opening.quests);
        save->Gold = 500;
        game.StartOn(*save);
        ASSERT_TRUE(User().Quest->Opened.Contains(opening.opener));
        game.LookAt(opening.place);
        game.Tap("EventQuestArrow");
        game.Until("buttonComplete");
        game.Tap("buttonComplete");
        game.Wait(moment);
        game.Kill();
        game.Start();

        const bool running = User().EventDataLocal->CheckEventKey(opening.event);
        const bool offered = User().Quest->Opened.Contains(opening.opener);
        EXPECT_NE(running, offered) << "the run or the quest that opens it, never both or neither";
        EXPECT_EQ(User().Quest->Completed.Contains(opening.opener), running);
        EXPECT_EQ(User().Gold.Value(), running ? 400 : 500);
    }
}

/// A story event won on its last level, whose prize waits behind the town's button.
struct StoryWon {
    const char* event;
    const char* button;
    const char* view;
    int opener;
    int followUp;
};

struct LocalEventEndKill : testing::TestWithParam<StoryWon> {
    UserData& User() { return game.Get<UserData>(); }
    Driver game;
};

INSTANTIATE_TEST_SUITE_P(
    Events, LocalEventEndKill,
    testing::Values(StoryWon{"CityMan", "cityManBoardButton", "ViewEventCityManReward", 23999, 100100},
                    StoryWon{"Fortress", "fortressBoardButton", "ViewEventFortressReward", 100200, 100200}),
    [](const auto& info) { return std::string(info.param.event); });

// Collecting the prize ends the run and opens the next visit: a restart finds the run with its prize still to come,
// or the prize paid and the next visit on offer; whatever the kill undid is paid once when collected again.
TEST_P(LocalEventEndKill, AKillAtAnyMomentOfThePrizeLeavesTheRunOrItsFollowUpAndPaysOnce) {
    const StoryWon& won = GetParam();
    for (const float moment : KillMoments) {
        SCOPED_TRACE(Format("killed {0} s after the collect", moment));
        auto save = Saves::After(75);
        EventDataLocal& event =
            Saves::HoldEvent(*save, won.event, won.opener, TimeSpan::FromHours(10), TimeSpan::FromHours(20));
        event.Exp = 1000;
        event.Level = 5;
        Saves::Complete(*save, won.opener);
        save->Quest->Opened.Remove(won.followUp);
        game.StartOn(*save);
        const int diamonds = User().Jewel.Value();
        ASSERT_TRUE(User().EventDataLocal->CheckEventKey(won.event)) << "held at the start";

        const auto collect = [&] {
            game.Until([&] { return game.Shown(won.view) || game.Shown(won.button); }, "the prize or its button");
            if (!game.Shown(won.view)) game.Tap(won.button);
            game.Until(won.view);
            game.Wait(1);
            game.Tap("btnGetReward");
        };
        collect();
        game.Wait(moment);
        game.Kill();
        game.Start();

        const bool running = User().EventDataLocal->CheckEventKey(won.event);
        EXPECT_NE(running, User().Quest->Opened.Contains(won.followUp)) << "the run or its follow-up";
        EXPECT_EQ(User().Jewel.Value(), diamonds + (running ? 0 : 30));
        if (!running) continue;
        // What start-up tells and offers first is read and closed; closing the prize also collects it.
        game.Settle();
        if (User().EventDataLocal->CheckEventKey(won.event)) collect();
        game.Wait(2);
        EXPECT_FALSE(User().EventDataLocal->CheckEventKey(won.event));
        EXPECT_EQ(User().Jewel.Value(), diamonds + 30) << "paid once in all";
    }
}

}  // namespace
}  // namespace orvale
