#pragma once

#include "engine/core/Task.h"
#include "game/ads/AdPool.h"

namespace orvale {

/// Starts the ad network once the device is online, and shows its ads one at a time.
///
/// Every request is answered exactly once: with false before the call returns when no ad starts,
/// otherwise in the frame after the ad has gone.
class AdNetworkManager final : public Object {
public:
    using Callback = std::function<void(bool watched)>;

    void Init() { Initialization(); }

    const ReactiveProperty<bool>& IsLoadedReward() const { return _rewardedAds.IsLoaded(); }
    const ReactiveProperty<bool>& IsLoadedInterstitial() const { return _interstitialAds.IsLoaded(); }
    bool IsShowing() const { return _isShowing; }

    /// True when an ad has started.
    bool Show(AdFormat format, Callback callback);

private:
    Task<> Initialization();

    AdPool _rewardedAds{AdFormat::Rewarded};
    AdPool _interstitialAds{AdFormat::Interstitial};
    bool _isShowing = false;
};

}  // namespace orvale
