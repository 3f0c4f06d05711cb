/*
 * Follows the season pass from start to end: the window and quest that open it, the reset for a
 * new season, the purchase, the lobby icon and the record read from a save. The last tests ask the
 * same controller about passes that belong to lobby or periodical events, found by key. Time moves
 * through JumpTo, and a test then calls Initialize or Tick to let the controller act on it.
 */
#include "SeasonFixture.h"

namespace orvale {
namespace {

/// Another new player within one test, for a table of cases.
struct NewPlayer final : SeasonFixture {
    // testing::Test leaves TestBody pure virtual; the empty one lets a test create this fixture as
    // a plain local object.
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
        // The jump must follow the construction, since the fixture's constructor sets the clock
        // back to 1 March.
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
    // Tick looks at the quest again, so a season can open in a running game without another
    // Initialize.
    Season().Tick();
    EXPECT_TRUE(Season().IsEnableSeasonPass().Value());
}

TEST_F(SeasonPassTest, TheSeasonRunsUpToItsLastSecondAndNeverStartsAgain) {
    StartSeason();
    const DateTime end = Record().EndTime.Value();
    JumpTo(end.AddSeconds(-0.5));
    Season().Tick();
    EXPECT_TRUE(Season().IsEnableSeasonPass().Value());

    // The window stays open until December and the quest is done, so it is the season already
    // played that keeps a new one from starting; the unchanged EndTime shows that none did.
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
    // The reset has to go through the same observable: a listener subscribed before the new season
    // still hears the 0.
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
    // UnlockStep says how many claims of a kind are asked for: with 3, claims of the free steps 0,
    // 1 and 2 hide the icon, while 0 and 1 do not. With the pass the VIP claims are asked for in
    // the same way, so one of two keeps the icon.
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
        // The season is ended by hand, so that owed rewards are what decides about the icon.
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

    // A second purchase adds no second claim of step 0, but it does fill the energy again from 3.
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

// Parsing alone is tested, so there is no fixture. Fields absent from an older save, such as IsVip
// and UnlockStep, must come out as defaults and not stop the rest from loading.
TEST(SeasonPassSave, AMissingRecordOrFieldTakesItsDefault) {
    const auto none = UserData::Parse("{}");
    ASSERT_NE(none->SeasonPass, nullptr);
    EXPECT_TRUE(none->SeasonPass->Name.empty());
    EXPECT_EQ(none->SeasonPass->EndTime.Value(), DateTime());

    const auto older = UserData::Parse(R"({"SeasonPass": {"Name": "Winter", "Exp": 7, "GetRewardStep": [0, 1]}})");
    EXPECT_EQ(older->SeasonPass->Name, "Winter");
    EXPECT_EQ(older->SeasonPass->Exp.Value(), 7);
    EXPECT_EQ(older->SeasonPass->GetRewardStep.Items(), (std::vector{0, 1}));
    EXPECT_FALSE(older->SeasonPass->IsVip.Value());
    EXPECT_EQ(older->SeasonPass->UnlockStep.Value(), 0);
}

class LobbyPassQueries : public SeasonFixture {
protected:
    LobbyPassQueries() {
        // The base constructor has already installed the season's tables; these rows add a pass to
        // its Christmas_0 event, with needs of 0, 50 and 120 points.
        Design::Install("LobbyEventSeasonPassDesign",
                        "Key|DataKey|Step|NeedXP|Reward|RewardCount|RewardVip|RewardVipCount\n"
                        "Christmas_0_0|Christmas_0|0|0|Coin|5|Diamond|1\n"
                        "Christmas_0_1|Christmas_0|1|50|Coin|15|Diamond|3\n"
                        "Christmas_0_2|Christmas_0|2|120|Coin|25|Diamond|5");
        Design::Install("PeriodicalEventDesign", "Key|StartDate|EndDate\nBotanical_0|20260301|20260401");
        // The lobby event's controller owns its pass's claims.
        LobbyEvents();
        Rewards();
    }
    LobbyEventData& Event() { return user->LobbyEventLocal->GetOrAddData("Christmas_0"); }
};

TEST_F(LobbyPassQueries, AKeyIsALobbyEventsAPeriodicalEventsOrNobodys) {
    EXPECT_EQ(Season().GetPassType("Christmas_0"), SeasonPassController::PassEventType::LobbyEvent);
    EXPECT_EQ(Season().GetPassType("Botanical_0"), SeasonPassController::PassEventType::PeriodicalEvent);
    EXPECT_EQ(Season().GetPassType("Nobody"), SeasonPassController::PassEventType::None);
    EXPECT_EQ(Season().GetPassStartTime("Nobody"), DateTime());
    EXPECT_EQ(Season().GetPassEXP("Botanical_0"), nullptr);
    EXPECT_FALSE(Season().GetObservablePassReceived("").has_value());
    EXPECT_EQ(Season().GetStepState("Botanical_0", 0), SeasonPassStepState::Lock);
}

TEST_F(LobbyPassQueries, StepsFollowTheEventsPointsAndEachClaimIsPaidOnce) {
    // 60 points pass step 1 at 50 and fall short of step 2 at 120, which is therefore the current
    // one; step 3 has no row and stays locked.
    Event().EventPoint = 60;
    EXPECT_EQ(Season().GetStepState("Christmas_0", 1), SeasonPassStepState::Unlock);
    EXPECT_EQ(Season().GetStepState("Christmas_0", 2), SeasonPassStepState::CurrentLock);
    EXPECT_EQ(Season().GetStepState("Christmas_0", 3), SeasonPassStepState::Lock);

    const int coins = user->Gold.Value();
    EXPECT_TRUE(Season().CanGetReward("Christmas_0", 1, false, true));
    EXPECT_TRUE(Season().AcceptReward("Christmas_0", 1, false));
    EXPECT_FALSE(Season().AcceptReward("Christmas_0", 1, false));
    EXPECT_FALSE(Season().AcceptReward("Christmas_0", 2, false));
    EXPECT_EQ(user->Gold.Value(), coins + 15);

    // Without the event's pass a VIP claim is refused, unless the caller does not ask about the pass.
    EXPECT_FALSE(Season().CanGetReward("Christmas_0", 1, true, true));
    // The last argument changes just this question; AcceptReward checks the pass itself and still
    // refuses.
    EXPECT_TRUE(Season().CanGetReward("Christmas_0", 1, true, false));
    EXPECT_FALSE(Season().AcceptReward("Christmas_0", 1, true));
    *Event().IsVip = true;
    const int diamonds = user->Jewel.Value();
    // VIP step 0 is accepted without a payout although its row lists one diamond; step 1 pays its
    // three.
    EXPECT_TRUE(Season().AcceptReward("Christmas_0", 0, true));
    EXPECT_EQ(user->Jewel.Value(), diamonds);
    EXPECT_TRUE(Season().AcceptReward("Christmas_0", 1, true));
    EXPECT_EQ(user->Jewel.Value(), diamonds + 3);
    EXPECT_TRUE(Season().IsPassVip("Christmas_0"));
}

}  // namespace
}  // namespace orvale
