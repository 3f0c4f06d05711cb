#include "SeasonFixture.h"

namespace orvale {
namespace {

/// Another new player within one test, for a table of cases.
struct NewPlayer final : SeasonFixture {
    void TestBody() override {}
};

class SeasonPassTest : public SeasonFixture {
protected:
    static void JumpTo(DateTime when) { Calendar::UseVirtual(when); }
};

TEST_F(SeasonPassTest, ASeasonStartsOnlyInsideItsWindowAndLastsItsFullLength) {
    // The window ends at 23:59:59 of its last day.
    const DateTime end(2026, 12, 31, 23, 59, 59);
    for (const auto [when, starts] : {std::pair{end.AddSeconds(-0.5), true}, {end.AddSeconds(1), false}}) {
        SCOPED_TRACE(when.ToIso8601());
        NewPlayer fixture;
        fixture.CompleteConditionQuest();
        JumpTo(when);
        fixture.CompleteConditionQuest();
        fixture.Season().Initialize();
        EXPECT_EQ(fixture.Season().IsEnableSeasonPass().Value(), starts);
        if (starts) {
            // The window's last day still gives the whole 28 days.
            EXPECT_EQ(fixture.Record().EndTime.Value() - fixture.Record().StartTime.Value(), TimeSpan::FromDays(28));
            EXPECT_EQ(fixture.Record().Name, "Winter");
        }
    }
}

TEST_F(SeasonPassTest, NothingStartsBeforeItsQuestIsDone) {
    Season().Initialize();
    EXPECT_FALSE(Season().IsEnableSeasonPass().Value());
    CompleteConditionQuest();
    Season().Tick();
    EXPECT_TRUE(Season().IsEnableSeasonPass().Value());
}

TEST_F(SeasonPassTest, TheSeasonRunsUpToItsLastSecondAndNeverStartsAgain) {
    StartSeason();
    const DateTime end = Record().EndTime.Value();
    JumpTo(end.AddSeconds(-0.5));
    Season().Tick();
    EXPECT_TRUE(Season().IsEnableSeasonPass().Value());

    JumpTo(end.AddSeconds(1));
    Season().Tick();
    EXPECT_FALSE(Season().IsEnableSeasonPass().Value());
    EXPECT_EQ(Season().GetRemainTime(), TimeSpan::Zero());
    EXPECT_EQ(Record().EndTime.Value(), end);
}

TEST_F(SeasonPassTest, ANewSeasonResetsTheRecordAndTheBoard) {
    StartSeason();
    int heard = -1;
    Lifetime watch;
    Record().Exp.Subscribe(watch, [&](int value) { heard = value; });
    Season().AddExp(40);
    Record().UnlockStep = 2;
    PutOnSeasonBoard({ItemType::huaquan_03});
    ASSERT_EQ(CountOnSeasonBoard(ItemType::huaquan_03), 1);

    Season().SetSeason("Spring", DateTime::Now(), DateTime::Now().AddDays(3));
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Record().UnlockStep.Value(), 0);
    EXPECT_EQ(Record().Name, "Spring");
    EXPECT_EQ(CountOnSeasonBoard(ItemType::huaquan_03), 0);
    // The default quests open again for the new season.
    EXPECT_TRUE(Record().QuestOpened.Contains(200000));
}

TEST_F(SeasonPassTest, TheLobbyIconStaysWhileUnlockedRewardsAreOwed) {
    struct Case {
        bool vip;
        int unlock;
        std::vector<int> free, vip_claims;
        bool shown;
    };
    const Case cases[] = {
        {false, 3, {0, 1, 2}, {}, false},
        {false, 3, {0, 1}, {}, true},
        {true, 2, {0, 1}, {0}, true},
        {true, 2, {0, 1}, {0, 1}, false},
    };
    for (const Case& c : cases) {
        NewPlayer fixture;
        fixture.StartSeason();
        SeasonPassLocal& record = fixture.Record();
        record.IsVip = c.vip;
        record.UnlockStep = c.unlock;
        record.GetRewardStep.Assign(c.free);
        record.GetRewardStepVip.Assign(c.vip_claims);
        record.EndTime = DateTime::Now().AddSeconds(-1);
        fixture.Season().Tick();
        EXPECT_EQ(fixture.Season().IsShowLobbyIcon().Value(), c.shown) << c.unlock << " unlocked, vip " << c.vip;
    }
}

TEST_F(SeasonPassTest, BuyingThePassRecordsVipStepZeroAndFillsEnergyOnce) {
    StartSeason();
    user->Energy = 3;
    Season().SetVip();
    EXPECT_TRUE(Record().IsVip.Value());
    EXPECT_EQ(Record().GetRewardStepVip.Items(), std::vector{0});
    EXPECT_FLOAT_EQ(Buff().Buff().Value(), 0.2f);
    EXPECT_GE(user->Energy.Value(), 100);

    user->Energy = 3;
    Season().SetVip();
    EXPECT_EQ(Record().GetRewardStepVip.Items(), std::vector{0});
    EXPECT_GE(user->Energy.Value(), 100);
}

TEST_F(SeasonPassTest, SeasonExperienceRewardsReachTheSeason) {
    StartSeason();
    Rewards().GetReward(Currencies::SeasonXP, 12);
    EXPECT_EQ(Record().Exp.Value(), 12);
    EXPECT_EQ(Steps().RewardStep().Value(), 1);
}

}  // namespace
}  // namespace orvale
