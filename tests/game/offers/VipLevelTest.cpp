/*
 * Checks the VIP rules on a four-level table: which level points and spending reach, how many
 * level gifts wait for a subscriber, and how the saved subscription status gives way to the
 * store's answer.
 */
#include "game/data/UserData.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/shop/PurchaseDataLocal.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct VipLevelTest : testing::Test {
    VipLevelTest() {
        // Only level 3 fills the last column, so it alone asks for spending: 30 points with 4
        // dollars stay at level 2, and 5 dollars reach level 3.
        Design::Install("VipLevelDesign", "Key|Level|VipPoint|Cumulatively\n0|0|0\n1|1|10\n2|2|20\n3|3|30|5");
    }

    std::shared_ptr<UserData> save = UserData::Parse("{}");
};

TEST_F(VipLevelTest, ALevelNeedsBothItsPointsAndItsSpending) {
    const struct {
        int points, dollars, level;
    } cases[] = {{0, 0, 0}, {9, 99, 0}, {10, 0, 1}, {30, 4, 2}, {999, 0, 2}, {30, 5, 3}};
    for (const auto& [points, dollars, level] : cases) {
        EXPECT_EQ(VipLevelData::GetDataByVipPoint(points, dollars)->Level, level) << points << " points, $" << dollars;
    }
    // The top level has no successor and is returned itself.
    EXPECT_EQ(VipLevelData::GetDataNextLevel(3).Level, 3);
}

TEST_F(VipLevelTest, OnlyASubscriberHasGiftsWaitingAndOnlyUpToTheOwnLevel) {
    SubscribeVIPController vip(*save);
    save->VipPoint = 20;
    EXPECT_EQ(vip.AvailableLevelRewardCount().Value(), 0);

    vip.SetSubscription(SubscribeStatus::True, DateTime::UtcNow().AddDays(1), "week");
    // 20 points make level 2, so the gifts of levels 1 and 2 wait. Taking gift 1 leaves one; the
    // entry for level 3 lies above the own level and does not lower the count.
    EXPECT_EQ(vip.AvailableLevelRewardCount().Value(), 2);
    save->SubscribeVIP->LevelGiftPackage.Add(1);
    save->SubscribeVIP->LevelGiftPackage.Add(3);
    EXPECT_EQ(vip.AvailableLevelRewardCount().Value(), 1);

    vip.SetSubscription(SubscribeStatus::Expired, DateTime::UtcNow(), {});
    EXPECT_EQ(vip.AvailableLevelRewardCount().Value(), 0);
}

TEST_F(VipLevelTest, TheSavedStatusStandsUntilTheStoreAnswers) {
    // Set before the controller is built, to show that building it leaves the saved status alone.
    save->SubscribeVIP->CacheVipStatus = SubscribeStatus::True;
    SubscribeVIPController vip(*save);
    EXPECT_FALSE(vip.Inited().Value());
    EXPECT_EQ(save->SubscribeVIP->CacheVipStatus.Value(), SubscribeStatus::True);

    vip.SetSubscription(SubscribeStatus::False, {}, {});
    EXPECT_TRUE(vip.Inited().Value());
    EXPECT_EQ(save->SubscribeVIP->CacheVipStatus.Value(), SubscribeStatus::False);
}

}  // namespace
}  // namespace orvale
