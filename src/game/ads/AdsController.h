#pragma once

#include "game/ads/AdNetworkManager.h"
#include "game/analytics/AnalyticsTypes.h"

namespace orvale {

class RewardAdsInteractionObj;

/// The one way to show an ad, for the whole run:
///
///     if (co_await AdsController::Instance().AsyncShowRewardAd(RewardAdsType::Buff)) Grant();
///
/// Let a controller await it, not a popup: what was watched must be paid, whatever has closed meanwhile.
class AdsController final : public Object {
public:
    static AdsController& Instance();
    /// Once, as the application starts. Until then no ad is ready.
    static void RuntimeInit() { Instance()._adsManager.Init(); }

    const ReactiveProperty<bool>& IsLoadedReward() const { return _adsManager.IsLoadedReward(); }
    /// From the start of an ad until its result is out.
    bool IsShowing() const { return _adsManager.IsShowing(); }

    /// True when the reward was earned. Tells the player when no ad is ready.
    Task<bool> AsyncShowRewardAd(RewardAdsType type, bool showFaildMsg = true);
    /// True when the ad closed normally.
    Task<bool> AsyncShowInterstitialAd();
    /// The same with a callback, which runs once unless `owner` ends first. True when an ad has started.
    bool ShowRewardAd(Owner owner, std::function<void(bool)> rewardCallBack, RewardAdsType type,
                      bool showFaildMsg = true);
    static void ShowNotReadyReward();

    /// The ad spots on the town map, in the order they appeared. They add and remove themselves.
    const std::vector<Ref<RewardAdsInteractionObj>>& AdsDataCount() const { return _spots; }
    void AddSpot(Ref<RewardAdsInteractionObj> spot);
    void RemoveSpot(Ref<RewardAdsInteractionObj> spot);
    Stream<> AdsDataChanges() const { return _spotsChanged; }

private:
    bool Show(RewardAdsType type, std::function<void(bool)> callback);

    AdNetworkManager _adsManager;
    std::vector<Ref<RewardAdsInteractionObj>> _spots;
    Subject<> _spotsChanged;
};

}  // namespace orvale
