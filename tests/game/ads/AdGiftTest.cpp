/*
 * Checks how many ads a player may watch for gifts in a day, by age of the save and by payment,
 * and how a gift is drawn from a weighted pool. The first test builds a new save for each case and
 * then moves the calendar; the second replaces the design table with four small rows.
 */
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "game/ads/AdGiftController.h"
#include "game/data/UserData.h"
#include "game/shop/ShopLocal.h"
#include "support/Testing.h"

namespace orvale {
namespace {

TEST(AdGifts, LimitsDependOnTheDayAndOnPaying) {
    constexpr int Never = -1;
    struct Case {
        int day, paidOnDay, daily, free;
    };
    for (const Case& player : {Case{0, Never, 4, 0},
                               {1, Never, 8, 0},
                               {7, Never, 8, 0},
                               {8, Never, 8, 5},
                               {10, Never, 8, 5},
                               {11, Never, 8, 8},
                               {11, 11, 8, 0},
                               {12, 11, 4, 0}}) {
        const auto save = UserData::Parse();
        save->Init();
        save->Shop->IsPayUser = player.paidOnDay != Never;
        // Never adds 0 days, so the timer lies at today's date and has run out. A payment on day
        // 11 gives day 12: still running on day 11 (limit 8), over on day 12 (limit 4).
        save->Shop->PayUserTimer = DateTime::Today().AddDays(player.paidOnDay + 1);
        Calendar::Jump(TimeSpan::FromDays(player.day));

        EXPECT_EQ(AdGiftController::GetDailyAdsShowMax(AdsType::DailyAds), player.daily) << player.day;
        EXPECT_EQ(AdGiftController::GetDailyAdsShowMax(AdsType::MissionAds), player.free) << player.day;
    }
}

TEST(AdGifts, EachRowOfAPoolIsPickedByItsOwnWeight) {
    Design::Install("DailyAdsGiftDesign", "Key|ID|Type|Weight\n1|1|0|0\n2|2|0|1\n3|3|0|1\n4|4|1|9");
    std::map<int, int> picks;
    for (int i = 0; i < 1000; ++i) ++picks[AdGiftController::GetGiftData(0).ID];

    // Row 1 has weight 0 and row 4 another type, so two IDs remain. The size is checked first
    // because picks[2] would insert a missing key.
    EXPECT_EQ(picks.size(), 2u);
    // Equal weights give 500 expected draws each; 60 is nearly four standard deviations (about
    // 15.8), so chance rarely fails it.
    EXPECT_NEAR(picks[2], 500, 60);
    EXPECT_NEAR(picks[3], 500, 60);
    EXPECT_THROW(AdGiftController::GetGiftData(2), DesignError);
}

}  // namespace
}  // namespace orvale
