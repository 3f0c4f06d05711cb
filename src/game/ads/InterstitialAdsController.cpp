/*
 * Decides when an ad may run between screens, and plays it. A request must pass one test of
 * payment status, connected days, ads counted, time since the last one and a loaded ad. A request
 * made for a moment of rest passes that test twice, on being queued and again on running. An ad
 * that was shown is logged, raises the pack flag and may lead on to the VIP offer.
 */
#include "game/ads/InterstitialAdsController.h"
#include "game/tutorial/GuideController.h"
#include "game/ui/UIViewController.h"

#include "game/ads/AdsController.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "game/shop/ShopLocal.h"

namespace orvale {
namespace {

constexpr int PLAY_ADS_COUNT_DAILY = 20;
constexpr int CONECT_DAYS = 7;
constexpr int INTERVAL_SEC = 180;

}  // namespace

InterstitialAdsController::InterstitialAdsController(UserData& userData)
    : _userData(userData), _isCanShowPack(userData.AppEventData->GetCountOnly("interstitialAds") > 0) {
    Instance = this;
}

bool InterstitialAdsController::SeesAds() const {
    return !_userData.Shop->IsPayUser && _userData.SubscribeVIP->CacheVipStatus.Value() != SubscribeStatus::True;
}

bool InterstitialAdsController::InterstitialAdsEnable() const {
    AppEventDataLocal& counters = *_userData.AppEventData;
    // The limits are strict: exactly 7 connected days, a count of 20, or exactly 180 seconds since
    // the last ad all still refuse.
    return SeesAds() && AnalyticsController::GetConnectedDays() > CONECT_DAYS &&
           counters.GetInterstitialAdsCount() < PLAY_ADS_COUNT_DAILY &&
           (AppUtils::GetGameTime() - counters.InterstitialAdsPlayedDate).TotalSeconds() > INTERVAL_SEC &&
           AdsController::Instance().IsLoadedReward().Value();
}

Task<> InterstitialAdsController::TryAsyncShowAd() {
    if (_isPlaying || !InterstitialAdsEnable()) co_return;
    // Raised before the wait, so that a second call during the ad ends at once. An ad that was not
    // shown lowers it again and logs nothing.
    _isPlaying = true;
    const bool shown = co_await AdsController::Instance().AsyncShowInterstitialAd();
    _isPlaying = false;
    if (!shown) co_return;

    _userData.AppEventData->LogInterstitialAdsPlayed();
    _isCanShowPack = true;
    OfferVip();
}

void InterstitialAdsController::TryShowAdAtRest() {
    if (_waitingForRest || !InterstitialAdsEnable()) return;
    _waitingForRest = true;
    UIViewController::ShowAtRest(
        this,
        [this] {
            // Lowered before the attempt, so that a later call can queue again whether or not an
            // ad runs now.
            _waitingForRest = false;
            TryAsyncShowAd();
        },
        UIViewController::InTown);
}

void InterstitialAdsController::OfferVip() {
    if (GuideController::Instance && GuideController::Instance->PossibleShopSale() && SeesAds())
        UIViewController::ShowAtRest(
            this,
            [] {
                // The view may have been opened some other way while this waited for rest, so it
                // is looked for only now.
                if (!UIViewController::CheckView(ViewDB::Subscribe)) UIViewController::ShowView(ViewDB::Subscribe);
            },
            UIViewController::Sale(UIViewController::InTown));
}

}  // namespace orvale
