/*
 * Plays the game through a Driver on a virtual calendar, moves that calendar backwards and checks
 * that a running story, board timers and a bought pass carry on as if only the waited seconds had
 * gone by. The fixture's tests run once for each step in hours, and two of them also restart with
 * the clock already behind. The last test stands apart: it goes back further than
 * Calendar::LongestHold, then forward again.
 */
#include "driver/Driver.h"
#include "engine/base/Calendar.h"
#include "game/board/MergeBoardController.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/data/UserData.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/QuestLocal.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/ui/ScreenController.h"
#include "support/Testing.h"

namespace orvale {
namespace {

/// The device's clock set back while the game runs: by the end of summer time, or by a day.
struct ClockSetBack : testing::TestWithParam<double> {
    TimeSpan Step() const { return TimeSpan::FromHours(GetParam()); }
    EventDataLocal& Event() { return *game.Get<UserData>().EventDataLocal; }
    // Measured on the game's current clock, so a set-back that got through uncorrected would
    // lengthen it by the whole step.
    TimeSpan Left() { return Event().EndTime.Value() - DateTime::Now(); }
    bool OnStoryBoard() {
        return game.Get<ScreenController>().ScreenState().Value() == ScreenState::MissionGame &&
               game.Get<IMergeBoardController>().BoardIdent().Value() == MergeBoardIdent::CityMan;
    }

    Driver game;
    std::shared_ptr<UserData> save = Saves::After(75);
};

/// Holds the city man's story, opened ten minutes ago.
void HoldStory(UserData& save) {
    // Ten minutes is shorter than either step, so the set-back time falls before the opening: one
    // hour back is 50 minutes too early. The two spans passed on add up to 72 hours.
    constexpr TimeSpan Since = TimeSpan::FromMinutes(10);
    Saves::HoldEvent(save, "CityMan", 23999, Since, TimeSpan::FromHours(72) - Since);
}

TEST_P(ClockSetBack, AStoryOpenedJustBeforeRunsOnOnItsBoardAndThroughARestart) {
    HoldStory(*save);
    game.StartOn(*save);
    game.Tap("cityManBoardButton");
    game.Wait(2);
    ASSERT_TRUE(OnStoryBoard());
    const TimeSpan before = Left();

    Calendar::Jump(-Step());
    game.Wait(3);
    EXPECT_TRUE(OnStoryBoard()) << "nobody is sent off the board";
    EXPECT_TRUE(Event().IsProgress());
    EXPECT_FALSE(game.Shown("ViewEventCityManFailed"));
    // Only the 3 waited seconds may be missing. An uncorrected hour would give about 3 - 3600 =
    // -3597.
    EXPECT_NEAR((before - Left()).TotalSeconds(), 3, 1) << "the time left counts on";

    // Started again on a device that is still behind the save.
    game.Relaunch();
    // Set before Start, so that the game already meets the earlier time while starting.
    Calendar::UseVirtual(DateTime::Now() - Step());
    game.Start();
    game.Settle();
    EXPECT_TRUE(Event().IsProgress());
    EXPECT_NEAR(Left().TotalMinutes(), before.TotalMinutes(), 2);
    // The start opens the board that the player was on, whose story still runs.
    EXPECT_TRUE(OnStoryBoard());
}

TEST_P(ClockSetBack, TheBoardCatchesUpTheTimeItWasClosedFor) {
    // A generator charging and a chest being opened, on the main board.
    auto& cells = save->GetBoard(MergeBoardIdent::Main)->BoardItems;
    const auto generator = MergeItemLocalFactory::CreateDefault(ItemType::gongju_hezi_04);
    generator->ReachingItemProduct.emplace(ReachingItemProductLocal{.ProductAmount = 0, .OrderCharging = 3});
    const auto chest = MergeItemLocalFactory::CreateDefault(ItemType::jinzi_xiongbu_01);
    chest->Chest.emplace().State = ChestState::Opening;
    cells(0, 0) = generator;
    cells(1, 0) = chest;
    game.StartOn(*save);
    game.OpenBoard();
    game.Back();
    game.Wait(2);
    const auto& board = game.Get<UserData>().GetBoard(MergeBoardIdent::Main)->BoardItems;
    const double charged = board(0, 0)->ReachingItemProduct->CumulativeTime;
    const double opened = board(1, 0)->Chest->CumulativeTime;

    Calendar::Jump(-Step());
    game.Wait(60);
    game.OpenBoard();
    // 62 is the 2 seconds waited before the baseline was read, with the board already closed, plus
    // the 60 after the jump.
    EXPECT_NEAR(board(0, 0)->ReachingItemProduct->CumulativeTime - charged, 62, 2);
    EXPECT_NEAR(board(1, 0)->Chest->CumulativeTime - opened, 62, 2);
}

TEST_P(ClockSetBack, ABoughtWeeklyPassJustBegunStaysBoughtAndRunning) {
    // Monday 2 March 2026, twenty minutes into the botanical garden's tenth pass.
    Calendar::UseVirtual(DateTime(2026, 3, 2, 0, 20, 0));
    auto garden = Saves::After(101);
    if (!garden->Quest->Completed.Contains(72660)) garden->Quest->Completed.Add(72660);
    garden->Quest->Opened.Remove(72660);
    game.StartOn(*garden);
    auto& pass = game.Get<PeriodicalEventController>();
    ASSERT_TRUE(pass.IsPassEnabled().Value());
    const int index = pass.GetPassIndex();
    // The argument is not the bought state: IsPassVip is expected to be true after this call.
    pass.SetVip(false);

    // From Monday 00:20 both steps land on Sunday, at 23:20 or 00:20, so the raw date belongs to
    // the week before.
    Calendar::Jump(-Step());
    game.Wait(3);
    EXPECT_TRUE(pass.IsPassEnabled().Value());
    EXPECT_EQ(pass.GetPassIndex(), index);
    EXPECT_TRUE(pass.IsPassVip());

    game.Relaunch();
    Calendar::UseVirtual(DateTime::Now() - Step());
    game.Start();
    game.Settle();
    // Fetched anew, because the earlier reference was taken before the relaunch.
    auto& again = game.Get<PeriodicalEventController>();
    EXPECT_TRUE(again.IsPassEnabled().Value());
    EXPECT_EQ(again.GetPassIndex(), index);
    EXPECT_TRUE(again.IsPassVip());
}

// Hours, as Step reads them. A value of 20 minutes or less would no longer cross Monday's midnight
// in the pass test.
INSTANTIATE_TEST_SUITE_P(ByAnHourAndADay, ClockSetBack, testing::Values(1.0, 24.0));

TEST(ClockPutRight, AStoryWhoseOpeningLiesAheadOffersNoEndUntilItRunsAgain) {
    Driver game;
    const auto save = Saves::After(75);
    HoldStory(*save);
    game.StartOn(*save);
    // One hour beyond the longest hold, so the story's opening really does lie ahead of the clock.
    const TimeSpan back = Calendar::LongestHold + TimeSpan::FromHours(1);
    Calendar::Jump(-back);
    game.Wait(2);
    game.Tap("cityManBoardButton");
    game.Wait(2);
    EXPECT_FALSE(game.Shown("ViewEventCityManFailed")) << "no more time to buy for a run that is not over";
    // The story must still be held, since the same button has to open its board below.
    EXPECT_FALSE(game.Get<UserData>().EventDataLocal->EventKey.Value().empty());

    // Undoes the whole jump and adds five minutes, which leaves the clock well inside the story's
    // 72 hours.
    Calendar::Jump(back + TimeSpan::FromMinutes(5));
    game.Wait(2);
    game.Tap("cityManBoardButton");
    game.Wait(2);
    EXPECT_EQ(game.Get<IMergeBoardController>().BoardIdent().Value(), MergeBoardIdent::CityMan);
}

}  // namespace
}  // namespace orvale
