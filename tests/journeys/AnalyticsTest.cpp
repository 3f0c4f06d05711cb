/*
 * Checks that playing the game leaves the right trace in analytics, attribution and sound. The
 * first test starts one install twice and separates events sent once from those sent at every
 * start; the second plays on the board and follows its music, merge counters and play time back to
 * the town.
 */
#include "engine/audio/Audio.h"
#include "game/analytics/AppEventDataLocal.h"
#include "platform/AnalyticsService.h"
#include "platform/Attribution.h"
#include "support/BoardJourney.h"

namespace orvale {
namespace {

using AnalyticsService::Tracked;

TEST(AnalyticsJourney, AFreshInstallRegistersOnceAndLogsInAtEveryStart) {
    Driver game;
    game.Start();
    game.Restart();

    EXPECT_EQ(Tracked("first_launch").size(), 1u);
    EXPECT_EQ(Tracked("register").size(), 1u);
    EXPECT_EQ(std::ranges::count(Attribution::Tracked(), "firstopen"), 1);
    const auto logins = Tracked("login");
    // Asserted, because the lines below index both logins.
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[0]["login_times"], 1);
    EXPECT_EQ(logins[1]["login_times"], 2);
    EXPECT_EQ(logins[1]["current_gem"], 100);
    EXPECT_NE(logins[1]["player_id"], "");
    EXPECT_EQ(AnalyticsService::UserProperties()["total_login"], 2);
}

using ServicesJourney = BoardJourney;

TEST_F(ServicesJourney, PlayingTheBoardIsHeardAndCounted) {
    Put({0, 0}, ItemType::Gold_02);
    Put({1, 0}, ItemType::Gold_02);
    Play();
    EXPECT_TRUE(Audio::IsPlaying("xu_zhuhebinjiemian"));
    // The time in the town while the start's greetings came and went is counted as the board opens.
    const int before = User().AppEventData->PlayTimeSec;

    // Drops one of two equal items on its neighbour, so the merged item lies at 1,0.
    game.Drag("0,0", "1,0");
    EXPECT_TRUE(Audio::IsPlaying("xu_hebing_2"));
    // A reference into the live record, so the play time read at the end includes the minute still
    // to come.
    const AppEventDataLocal& counters = *User().AppEventData;
    ASSERT_EQ(counters.MissionGameDailyData.MergedDatas.Count(), 1);
    EXPECT_EQ(counters.MissionGameDailyData.MergedDatas.begin()->second.BoardType, "Main");

    game.Wait(1);
    game.Tap("1,0");
    game.Wait(0.5f);
    // The first tap may only select the item; a second is made only if the cell is still filled.
    if (At({1, 0}) != ItemType::None) game.Tap("1,0");
    EXPECT_EQ(Tracked("item_change").at(0)["change_reason"], "Missiongame Board");

    game.Wait(60);
    game.Back();
    game.Wait(3);
    // Whole minutes by integer division: 63 seconds gives 1, while 59 would give 0 and 120 would
    // give 2.
    EXPECT_EQ((counters.PlayTimeSec - before) / 60, 1) << "the minute on the board";
    EXPECT_TRUE(Audio::IsPlaying("xu_datang_huanjing"));
    EXPECT_FALSE(Audio::IsPlaying("xu_zhuhebinjiemian"));
}

}  // namespace
}  // namespace orvale
