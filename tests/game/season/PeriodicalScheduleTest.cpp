/*
 * Pins down how a season of weekly passes follows the calendar: which pass is current, when it
 * ends and expires, and what the opening quest and the saved record change. A test sets up the
 * season table and the record first, then starts the controller at a chosen date with StartAt;
 * MoveTo carries that same controller on to a later time.
 */
#include "PeriodicalFixture.h"
#include "game/foundation/AppUtils.h"

namespace orvale {
namespace {

using Schedule = PeriodicalRules;

// A day without a time means its midnight. The 2nd, 9th, 16th, 23rd and 30th of May 2022 are
// Mondays, and the cases below turn on that.
DateTime May(int day, int hour = 0, int minute = 0, int second = 0) { return {2022, 5, day, hour, minute, second}; }

TEST_F(Schedule, WeeklyPassesFollowTheCalendarAndTheSkippedWeekPlaysNoPass) {
    struct Case {
        DateTime now;
        int pass;
        States states;
    };
    // One week shows the flags: the third holds from Monday to Friday, the fourth on Saturday, and
    // the second on Sunday, when the next pass is already current but has not begun. The 17th lies
    // in pass 2, the skipped week, which keeps its number and sets no pass flag.
    const Case cases[] = {
        // The first coming-soon day lies before the season, so no season is current yet.
        {May(1, 12), 0, {false, false, false, false, true}},
        {May(4, 12), 0, {true, false, true, false, false}},
        {May(6, 23, 59, 58), 0, {true, false, true, false, false}},
        {May(7, 12), 0, {true, false, false, true, false}},
        {May(8, 12), 1, {true, true, false, false, false}},
        {May(17, 12), 2, {true, false, false, false, false}},
        {May(22, 12), 3, {true, true, false, false, false}},
        {May(28, 12), 3, {true, false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        PeriodicalEventController& event = StartAt(c.now);
        EXPECT_EQ(event.GetPassIndex(), c.pass);
        EXPECT_EQ(StatesOf(event), c.states);
    }
    PeriodicalEventController& event = StartAt(May(9, 10));
    EXPECT_EQ(event.GetMaximumPassIndex(), 3);
    EXPECT_EQ(event.GetPassStartTime(), May(9));
    EXPECT_EQ(event.GetPassEndTime(), May(13, 23, 59, 59));
    EXPECT_EQ(event.GetPassExpireTime(), May(14, 23, 59, 59));
    EXPECT_EQ(event.GetNextPassStartTime(), May(16));
    EXPECT_NEAR(event.GetPassRemainTime().TotalMinutes(), (May(13, 23, 59, 59) - May(9, 10)).TotalMinutes(), 0.1);
    EXPECT_EQ(event.GetEventPassDayOfWeekStr(false).find(", "), AppUtils::LocFormat("DayOfWeek_Monday").size());
}

// Passes run from Monday to Friday here. Those starting on the 9th, 16th and 23rd fit, so the
// highest index is 2; the week of 30 May would end on 3 June, after the season.
TEST_F(Schedule, OnlyWeeksThatEndInsideTheSeasonArePasses) {
    Season("Garden_0|20220504|20220601|1|5||");
    PeriodicalEventController& event = StartAt(May(7, 12));
    EXPECT_EQ(event.GetMaximumPassIndex(), 2);
    EXPECT_EQ(event.GetPassIndex(), 0);
    EXPECT_EQ(StatesOf(event), (States{true, false, false, false, false}));

    MoveTo(May(27, 12));
    EXPECT_EQ(event.GetPassIndex(), 2);
    EXPECT_EQ(event.GetNextPassStartTime(), DateTime::MinValue());
}

// On Tuesday the 10th pass 0 has ended but not expired, so it stays current although a new week
// has begun.
TEST_F(Schedule, APassFromMondayToSundayStaysCurrentForSixDaysAfterItsEnd) {
    Season("Garden_0|20220502|20220629|1|0||");
    PeriodicalEventController& event = StartAt(May(10, 12));
    EXPECT_EQ(event.GetPassEndTime(), May(8, 23, 59, 59));
    EXPECT_EQ(event.GetPassExpireTime(), May(14, 23, 59, 59));
    EXPECT_EQ(event.GetPassIndex(), 0);
    EXPECT_TRUE(event.IsPassEnd().Value());
}

TEST_F(Schedule, FinishingTheOpeningQuestMidPassStartsThePassAtOnce) {
    PeriodicalEventController& event = StartAt(May(10, 12), false);
    EXPECT_EQ(StatesOf(event), (States{false, false, false, false, false}));

    user->Quest->Completed.Add(OpenQuest);
    Settle();
    EXPECT_EQ(StatesOf(event), (States{true, false, true, false, false}));
    EXPECT_EQ(event.GetPassIndex(), 1);
}

TEST_F(Schedule, APassThatBeginsWhileTheGameRunsIsTestedAgainstItsOwnTimes) {
    PeriodicalEventController& event = StartAt(May(7, 23, 59, 50));
    EXPECT_TRUE(event.IsPassEnd().Value());

    // The same controller lives on across midnight: had it held on to the times of pass 0, pass 1
    // would show as ended at once.
    MoveTo(May(8, 0, 0, 5));
    EXPECT_EQ(event.GetPassIndex(), 1);
    EXPECT_EQ(StatesOf(event), (States{true, true, false, false, false}));
    MoveTo(May(9, 0, 0, 5));
    EXPECT_EQ(StatesOf(event), (States{true, false, true, false, false}));
}

TEST_F(Schedule, AGameStartedAfterTheSeasonKnowsAtOnceThatTheEventIsOver) {
    PeriodicalEventController& event = StartAt(May(30, 12));
    EXPECT_EQ(event.GetEventData(), nullptr);
    EXPECT_EQ(StatesOf(event), (States{false, false, false, false, true}));
    EXPECT_EQ(event.GetViewDBName(), "EventPass_Botanical_General");
    EXPECT_EQ(event.GetEventCenterObjectArea(), "BotanicalGarden");
}

TEST_F(Schedule, ANewSeasonIsFoundOnTheFirstDayChangeInsideIt) {
    Season("Garden_0|20220502|20220529|1|5||\nGarden_1|20220601|20220630|1|5||");
    PeriodicalEventController& event = StartAt(May(31, 12));
    EXPECT_TRUE(event.GetEventKey().empty());

    MoveTo(DateTime(2022, 6, 1, 0, 0, 5));
    EXPECT_EQ(event.GetEventKey(), "Garden_1");
    EXPECT_TRUE(event.IsEventEnabled().Value());
    EXPECT_EQ(user->PeriodicalEventLocal->EventKey.Value(), "Garden_1");
}

TEST_F(Schedule, ThePassTableIsEasyForThreeDaysFromTheFirstPassThatStartsInPlay) {
    PeriodicalEventLocal& saved = *user->PeriodicalEventLocal;
    // Without this entry the player is new to the season. The entry is written when a pass starts
    // in play, here on the 9th at 10:00, and holds the time three days later, so the key is Easy
    // until the 12th at 10:00.
    saved.EverEventKey.Remove("Garden_0");
    PeriodicalEventController& event = StartAt(May(8, 12));
    ASSERT_EQ(saved.EventKey.Value(), "Garden_0");
    EXPECT_EQ(event.GetSeasonPassDataKeyFromUserData(), "Easy");
    saved.EventKey = "Retired_0";
    EXPECT_EQ(event.GetSeasonPassDataKeyFromUserData(), PeriodicalEventController::FallbackPassKey);
    saved.EventKey = "Garden_0";

    MoveTo(May(9, 10));
    const DateTime* easyUntil = saved.EverEventKey.Find("Garden_0");
    ASSERT_NE(easyUntil, nullptr);
    EXPECT_LT((*easyUntil - May(12, 10)).TotalMinutes(), 1);
    EXPECT_EQ(event.GetSeasonPassDataKeyFromUserData(), "Easy");
    MoveTo(May(12, 11));
    EXPECT_EQ(event.GetSeasonPassDataKeyFromUserData(), "Garden_0");
}

TEST_F(Schedule, ASeasonWithoutPassStepsIsReportedByKeyAndPlaysOnAtItsFirstStep) {
    Season("Garden_9|20220502|20220529|1|5||");
    // An entry with the earliest time means the easy days are over, so the season's own steps are
    // looked up, and Garden_9 has none.
    user->PeriodicalEventLocal->EverEventKey.Add("Garden_9", DateTime::MinValue());
    ExpectError("Garden_9");
    PeriodicalEventController& event = StartAt(May(10, 12));
    EXPECT_TRUE(event.IsPassEnabled().Value());
    event.AddPassEXP(500);
    EXPECT_EQ(event.GetObservableCurrentPassStep().Value(), 0);
    EXPECT_FALSE(event.HasUnreceivedReward());
}

}  // namespace
}  // namespace orvale
