/*
 * Checks when an event is open to a player: by its point and shop dates, the start quest, the day
 * of first play and a personal end. The controller weighs the design row against the clock and the
 * completed quests, and stores the personal end in the event's record once the duration has
 * started. Halloween has a start quest and 72 hours of its own, while Christmas and Spring go by
 * their dates, so a test can tell personal rules from common ones.
 */
#include "LobbyEventFixture.h"
#include "game/shop/ShopLocal.h"

namespace orvale {
namespace {

class LobbyEventSchedule : public LobbyEventFixture {
protected:
    LobbyEventSchedule() {
        Events(
            "Halloween_0|EventPoint|2010|9|72|2|30|60|20211001|20211231|20211104|20211001|20211110\n"
            "Christmas_0|EventPoint||9|0|1|30|60|20211001|20211231|20211104|20211001|20211110\n"
            "Spring_0|EventPass||4|0|1|30|60|20211001|20211231|20211104|20211001|20211110\n");
    }
};

TEST_F(LobbyEventSchedule, ThePointWindowRunsFromTheFirstToTheLastSecondOfItsDays) {
    const auto& christmas = Design::Get<LobbyEventDesign>("Christmas_0");
    const struct {
        DateTime now;
        bool open;
    } cases[] = {
        {DateTime(2021, 9, 30, 23, 59, 58), false},
        {DateTime(2021, 10, 1, 0, 0, 0), true},
        {DateTime(2021, 11, 4, 23, 59, 58), true},
        {DateTime(2021, 11, 5, 0, 0, 0), false},
    };
    // One controller serves all the cases, so the answer has to follow the clock at the time of
    // the call. The end date 20211104 covers its whole day: 23:59:58 is still open, and midnight
    // of the 5th is not.
    for (const auto& c : cases) {
        At(c.now);
        EXPECT_EQ(Controller().IsEventPointDate(christmas), c.open) << c.now.ToString();
    }
}

TEST_F(LobbyEventSchedule, APlayerWhoFirstPlayedAfterTheMinimumDayNeverEnters) {
    const auto& christmas = Design::Get<LobbyEventDesign>("Christmas_0");
    // The limit is the row's PointStartDateMin, 20211231, which works as a latest day: a first
    // play on 30 December passes, one on 1 January does not.
    user->FirstAccessDate = DateTime(2021, 12, 30, 23, 0, 0);
    EXPECT_TRUE(Controller().AfterFirstStartDate(christmas));
    user->FirstAccessDate = DateTime(2022, 1, 1, 0, 0, 1);
    EXPECT_FALSE(Controller().AfterFirstStartDate(christmas));
    // The clock still stands within the point dates, so the refusal comes from the day of first
    // play.
    EXPECT_FALSE(Controller().CanEarnEventPoint("Christmas_0"));
}

TEST_F(LobbyEventSchedule, APersonalDurationStartsWithTheStartQuestAndEndsBothWindows) {
    EXPECT_FALSE(Controller().CanEarnEventPoint("Halloween_0")) << "its start quest is not done";
    // The question above created the record although its answer was no; without a record this
    // lookup would return null.
    EXPECT_FALSE(Local().GetLobbyEventData("Halloween_0")->EventEndTime.IsSet()) << "the end waits for the quest";

    Complete(2010);
    EXPECT_TRUE(Controller().CanEarnEventPoint("Halloween_0"));
    const DateTime end = Local().GetLobbyEventData("Halloween_0")->EventEndTime;
    // The 72 hours count from the clock's 5 October, 10:00, not from the first day of the event.
    EXPECT_EQ(end.ToString(), "2021-10-08 10:00:00");

    At(DateTime(2021, 10, 8, 10, 0, 1));
    EXPECT_FALSE(Controller().CanEarnEventPoint("Halloween_0"));
    EXPECT_FALSE(Controller().CanUseEventPoint("Halloween_0"));
    EXPECT_TRUE(Controller().CanEarnEventPoint("Christmas_0")) << "the design dates still run";
}

TEST_F(LobbyEventSchedule, APersonalEndNeverPassesTheShopsLastSecond) {
    At(DateTime(2021, 11, 9, 12, 0, 0));
    Complete(2010);
    // From 9 November, 12:00, the 72 hours would run to 12 November, so the end is cut to the last
    // second of ShopEndDate, 20211110.
    EXPECT_EQ(Controller().GetEventEndTime("Halloween_0").ToString(), "2021-11-10 23:59:59");
}

TEST_F(LobbyEventSchedule, ALongerDurationMovesAnEarlierEndAndTheOffersThatShowUntilIt) {
    Design::Install("Shop_InAppDesign", "Key|InAppKey\nPack|br_pack\nOther|br_other");
    // Both offers are tied to Halloween's end, but only Pack has zero AppearedHours and so moves
    // along with it.
    Design::Install("Shop_AdvancedDesign",
                    "Key|ShopKey|LobbyEventEnd|AppearedHours\n"
                    "1|Pack|Halloween_0|0\n2|Other|Halloween_0|6");
    Complete(2010);
    // Stands for an end stored under a shorter duration. It must be in place before the controller
    // is built, because building it makes the correction.
    Local().TryAddLobbyEventData("Halloween_0").EventEndTime = DateTime(2021, 10, 3, 12, 0, 0);
    At(DateTime(2021, 10, 3, 10, 0, 0));
    for (const char* key : {"Pack", "Other"})
        user->Shop->EditAdvanced(key).ExpiredTime = DateTime(2021, 10, 3, 12, 0, 0);

    // Moves the end to 1 October, 00:00 + 72 hours = 4 October, 00:00, which is later than the
    // stored 3 October, 12:00. Counting from now would have given 6 October, 10:00.
    Controller();
    EXPECT_EQ(Local().GetLobbyEventData("Halloween_0")->EventEndTime.ToString(), "2021-10-04 00:00:00")
        << "the first day and 72 hours";
    EXPECT_EQ(user->Shop->GetAdvanced("Pack").ExpiredTime.ToString(), "2021-10-04 00:00:00");
    EXPECT_EQ(user->Shop->GetAdvanced("Other").ExpiredTime.ToString(), "2021-10-03 12:00:00")
        << "it has hours of its own";
}

TEST_F(LobbyEventSchedule, TheHalloweenNoticeOpensItsPointsButNotItsPersonalEnd) {
    // Quest 2010 is not completed here. The notice alone opens earning, while the 72 hours still
    // wait for the quest.
    Local().HasSeenHalloweenNotice = true;
    EXPECT_TRUE(Controller().CanEarnEventPoint("Halloween_0"));
    EXPECT_FALSE(Local().GetLobbyEventData("Halloween_0")->EventEndTime.IsSet());
}

TEST_F(LobbyEventSchedule, EarnTypesAreCheckedAgainstTheEventsKind) {
    // The two kinds answer in opposite ways: the point event takes quest points but no flower
    // points, the pass event the reverse. A key without a row is answered with no.
    EXPECT_FALSE(Controller().CanEarnEventPoint("Christmas_0", LobbyEventEarnType::PlantingFlowers));
    EXPECT_TRUE(Controller().CanEarnEventPoint("Christmas_0", LobbyEventEarnType::FromMissionGame));
    EXPECT_TRUE(Controller().CanEarnEventPoint("Christmas_0", LobbyEventEarnType::QuestComplete));
    EXPECT_TRUE(Controller().CanEarnEventPoint("Spring_0", LobbyEventEarnType::PlantingFlowers));
    EXPECT_FALSE(Controller().CanEarnEventPoint("Spring_0", LobbyEventEarnType::QuestComplete));
    EXPECT_FALSE(Controller().CanEarnEventPoint("Nowhere_0"));
}

TEST_F(LobbyEventSchedule, RunningEventsAreChosenByTheirCategories) {
    // Halloween is absent from both lists because its start quest is not done. Christmas and
    // Spring name different earn types, yet both accept ETC.
    EXPECT_EQ(Controller().GetCurrentEvents(EventPointEarnedCategory::Merge_Item),
              (std::vector<std::string>{"Christmas_0"}));
    EXPECT_EQ(Controller().GetCurrentEvents(EventPointEarnedCategory::ETC),
              (std::vector<std::string>{"Christmas_0", "Spring_0"}));
}

TEST_F(LobbyEventSchedule, TheGateStreamFollowsTheQuests) {
    std::vector<bool> seen;
    Lifetime life;
    Controller().ObservableCanEarnEventPoint(LobbyEvent::Halloween_0).Subscribe(life, [&](bool open) {
        seen.push_back(open);
    });
    Complete(2010);
    // The leading false was delivered on subscribing, before the quest was completed. These frames
    // let the change come through, and the exact list shows that no state is reported twice.
    RunFrames(2);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace orvale
