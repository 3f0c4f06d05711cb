/*
 * Checks what advertisements cost and pay across the daily gift, the ads storage, the energy popup
 * and the interstitials shown on returning to town. A test picks the player's day with StartOnDay,
 * opens a view, then watches an ad to its end or closes it early. Results are read from three
 * sides: the texts on screen, the player's balances and the analytics events. StartOnDay must come
 * first, because it also records the stack size from which Gifts counts.
 */
#include "driver/Driver.h"
#include "engine/base/Calendar.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "platform/AnalyticsService.h"
#include "support/Testing.h"

#include <functional>

namespace orvale {
namespace {

using AnalyticsService::Tracked;

struct AdsJourney : testing::Test {
    /// Every gift is one item for the board's stack, where it is easily counted.
    void StartOnDay(int day) {
        // Backdating the first access sets the player's age: day 8 means a first access eight days
        // ago, day 0 means today.
        const auto save = Saves::After();
        save->FirstAccessDate = DateTime::Now().AddDays(-day);
        game.StartOn(*save);
        Design::Install("DailyAdsGiftDesign",
                        "Key|Type|ItemKey|Count|Weight\n"
                        "1|0|lansede_xiongbu_01|1|1\n"
                        "2|1|jinzi_xiongbu_01|3|1");
        game.Wait(1);
        // Taken last, so that whatever the start itself put on the stack is not counted as a gift.
        stackAtStart = Stack();
    }
    void Open(const char* view) {
        UIViewController::ShowView(view);
        game.Wait(1);
    }
    // The continue button is waited for, not assumed, since it comes only once the ad has run.
    void WatchToTheEnd() {
        game.Until("adContinue");
        game.Tap("adContinue");
        game.Wait(0.2f);
    }
    // Claims the reward notice and allows two seconds for the reward to arrive, so balances can be
    // read straight afterwards.
    void CollectReward() {
        game.Until("ViewGetReward/claim");
        game.Wait(1);
        game.Tap("ViewGetReward/claim");
        game.Wait(2);
    }
    UserData& User() { return game.Get<UserData>(); }
    int Stack() { return User().GetBoard(MergeBoardIdent::Main)->Stack.Count(); }
    int Gifts() { return Stack() - stackAtStart; }
    // Looks only at notices alive now and compares the whole localized text, so call it soon after
    // the tap that raises one.
    static bool Toasted(const char* term) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(term)) > 0;
    }

    Driver game;
    int stackAtStart = 0;
};

TEST_F(AdsJourney, TheDailyGiftIsFreeOnceThenCostsAdsAndRenewsOvernight) {
    StartOnDay(0);
    Open(ViewDB::DailyAdsGift);
    EXPECT_EQ(game.Text("timesText"), "4/4");
    game.Tap("freeButton");
    CollectReward();
    EXPECT_EQ(game.Text("timesText"), "3/4");

    // Closing the ad early must leave the count at 3/4 and record no completion.
    game.Tap("videoButton");
    game.Wait(2);
    game.Tap("adClose");
    game.Wait(2);
    EXPECT_EQ(game.Text("timesText"), "3/4");
    EXPECT_EQ(Tracked("ad_closed").size(), 1u);
    EXPECT_TRUE(Tracked("complete_ad").empty());

    for (int i = 0; i < 3; ++i) {
        game.Tap("videoButton");
        WatchToTheEnd();
        CollectReward();
    }
    // Four ads were started, one closed early and three finished. With the free gift, the three
    // finished ones make the four gifts counted below.
    EXPECT_EQ(Tracked("advertisement").size(), 4u);
    EXPECT_EQ(Tracked("complete_ad").size(), 3u);
    EXPECT_EQ(game.Text("timesText"), "0/4");
    game.Tap("grayButton");
    EXPECT_TRUE(Toasted("DailyGift_FreeChanceReset_Tips_01"));
    EXPECT_EQ(Gifts(), 4);

    // On the next day the counter reads 8/8, so nothing spent the day before is carried over.
    Calendar::Jump(TimeSpan::FromDays(1));
    game.Wait(2);
    EXPECT_EQ(game.Text("timesText"), "8/8");
}

// Each gift says what it gives: a stack of coins is counted in coins, as the purse takes it, and an item for the
// board in items. The popup, the notice of the claim and the balance agree.
TEST_F(AdsJourney, TheDailyGiftShowsWhatItGives) {
    struct Case {
        const char* item;
        int count;
        // Reads the balance that this gift should raise, which differs from case to case.
        std::function<int(AdsJourney&)> held;
    };
    const Case cases[] = {
        {"Gold_04", 2, [](AdsJourney& t) { return t.User().Gold.Value(); }},
        {"Jewel_02", 2, [](AdsJourney& t) { return t.User().Jewel.Value(); }},
        {"huoli_02", 2, [](AdsJourney& t) { return t.User().Energy.Value(); }},
        {"lansede_xiongbu_01", 2, [](AdsJourney& t) { return t.Stack(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        StartOnDay(0);
        // Must follow StartOnDay, which installs its own table. With a single row, the gift drawn
        // is certain.
        Design::Install("DailyAdsGiftDesign", Format("Key|Type|ItemKey|Count|Weight\n1|0|{0}|{1}|1", c.item, c.count));
        Open(ViewDB::DailyAdsGift);
        const std::string offered = game.Text("ViewDailyAdsGift/slotLabel");
        const int before = c.held(*this);
        game.Tap("freeButton");
        game.Until("ViewGetReward/claim");
        const std::string given = game.Text("ViewGetReward/label");
        CollectReward();
        // The real gain is written as the labels write it: a balance going from 100 to 140 gives
        // "x40".
        const std::string gained = Format("x{0}", c.held(*this) - before);
        EXPECT_EQ(offered, gained) << "the popup's gift";
        EXPECT_EQ(given, gained) << "the notice of the claim";
    }
}

TEST_F(AdsJourney, TappingTwiceAndClosingAtOnceGivesExactlyOneGift) {
    StartOnDay(0);
    Open(ViewDB::DailyAdsGift);
    // Located once, so both presses land on the same point whatever the popup does after the
    // first.
    const Vec2 button = game.Locate("freeButton");
    game.Press(button);
    game.Press(button);
    game.Back();
    CollectReward();

    EXPECT_EQ(Gifts(), 1);
    // The second press must not have moved on to the gift that costs an ad.
    EXPECT_TRUE(Tracked("advertisement").empty());
}

TEST_F(AdsJourney, TheBackKeyClosesTheAdAndNothingBeneathIt) {
    StartOnDay(8);
    Open(ViewDB::AdsStorage);
    EXPECT_EQ(game.Text("freeGift/status"), AppUtils::LocFormat("UIShop_ItemLeft", 5));
    game.Tap("freeGift/claim");
    game.Wait(1);
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(game.Shown("adPlacard"));
    EXPECT_EQ(Gifts(), 0);

    // The claim is tapped without opening the storage again, which works only if Back closed the
    // ad alone.
    game.Tap("freeGift/claim");
    WatchToTheEnd();
    CollectReward();
    EXPECT_EQ(Gifts(), 1);
    EXPECT_EQ(game.Text("freeGift/status"), AppUtils::LocFormat("UIShop_ItemLeft", 4));
}

TEST_F(AdsJourney, WithoutAdsTheStorageKeepsOnlyWhatNeedsNone) {
    // Set before the start, so the storage is first opened with no ads to offer.
    Settings::Override("adsFill", false);
    StartOnDay(8);
    Open(ViewDB::AdsStorage);
    EXPECT_TRUE(game.Shown("charging") && game.Shown("daily"));
    EXPECT_FALSE(game.Shown("ViewAdsStorage/energy") || game.Shown("freeGift"));

    game.Tap("daily/claim");
    CollectReward();
    EXPECT_FALSE(game.Shown("daily"));

    // Ads return while the storage is open, and it must bring its offers back without being
    // reopened.
    Settings::Override("adsFill", true);
    game.Until("daily");
    EXPECT_TRUE(game.Shown("ViewAdsStorage/energy") && game.Shown("freeGift"));
}

TEST_F(AdsJourney, EnergyComesInRoundsOfTwoWithAPauseBetween) {
    StartOnDay(0);
    Open(ViewDB::AdsStorage);
    for (const int left : {2, 1}) {
        EXPECT_EQ(game.Text("ViewAdsStorage/energy/status"), AppUtils::LocFormat("UIShop_ItemLeft", left));
        const int energy = User().Energy.Value();
        game.Tap("ViewAdsStorage/energy/claim");
        WatchToTheEnd();
        game.Wait(2);
        EXPECT_GT(User().Energy.Value(), energy);
    }
    // Index 1 is the second purchase, as the list counts from zero.
    EXPECT_EQ(Tracked("store_buy").at(1)["goods_id"], "Energy");
    EXPECT_TRUE(game.Shown("ViewAdsStorage/energy/countdown"));
    // During the countdown a tap must start no ad, so the number of ads stays at two.
    game.Tap("ViewAdsStorage/energy/claim");
    EXPECT_EQ(Tracked("advertisement").size(), 2u);

    Calendar::Jump(TimeSpan::FromMinutes(10));
    game.Wait(1);
    EXPECT_EQ(game.Text("ViewAdsStorage/energy/status"), AppUtils::LocFormat("UIShop_ItemLeft", 2));
}

TEST_F(AdsJourney, AnAdClosedBeforeItsEndPaysNothing) {
    StartOnDay(0);
    // Below the cap, where the energy popup offers its ad.
    User().Energy = 40;
    // Restarts the recharge clock, so that energy gained with time does not blur the comparison.
    User().LastEnergyChargeTime = DateTime::Now();
    // Each pass below begins with Back: the first closes this view, the later ones the energy
    // popup left from the pass before.
    Open(ViewDB::AdsStorage);
    const int energy = User().Energy.Value();
    for (const float watched : {0.6f, 2.f, 4.f}) {
        game.Back();
        game.Wait(1);
        game.Tap("energyBar");
        game.Wait(1);
        game.Tap("adOffer/buy");
        game.Until("adClose");
        game.Wait(watched);
        game.Tap("adClose");
        game.Wait(2);
        EXPECT_FALSE(game.Shown("adPlacard"));
        EXPECT_EQ(User().Energy.Value(), energy) << "closed after " << watched << " s";
    }
}

/// The ad of a return to the town does not cover the town as the player comes back into it and plays on: it waits, as
/// every offer does, until they have rested there.
TEST_F(AdsJourney, TheInterstitialOfAReturnToTownWaitsUntilThePlayerRests) {
    StartOnDay(8);
    game.OpenBoard();
    game.Back();
    const Vec2 middle{270, 480}, aside = middle + Vec2{120, 40};
    for (int pan = 0; pan < 6; ++pan) {
        // Even pans go from the middle aside and odd ones come back, so the town stays near where
        // it began. Six pauses of 1.5 seconds give the ad at least nine seconds in which it must
        // hold off.
        game.Drag(pan % 2 ? aside : middle, pan % 2 ? middle : aside);
        game.Wait(1.5f);
        ASSERT_FALSE(game.Shown("adContinue")) << "the ad came while the player panned the town, after " << pan;
    }
    game.Until("adContinue");
    EXPECT_EQ(Tracked("advertisement").size(), 1u);
}

TEST_F(AdsJourney, ReturningToTownShowsInterstitialsUntilThePackIsBought) {
    const auto visitBoard = [&] {
        game.OpenBoard();
        game.Back();
        game.Wait(3);
    };
    StartOnDay(8);
    EXPECT_FALSE(game.Shown("adsPackButton"));
    visitBoard();
    WatchToTheEnd();
    // The VIP page comes once the player, back from the ad, has rested a moment.
    game.Until("ViewSubscribe/close");
    game.Wait(1);
    game.Tap("ViewSubscribe/close");
    game.Until("adsPackButton");

    // A second return soon after the first ad must bring no other, so the count stays at one.
    visitBoard();
    EXPECT_EQ(Tracked("advertisement").size(), 1u);
    game.Tap("adsPackButton");
    game.Wait(1);
    // The store's answer must be set before the purchase is tapped.
    Settings::Override("storeOutcome", "approve");
    game.Tap("ViewInterstitialAdsPack/purchase");
    game.Wait(3);
    EXPECT_FALSE(game.Shown("ViewInterstitialAdsPack") || game.Shown("adsPackButton"));
    EXPECT_EQ(Tracked("recharge_success").at(0)["is_first_pay"], true);
    // The starter pack may have been offered before it.
    EXPECT_TRUE(std::ranges::any_of(Tracked("Trigger_offer"),
                                    [](const auto& event) { return event["offer_id"] == "AdsRemovePack_0"; }));
    EXPECT_EQ(Tracked("purchase_offer").size(), 1u);

    // Time moves on so that the missing ad is not owed merely to the last one being recent.
    Calendar::Jump(TimeSpan::FromMinutes(4));
    visitBoard();
    EXPECT_EQ(Tracked("advertisement").size(), 1u);
}

}  // namespace
}  // namespace orvale
