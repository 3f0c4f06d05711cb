/*
 * Drives the ad layer from loading to the answer that a caller gets, and the two controllers that
 * decide when an interstitial or a time skip may be offered. A test sets the outcome or fill
 * through Settings, starts the ads, makes a request and runs frames, since an accepted request is
 * answered only while frames run. Calendar jumps move dates, while running seconds or frames
 * drives loading, retries and expiry. Results are read from the recorded answers and from the
 * tracked events.
 */
#include "game/ads/AdsController.h"

#include "engine/base/Calendar.h"
#include "engine/base/Settings.h"
#include "game/ads/InterstitialAdsController.h"
#include "game/ads/TimeSkipRewardAdController.h"
#include "game/data/UserData.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "game/shop/ShopLocal.h"
#include "platform/AnalyticsService.h"
#include "platform/Attribution.h"
#include "support/Testing.h"

namespace orvale {
namespace {

using AnalyticsService::Tracked;

/// The ad layer with no screens: each ad ends by itself, as "adsOutcome" says.
struct AdsTest : testing::Test {
    AdsTest() {
        save->Init();
        Settings::Override("adsOutcome", "finish");
    }

    // Tests that need a loaded ad call this first; the second of running time lets the first loads
    // finish.
    static void StartAds() {
        AdsController::RuntimeInit();
        RunSeconds(1);
    }
    static void Pass(TimeSpan span) { Calendar::Jump(span); }
    // Returns whether the request was accepted, which is separate from the answer: a refused
    // request still adds false to answers. The callback is tied to scope, so disposing scope
    // silences it.
    bool Request() {
        return ads.ShowRewardAd(scope, [this](bool watched) { answers.push_back(watched); }, RewardAdsType::Buff);
    }

    std::shared_ptr<UserData> save = UserData::Parse();
    AdsController& ads = AdsController::Instance();
    std::vector<bool> answers;
    Lifetime scope;
};

TEST_F(AdsTest, EachRequestIsAnsweredOnceAndOnlyAFinishedAdCounts) {
    StartAds();
    // Two of the five outcomes are "finish", which gives the two completions and the two
    // attribution entries. The single "fail" gives the one failed show, while "close" is answered
    // false without counting as a failure.
    for (const char* outcome : {"close", "fail", "finish", "close", "finish"}) {
        Settings::Override("adsOutcome", outcome);
        EXPECT_TRUE(Request());
        RunFrames(5);
    }
    EXPECT_EQ(answers, (std::vector{false, false, true, false, true}));
    EXPECT_EQ(Tracked("complete_ad").size(), 2u);
    EXPECT_EQ(Tracked("ad_failed_to_show").size(), 1u);
    EXPECT_EQ(std::ranges::count(Attribution::Tracked(), "e1bvy5"), 2);
}

TEST_F(AdsTest, ASecondRequestIsRefusedAndTheFirstStillAnswered) {
    StartAds();
    EXPECT_TRUE(Request());
    EXPECT_FALSE(Request());
    // The refusal is answered at once, before a frame has run, so its false stands ahead of the
    // first request's true.
    EXPECT_EQ(answers, std::vector{false});
    RunFrames(5);
    EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(AdsTest, AnOwnerThatHasEndedIsNotCalled) {
    StartAds();
    Request();
    // The ad still runs to its end and must free the controller, even though nobody is left to be
    // told.
    scope.Dispose();
    RunFrames(5);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(ads.IsShowing());
}

TEST_F(AdsTest, AdsArriveAfterAnOfflineStartAndAfterFailedLoads) {
    Settings::Override("offline", true);
    Settings::Override("adsFill", false);
    StartAds();
    EXPECT_FALSE(Request());
    EXPECT_EQ(answers, std::vector{false});
    // Being offline must not count as a failed load, so nothing is reported until the connection
    // is back.
    EXPECT_TRUE(Tracked("ad_failed_to_load").empty());

    Settings::Override("offline", false);
    // The window has room for one attempt near its start, one after RetrySeconds and one after
    // twice that, which is the factor 3 below. The 5 spare seconds keep the third attempt from
    // falling on the edge.
    RunSeconds(2 * AdPool::RetrySeconds + 5);
    EXPECT_FALSE(ads.IsLoadedReward().Value());
    EXPECT_EQ(Tracked("ad_failed_to_load").size(), 3 * 2 * AdPool::ADS_COUNT);

    Settings::Override("adsFill", true);
    RunSeconds(AdPool::RetrySeconds);
    EXPECT_TRUE(ads.IsLoadedReward().Value());
}

TEST_F(AdsTest, StaleAdsAreDropped) {
    StartAds();
    // Without this, fresh ads would replace the expired ones and hide that they were dropped.
    Settings::Override("adsFill", false);
    // One minute short of the timeout the ads must still be there; the next step adds a whole
    // check interval, so that a check falls after the timeout.
    Clock::Frame((AdPool::TimeoutMinutes - 1) * 60);
    EXPECT_TRUE(ads.IsLoadedReward().Value());
    Clock::Frame(AdPool::CHECK_INTERVAL_MINS * 60);
    EXPECT_FALSE(ads.IsLoadedReward().Value());
}

TEST_F(AdsTest, APartnerThatPaysOnOpeningPaysForAnAdClosedEarly) {
    Settings::Override("adsAdaptersPayingOnOpen", Json::Array({"Plac"}));
    Settings::Override("adsOutcome", "close");
    StartAds();
    Request();
    RunFrames(5);
    // The same "close" outcome is answered false for other ads; the adapter setting alone turns it
    // into true.
    EXPECT_EQ(answers, std::vector{true});
}

TEST_F(AdsTest, InterstitialsWaitForTheEighthDayAndKeepTheirDistanceAndDailyLimit) {
    StartAds();
    InterstitialAdsController interstitials(*save);
    // Tells by the growth of the completed count whether an ad ran to its end within five frames,
    // so a failed ad reads as false just like one that was never tried.
    const auto tryOne = [&] {
        const size_t before = Tracked("complete_ad").size();
        interstitials.TryAsyncShowAd();
        RunFrames(5);
        return Tracked("complete_ad").size() > before;
    };
    Pass(TimeSpan::FromDays(7));
    EXPECT_FALSE(tryOne());
    Pass(TimeSpan::FromDays(1));
    Settings::Override("adsOutcome", "fail");
    // The failed show must not use up the waiting time, or the first try in the loop below would
    // be refused.
    EXPECT_FALSE(tryOne());
    EXPECT_FALSE(interstitials.IsCanShowPack().Value());

    Settings::Override("adsOutcome", "finish");
    for (int shown = 0; shown < 20; ++shown) {
        EXPECT_TRUE(tryOne()) << shown;
        // After 179 seconds the next ad is still refused, and after 181 it is allowed, which
        // brackets a distance of three minutes.
        Pass(TimeSpan::FromSeconds(179));
        EXPECT_FALSE(tryOne());
        Pass(TimeSpan::FromSeconds(2));
    }
    // The last pass of the loop has already waited out the distance, so this refusal comes from
    // the daily limit of 20.
    EXPECT_FALSE(tryOne());
    EXPECT_TRUE(interstitials.IsCanShowPack().Value());

    Pass(TimeSpan::FromDays(1));
    save->SubscribeVIP->CacheVipStatus = SubscribeStatus::True;
    EXPECT_FALSE(interstitials.InterstitialAdsEnable());
    // An expired subscription counts as none, while having paid once switches the ads off again.
    save->SubscribeVIP->CacheVipStatus = SubscribeStatus::Expired;
    EXPECT_TRUE(interstitials.InterstitialAdsEnable());
    save->Shop->IsPayUser = true;
    EXPECT_FALSE(interstitials.InterstitialAdsEnable());
}

TEST_F(AdsTest, TimeSkipIsOfferedForMiddlingPricesToOldNonPayers) {
    // 167 hours are one short of seven days; the two hours added below make 169 and pass the line.
    Pass(TimeSpan::FromHours(7 * 24 - 1));
    EXPECT_FALSE(TimeSkipRewardAdController(*save).IsPossibleBubble());
    Pass(TimeSpan::FromHours(2));
    const TimeSkipRewardAdController skips(*save);

    struct Case {
        int price;
        double done, total;
        bool offered;
    };
    // Prices from 10 to 34 qualify, both ends included. The time left counts too: 600 - 300 = 300
    // is enough, 600 - 340 = 260 is not, and neither is 100 - 40 = 60, although its price of 34
    // fits.
    for (const Case& wait : {Case{9, 0, 600, false},
                             {10, 0, 600, true},
                             {34, 0, 600, true},
                             {35, 0, 600, false},
                             {20, 300, 600, true},
                             {20, 340, 600, false},
                             {34, 40, 100, false}}) {
        EXPECT_EQ(skips.IsPossible(wait.price, wait.done, wait.total, false), wait.offered)
            << wait.price << " " << wait.done;
    }
    save->Shop->IsPayUser = true;
    EXPECT_FALSE(TimeSkipRewardAdController(*save).IsPossibleBubble());
}

TEST_F(AdsTest, TimeSkipsAreSpacedAndCountedByKindUntilMidnight) {
    StartAds();
    Pass(TimeSpan::FromDays(7.5));
    TimeSkipRewardAdController skips(*save);
    int skipped = 0;
    const auto watch = [&](bool bubble) {
        skips.TrySpeedUpAd(scope, [&] { ++skipped; }, ItemType::Gold_01, bubble);
        RunFrames(5);
    };
    const auto producerOffered = [&](bool chest = false) { return skips.IsPossible(20, 0, 600, chest); };

    // After each producer ad the next one is refused at 199 minutes and offered at 200. A chest
    // ignores this wait but shares the count, so it is refused after the third ad.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(producerOffered());
        watch(false);
        Pass(TimeSpan::FromMinutes(199));
        EXPECT_FALSE(producerOffered());
        EXPECT_EQ(producerOffered(true), i < 2);
        Pass(TimeSpan::FromMinutes(1));
    }
    // Bubbles have a count of their own, five, with five minutes between them, and are still on
    // offer when the producer ads are used up.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(skips.IsPossibleBubble());
        watch(true);
        EXPECT_FALSE(skips.IsPossibleBubble());
        Pass(TimeSpan::FromMinutes(5));
    }
    // The waits are over by now, so both refusals come from the counts. The eight ads span 3 * 200
    // + 5 * 5 = 625 minutes, which must not cross midnight, or the counts would start again.
    EXPECT_FALSE(producerOffered() || skips.IsPossibleBubble());
    EXPECT_EQ(skipped, 8);

    Pass(TimeSpan::FromDays(1));
    RunSeconds(2);
    EXPECT_TRUE(producerOffered() && skips.IsPossibleBubble());
}

}  // namespace
}  // namespace orvale
