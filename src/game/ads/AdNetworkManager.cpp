/*
 * Waits for a connection, opens one pool per ad format, and then lets a single ad run at a time
 * across both.
 */
#include "game/ads/AdNetworkManager.h"

#include "platform/Network.h"

namespace orvale {

Task<> AdNetworkManager::Initialization() {
    constexpr double StartDelay = 0.25;
    constexpr double OfflineDelay = 1;
    co_await Delay(StartDelay, TimeKind::Real);
    while (!Network::IsReachable()) co_await Delay(OfflineDelay, TimeKind::Real);
    AdNetwork::Initialize(this, [this] {
        _rewardedAds.Open();
        _interstitialAds.Open();
    });
}

bool AdNetworkManager::Show(AdFormat format, Callback callback) {
    const auto answerNextFrame = [this, callback](bool watched) {
        // The delay also covers an ad that fails inside pool.Show: its answer still comes after
        // _isShowing was set. The flag falls before the callback, which may therefore request
        // another ad.
        Clock::AfterFrames(this, 1, [this, callback, watched] {
            _isShowing = false;
            callback(watched);
        });
    };
    AdPool& pool = format == AdFormat::Rewarded ? _rewardedAds : _interstitialAds;
    if (_isShowing || !pool.Show(answerNextFrame)) {
        callback(false);
        return false;
    }
    _isShowing = true;
    return true;
}

}  // namespace orvale
