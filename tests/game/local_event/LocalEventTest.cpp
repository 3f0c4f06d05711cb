/*
 * Follows a local event run from its opening to its payment: levels from experience, the end by
 * time or by level, clocks set back, prolongation, the history kept on finishing, and what
 * start-up puts on offer. Tests open a run, move the virtual clock, and then ask the record or the
 * controller. Where start-up itself is tested, the quest lists are set first and the controller is
 * made afterwards. The expected numbers rest on the fixture's level table unless a test installs
 * its own.
 */
#include "LocalEventFixture.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/EventLevelData.h"
#include "game/local_event/LocalEventData.h"
#include "game/local_event/ui/EventEntryViews.h"

namespace orvale {
namespace {

class LocalEventTest : public LocalEventFixture {};

TEST_F(LocalEventTest, TheLevelTableAnswersByExperienceAndFallsBackToTheLastRow) {
    EXPECT_EQ(EventLevelData::GetDataByExp("Lemon", 100)->Level, 2);
    // One point short of the 100 that level 2 needs.
    EXPECT_EQ(EventLevelData::GetDataByExp("Lemon", 99)->Level, 1);
    EXPECT_EQ(EventLevelData::GetDataByExp("Lemon", 9999)->Level, 3);
    // The last level of Lemon is followed by Castle's rows in the table, which do not count.
    EXPECT_EQ(EventLevelData::GetDataNextLevel("Lemon", 3)->Key, "Lemon_3");
    EXPECT_EQ(EventLevelData::GetDataNextLevel("", 1)->Key, "Castle_2");
    // An event without rows still has a highest level of 1, though there is no row to return for
    // it.
    EXPECT_EQ(EventLevelData::GetMaxLevel("Nowhere"), 1);
    EXPECT_EQ(EventLevelData::GetDataByExp("Nowhere", 0), nullptr);
}

TEST_F(LocalEventTest, TheLevelFollowsExperienceWithItsThresholdsAndProgress) {
    Open("Lemon");
    Controller().AddEventXp(150);
    EXPECT_EQ(Record().Level.Value(), 2);
    EXPECT_EQ(Controller().StartExp().Value(), 100);
    EXPECT_EQ(Controller().NextExp().Value(), 250);
    // Progress is measured within the level and not from zero: (150 - 100) / (250 - 100) is a
    // third.
    EXPECT_NEAR(Controller().LevelUpPercent().Value(), 1.0 / 3, 1e-4);
    EXPECT_FALSE(Controller().IsReachMaxLevel().Value());

    Controller().AddEventXp(100);
    EXPECT_EQ(Record().Level.Value(), 3);
    EXPECT_TRUE(Controller().IsReachMaxLevel().Value());
    // With 250 experience the last level is reached and no further threshold exists, so the bar
    // reads as full.
    EXPECT_FLOAT_EQ(Controller().LevelUpPercent().Value(), 1);
    // The best level already counts the run that is still going on.
    EXPECT_EQ(Record().GetMaxLevel("Lemon"), 3);
}

TEST_F(LocalEventTest, ARunEndsAfterItsHoursOrAtTheLastLevelOfAnEventThatEndsThere) {
    Open("Lemon");
    ExpectMoment(Record().EndTime.Value(), DateTime(2026, 3, 4, 10, 0, 0));
    // At 72 hours the run still counts as going on; one second more ends it.
    Later(TimeSpan::FromHours(72));
    EXPECT_TRUE(Record().IsProgress());
    EXPECT_FALSE(Record().CheckGetReward());
    Later(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(Record().IsProgress());
    EXPECT_TRUE(Record().CheckGetReward());
    Controller().CheckEvent();
    // The time left stops at zero and does not turn negative.
    EXPECT_EQ(Controller().GetLeftTime(), TimeSpan());

    Record().TryFinishEvent();
    Open("Castle");
    // Castle's last level needs 50, so the run is over with nearly all of its 72 hours left.
    Controller().AddEventXp(50);
    EXPECT_FALSE(Record().IsProgress());
    EXPECT_TRUE(Record().CheckGetReward());
    // The time still counts down: nobody is sent off the board for reaching the end early.
    Controller().CheckEvent();
    EXPECT_GT(Controller().GetLeftTime(), TimeSpan::FromHours(71));
}

TEST_F(LocalEventTest, ARunOpenedJustBeforeTheClockIsSetBackRunsOnAndOnlyEndsWhenDue) {
    for (const TimeSpan step : {TimeSpan::FromHours(1), TimeSpan::FromDays(1)}) {
        SCOPED_TRACE(step.TotalHours());
        Open("Lemon");
        Later(TimeSpan::FromMinutes(10));
        Controller().CheckEvent();  // As it does every second.
        Later(-step);
        Controller().CheckEvent();
        EXPECT_TRUE(Record().IsProgress());
        EXPECT_FALSE(Record().CheckGetReward());
        // The 72 hours less the 10 minutes already played: the step back neither returns time nor
        // takes any.
        EXPECT_NEAR(Controller().GetLeftTime().TotalMinutes(), 72 * 60 - 10, 0.1);
        EXPECT_FALSE(Controller().CheckEventFinished());
        // Closes the run so that the next step starts from a fresh one.
        Record().TryFinishEvent();
    }

    // A clock put back by more than the game holds: the run waits for its opening hour, and is not ended meanwhile.
    Calendar::UseVirtual(DateTime(2026, 3, 5, 10, 0, 0));
    Open("Lemon");
    // An hour beyond the longest hold, which puts the game's time before the run's start.
    Later(-Calendar::LongestHold - TimeSpan::FromHours(1));
    EXPECT_FALSE(Record().IsProgress());
    EXPECT_FALSE(Controller().CheckEventFinished());
    EXPECT_EQ(Record().EventKey.Value(), "Lemon");
    // Back by the hold and one hour, then forward by the hold and two: this lands one hour after
    // the opening.
    Later(Calendar::LongestHold + TimeSpan::FromHours(2));
    EXPECT_TRUE(Record().IsProgress());
}

TEST_F(LocalEventTest, AnOpenedRunCountsItsTimeAtOnce) {
    Open("Lemon");
    // CheckEvent is not called first, so opening alone has to set the time left.
    EXPECT_NEAR(Controller().GetLeftTime().TotalHours(), 72, 0.001);
}

TEST_F(LocalEventTest, AProlongationCountsFromNowOnceTheRunHasEnded) {
    struct Case {
        TimeSpan after;
        TimeSpan expectedLeft;
    };
    // After 74 hours the run is two hours past its end, and the 1440 minutes count from now: one
    // day. After 62 hours ten are left, and 24 more make 34.
    for (const Case& c : {Case{TimeSpan::FromHours(74), TimeSpan::FromDays(1)},
                          Case{TimeSpan::FromHours(62), TimeSpan::FromHours(34)}}) {
        Open("Lemon");
        Later(c.after);
        Record().ExpandEndTime(1440);
        ExpectMoment(Record().EndTime.Value(), AppUtils::GetGameTime() + c.expectedLeft);
        EXPECT_TRUE(Record().IsProgress());
        Record().TryFinishEvent();
    }
}

TEST_F(LocalEventTest, FinishingKeepsTheBestLevelsAndCountsTheRun) {
    auto detail = std::make_shared<EventDataDetailLocal>();
    // The stored best of 7 is higher than the level 2 that this run reaches with 120 experience,
    // so it has to survive, while ReachMaxLevel rises from 1 to 2.
    detail->MaxLevel = 7;
    detail->ReachMaxLevel = 1;
    Record().DetailLocals["Lemon"] = detail;
    Open("Lemon", 100020);
    Controller().AddEventXp(120);
    Record().TryAddCustomKey("piece", 1);
    Later(TimeSpan::FromHours(80));

    // Finishing returns the id of the quest that opened the run.
    EXPECT_EQ(Record().TryFinishEvent(), 100020);
    const EventDataDetailLocal& history = *Record().DetailLocals.GetOr("Lemon");
    EXPECT_EQ(history.MaxLevel, 7);
    EXPECT_EQ(history.ReachMaxLevel, 2);
    EXPECT_EQ(history.PastCompleteCount, 1);
    ExpectMoment(history.StartTime, DateTime(2026, 3, 1, 10, 0, 0));
    ExpectMoment(history.FinishedTime, AppUtils::GetGameTime());
    EXPECT_TRUE(Record().EventKey.Value().empty());
    EXPECT_EQ(Record().Exp.Value(), 0);
    EXPECT_EQ(Record().Level.Value(), 1);
    // Custom keys belong to the run and go with it.
    EXPECT_FALSE(Record().ContainsCustomKey("piece"));
    // With no run open, finishing returns 0 and counts nothing, so the number of past runs stays
    // at 1.
    EXPECT_EQ(Record().TryFinishEvent(), 0);
    EXPECT_EQ(Record().GetPastCompleteCount("Lemon"), 1);
}

TEST_F(LocalEventTest, TheRewardsOfEveryLevelReachedAreSummedInTheirOrder) {
    Open("Lemon");
    Controller().AddEventXp(300);
    const auto list = Controller().GetRewardList();
    // The three levels hold five rewards, but the diamonds of all three are added up under one
    // entry: 5 + 5 + 5 = 15.
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetOr({ItemType::None, Currencies::Diamond}), 15);
    // An entry's key pairs an item with a currency, and the half that does not apply is None.
    EXPECT_EQ(list.GetOr({ItemType::None, Currencies::Coin}), 10);
    EXPECT_EQ(list.GetOr({ItemType::ningmengrou_01, Currencies::None}), 2);
    EXPECT_TRUE(Controller().GetRewardList(4).empty());
}

TEST_F(LocalEventTest, TheLevelRewardsArePaidOnceAndOnlyForARunThatHasEnded) {
    Open("Lemon");
    Controller().AddEventXp(100);
    const int diamonds = user->Jewel.Value();
    Controller().GetReward();
    EXPECT_EQ(user->Jewel.Value(), diamonds) << "paid while the run still goes on";
    EXPECT_FALSE(Record().EventKey.Value().empty());

    Later(TimeSpan::FromHours(73));
    Controller().GetReward();
    // Levels 1 and 2 pay 5 each. Paying also closes the run, which leaves the next call nothing to
    // pay.
    EXPECT_EQ(user->Jewel.Value(), diamonds + 10);
    EXPECT_TRUE(Record().EventKey.Value().empty());
    Controller().GetReward();
    EXPECT_EQ(user->Jewel.Value(), diamonds + 10) << "a second tap paid again";
}

TEST_F(LocalEventTest, TheEndCheckRemovesTheEventBoardSoThatTheNextRunStartsAfresh) {
    Open("Lemon");
    PutOnLemonBoard({Rind});
    EXPECT_FALSE(Controller().CheckEventFinished());
    ASSERT_NE(user->FindBoard(MergeBoardIdent::LemonTree), nullptr);
    Later(TimeSpan::FromHours(73));
    EXPECT_TRUE(Controller().CheckEventFinished());
    EXPECT_EQ(user->FindBoard(MergeBoardIdent::LemonTree), nullptr);
    // The first check after the end removes the board and returns true; a repeat finds no run left
    // to end.
    EXPECT_FALSE(Controller().CheckEventFinished());
}

TEST_F(LocalEventTest, StartUpOffersTheLemonGroveAgainOnceItWasPlayed) {
    struct Case {
        std::vector<int> completed, opened;
        int progressQuest;
        bool offered;
    };
    // Quest 100010 is put on offer in the first case alone. In the others it is already in
    // progress, quest 100030 is open, or nothing has been completed.
    for (const Case& c : {Case{{100000, 100020}, {}, 0, true}, Case{{100000}, {}, 100010, false},
                          Case{{100000}, {100030}, 0, false}, Case{{}, {}, 0, false}}) {
        user->Quest->Completed.Assign(c.completed);
        user->Quest->Opened.Assign(c.opened);
        Record().ProgressQuestID = c.progressQuest;
        // The offer is made as the controller comes up, so each case needs a new container over
        // the changed player.
        Start();
        Controller();
        EXPECT_EQ(user->Quest->Opened.Contains(100010), c.offered) << c.completed.size() << " " << c.progressQuest;
    }
}

TEST_F(LocalEventTest, StartUpLeavesEachEventOneOpeningQuest) {
    Design::Install("QuestDesign",
                    "Key|Id|Type|LocalEvent\n5|5|EventOpen|Castle\n7|7|EventOpen|Castle\n9|9|EventOpen|Lemon\n"
                    "11|11|Main|");
    user->Quest->Opened.Assign({5, 7, 11, 5, 9, 9});
    Controller();
    // The first opener of each event stays, in list order: 5 for Castle, without 7 and the second
    // 5, and one 9 for Lemon. Quest 11 belongs to no event and is left alone.
    EXPECT_EQ(user->Quest->Opened.Items(), (std::vector{5, 11, 9}));

    // While Castle runs, none of its openers stays on offer.
    user->Quest->Opened.Assign({5, 9, 7});
    Record().SetEvent(Design::Get<LocalEventDesign>("Castle"), 7);
    Start();
    Controller();
    EXPECT_EQ(user->Quest->Opened.Items(), (std::vector{9}));
}

TEST_F(LocalEventTest, TheCountdownReadsInDaysHoursOrMinutesFromAWholeUnitOn) {
    // Two units are shown, and a larger one takes over as soon as it is whole: 24 hours reads as a
    // day and not as 24 hours.
    const std::pair<TimeSpan, std::string> cases[] = {
        {TimeSpan::FromHours(26), "1d 02h"},    {TimeSpan::FromHours(24), "1d 00h"},
        {TimeSpan::FromMinutes(90), "01h 30m"}, {TimeSpan::FromHours(1), "01h 00m"},
        {TimeSpan::FromSeconds(59), "00m 59s"}, {TimeSpan::FromHours(53), "2d 05h"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(EventRemainTimeString(left), text) << text;
}

TEST_F(LocalEventTest, TheEventsOnOfferFollowTheLoadedTablesAndThePlayersLevel) {
    Design::Install("LocalEventDesign", "Key|OpenedLevel\nLemon|5\nCastle|6");
    // High enough for Lemon, which opens at 5, and one short of Castle.
    user->Level = 5;
    ASSERT_EQ(LocalEventData::GetAllOpenedList().size(), 1u);
    EXPECT_EQ(LocalEventData::GetAllOpenedList().front()->Key, "Lemon");
    // A list kept from the first table would still hold Lemon and Castle here.
    Design::Install("LocalEventDesign", "Key|OpenedLevel\nFortress|1");
    ASSERT_EQ(LocalEventData::LocalEventDatas().size(), 1u);
    EXPECT_EQ(LocalEventData::LocalEventDatas().front().Key, "Fortress");
}

}  // namespace
}  // namespace orvale
