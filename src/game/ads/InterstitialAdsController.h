#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Task.h"

namespace orvale {

class UserData;

/// Shows an ad between screens, to players of more than a week who have never paid and are no VIP.
class InterstitialAdsController final : public Object {
public:
    static inline Ref<InterstitialAdsController> Instance;
    static constexpr const char* PackKey = "AdsRemovePack_0";

    explicit InterstitialAdsController(UserData& userData);

    /// Whether one may be shown now.
    bool InterstitialAdsEnable() const;
    /// Ends after the ad, or at once when none is shown.
    Task<> TryAsyncShowAd();
    /// The same on coming back to the town, once the player has rested there, as every view that the game opens by
    /// itself: not as they arrive and begin to play.
    void TryShowAdAtRest();

    /// True from the first interstitial that this save has seen.
    const ReactiveProperty<bool>& IsCanShowPack() const { return _isCanShowPack; }
    /// Neither a payer nor a VIP.
    bool SeesAds() const;

private:
    void OfferVip();

    UserData& _userData;
    ReactiveProperty<bool> _isCanShowPack;
    bool _isPlaying = false;
    bool _waitingForRest = false;
};

}  // namespace orvale
