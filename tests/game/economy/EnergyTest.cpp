/*
 * Checks how energy recharges, is spent and is boosted, with a clock that the tests move by hand.
 * A test first arranges the save with LeftWith or PlantEventFlowers, since the time away is
 * credited when the energy controller is first resolved. PassSeconds resolves that controller
 * before it moves the clock, so its seconds count as time in play. The expected numbers rest on
 * one point per 120 seconds and a cap of 100.
 */
#include "EconomyFixture.h"
#include "game/city/MapDataLocal.h"
#include "game/economy/BuffChargingController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/offers/SubscribeVIPDataLocal.h"

namespace orvale {
namespace {

class EnergyTest : public EconomyFixture {
protected:
    // Call it before the first Energy(): the gain is worked out from these two saved values.
    void LeftWith(int energy, double minutesAgo) {
        user->Energy = energy;
        user->LastEnergyChargeTime = DateTime::Now().AddMinutes(-minutesAgo);
    }

    /// The first wilts in ten minutes, each further one a minute later.
    void PlantEventFlowers(int count) {
        // An event that has ended: the booster follows the event whose booster was switched on.
        Design::Install("LobbyEventDesign",
                        "Key|FlowerItemKey|PointStartDate|PointStartDateMin|PointEndDate|ShopStartDate|ShopEndDate\n"
                        "Spring_0|Tulip|20200101|20200101|20200102|20200101|20200102");
        Design::Install("ChangeableObjectDesign", "Key|NeedItemTypes|ItemDurations\nBed|Tulip|10");
        const auto garden = std::make_shared<MapSaveData>();
        // Eleven flowers fill slots 31 to 41. The staggered starts let a test wilt just one of
        // them by jumping 10.5 minutes.
        for (int i = 0; i < count; ++i) garden->ChangeableObjDatas[31 + i] = {"Bed", 0, DateTime::Now().AddMinutes(i)};
        user->MapData->MapSaveDatas.Set("FlowerGardenCustom", garden);
        user->LobbyEventLocal->SetBoosterOnOff("Spring_0", true);
    }
};

TEST_F(EnergyTest, TimeAwayIsMadeUpInWholePoints) {
    LeftWith(90, 5);
    EXPECT_EQ(Energy().Energy().Value(), 92);
    PassSeconds(119);
    EXPECT_EQ(user->Energy.Value(), 92) << "the odd minute is not carried over";
    // 121 seconds have now passed since the controller was made, one more than a point takes.
    PassSeconds(2);
    EXPECT_EQ(user->Energy.Value(), 93);
}

// LastEnergyChargeTime is left alone here, so the time away has no real start. Whatever it comes
// to, the 5 points may rise only to the cap of 100.
TEST_F(EnergyTest, AClockThatWasNeverSetFillsTheBarAndNoMore) {
    user->Energy = 5;
    user->ClearTime = user->GardengTime = user->RepairTime = user->VaseTime = DateTime::MaxValue();
    PlantEventFlowers(11);
    EXPECT_EQ(Energy().Energy().Value(), 100);
}

TEST_F(EnergyTest, RechargingStartsWhenEnergyDropsBelowTheCap) {
    Energy().AddEnergy(1);
    PassSeconds(1000);
    Energy().UseEnergy(1);
    EXPECT_FALSE(Energy().PossibleChargeEnergy().Value());
    Calendar::Jump(TimeSpan::FromSeconds(100));
    // 99 is the first value below the cap. The full 120 seconds are left, so the 1100 seconds
    // spent at or above the cap earn nothing.
    Energy().UseEnergy(1);
    EXPECT_NEAR(Energy().LeftChargeTime().TotalSeconds(), 120, 0.1);
}

// The cost of 5 exceeds the 1 point held, yet the call succeeds and the balance stops at 0, not
// -4.
TEST_F(EnergyTest, OnePointPaysAnyCost) {
    LeftWith(1, 0);
    EXPECT_TRUE(Energy().UseEnergy(5));
    EXPECT_EQ(user->Energy.Value(), 0);
}

TEST_F(EnergyTest, UnlimitedEnergyIsFreeAndStacks) {
    LeftWith(0, 0);
    Energy().Addhuoli_wuqiongTime(30);
    EXPECT_TRUE(Energy().UseEnergy(1));
    PassSeconds(600);
    // 20 of the first 30 minutes are left, and the new 30 are added to them: 50.
    Energy().Addhuoli_wuqiongTime(30);
    EXPECT_NEAR(Energy().GetLefthuoli_wuqiongTime().TotalMinutes(), 50, 0.01);
    PassSeconds(3001);
    EXPECT_FALSE(Energy().EnergyInfinite().Value());
}

TEST_F(EnergyTest, TheVipCapStartsRechargingAtOnceAndTakesNothingAway) {
    EXPECT_FALSE(Energy().PossibleChargeEnergy().Value());
    user->SubscribeVIP->CacheVipStatus = SubscribeStatus::True;
    EXPECT_TRUE(Energy().PossibleChargeEnergy().Value());
    // A day is worth 720 points at 120 seconds each, but the bar stops at 120: the usual 100 plus
    // the 20 of the VIP table.
    PassSeconds(24 * 3600);
    EXPECT_EQ(user->Energy.Value(), 120);
    user->SubscribeVIP->CacheVipStatus = SubscribeStatus::Expired;
    PassSeconds(1);
    EXPECT_EQ(Energy().MaxEnergy(), 100);
    EXPECT_EQ(user->Energy.Value(), 120);
}

TEST_F(EnergyTest, BoostersAddUp) {
    PlantEventFlowers(11);
    EXPECT_DOUBLE_EQ(Energy().AllSpeedUP(), 1.3);
    BuffChargingController buffs(*user);
    for (const BuffAds buff : EnumValues<BuffAds>()) buffs.Start(buff);
    // All the ad buffs together add 1.0 to the 1.3 that stands with eleven flowers.
    EXPECT_DOUBLE_EQ(Energy().AllSpeedUP(), 2.3);
    EXPECT_EQ(user->PhysicalTime.Value(), user->ClearTime);
    Energy().Addhuoli_wuqiongTime(5);
    // Unlimited energy brings the sum down from 2.3 to 2 instead of adding to it.
    EXPECT_DOUBLE_EQ(Energy().AllSpeedUP(), 2);
}

TEST_F(EnergyTest, TheFlowerBoosterNeedsElevenInBloom) {
    PlantEventFlowers(11);
    const FlowerBooster booster = FlowerBooster::Of(*user, "Spring_0");
    EXPECT_TRUE(booster.active);
    EXPECT_NEAR((booster.firstEnd - DateTime::Now()).TotalMinutes(), 10, 0.01);
    // The first flower wilts at 10 minutes and the second at 11, so ten are left, one short.
    Calendar::Jump(TimeSpan::FromMinutes(10.5));
    EXPECT_FALSE(FlowerBooster::Of(*user, "Spring_0").active);
}

TEST_F(EnergyTest, AnUntimedSlotDoesNotHideTheFlowersAfterIt) {
    PlantEventFlowers(10);
    Design::Install("ChangeableObjectDesign", "Key|NeedItemTypes|ItemDurations\nBed|Tulip|10\nBench||0");
    auto& beds = user->MapData->MapSaveDatas;
    auto garden = beds.GetOr("FlowerGardenCustom");
    // The flower of slot 31 is repeated in 41 and a bench without a duration takes its old place,
    // so ten flowers are still meant to count.
    garden->ChangeableObjDatas[41] = garden->ChangeableObjDatas[31];
    garden->ChangeableObjDatas[31] = {"Bench", 0, DateTime::Now()};
    EXPECT_FALSE(FlowerBooster::Of(*user, "Spring_0").active);

    const auto botanical = std::make_shared<MapSaveData>();
    botanical->ChangeableObjDatas[0] = {"Bench", 0, DateTime::Now()};
    // The eleventh flower lies in another garden, again behind an untimed bench, so a count that
    // stopped at the bench would miss it.
    botanical->ChangeableObjDatas[6] = {"Bed", 0, DateTime::Now()};
    beds.Set("BotanicalGarden", botanical);
    EXPECT_TRUE(FlowerBooster::Of(*user, "Spring_0").active);
}

TEST_F(EnergyTest, AnyEventFlowerDoublesTheTimeAway) {
    PlantEventFlowers(1);
    LeftWith(50, 10.5);
    // 10.5 minutes alone would give 5 points; doubled, they give 10.
    EXPECT_EQ(Energy().Energy().Value(), 60);
    EXPECT_FALSE(user->LobbyEventLocal->GetBooster("Spring_0"));
}

}  // namespace
}  // namespace orvale
