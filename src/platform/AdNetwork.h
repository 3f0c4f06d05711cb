#pragma once

#include <memory>
#include <string>

#include "engine/core/Stream.h"

namespace orvale {

enum class AdFormat { Rewarded, Interstitial };

/// What one impression earned.
struct AdValue {
    /// In millionths of a US dollar.
    int64_t Value = 0;
    std::string Precision;

    double Dollars() const { return static_cast<double>(Value) / 1e6; }
};

/// One ad of the network: loaded once, shown once. Its events come on the main thread, never from
/// inside a call. Destroying it ends them.
class NetworkAd : public Object {
public:
    virtual void Load() = 0;
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
    /// Names the partner that serves the ad.
    virtual std::string MediationAdapterClassName() const = 0;

    Subject<> Loaded, Opened, EarnedReward, Closed;
    /// With the error's text.
    Subject<std::string> FailedToLoad, FailedToShow;
    Subject<AdValue> Paid;
};

/// The advertising network. On the desktop an ad is a placard with a countdown (AdPlacard.qml).
/// These settings steer it, and take effect at the next load or show:
///
/// - "adsFill": false fails every load, as does being offline;
/// - "adsSeconds": how long an ad runs;
/// - "adsOutcome": "finish", "close" (early) or "fail" ends each ad so in the next frame, with no placard.
namespace AdNetwork {

void Initialize(Owner owner, std::function<void()> onCompleted);
std::unique_ptr<NetworkAd> CreateAd(AdFormat format, const std::string& unitId);

}  // namespace AdNetwork
}  // namespace orvale
