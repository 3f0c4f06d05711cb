/*
 * Keeps ADS_COUNT ads of one format in _entries, whether they are loading, ready or on screen.
 * Check drops the stale ones and fills the gaps; it runs from the interval that Open starts, after
 * an ad has ended, and some time after a failed load. Everything else is driven by the events of
 * the ads themselves, whose handlers look their entry up by the ad's address.
 */
#include "game/ads/AdPool.h"

#include "engine/base/Settings.h"
#include "engine/core/Clock.h"
#include "game/analytics/AnalyticsController.h"

namespace orvale {
namespace {

/// Some partners never report the reward: with them it is earned when the ad opens.
bool PaysOnOpening(const NetworkAd& ad) {
    const Json adapters = Settings::Get("adsAdaptersPayingOnOpen");
    return adapters.IsArray() && std::ranges::any_of(adapters.Items(), [&](const Json& name) {
               return Strings::Contains(ad.MediationAdapterClassName(), name.AsString());
           });
}

}  // namespace

void AdPool::Open() {
    Clock::Interval(CHECK_INTERVAL_MINS * 60, TimeKind::Real).StartWith().Subscribe(this, [this] { Check(); });
}

void AdPool::Check() {
    const DateTime now = DateTime::UtcNow();
    // Only an ad that could be shown expires; one still loading has MaxValue as its time. An ad
    // loaded at 12:00 times out at 12:50 and goes at the first check from then on.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.ad->CanShow() && entry.timeoutTime <= now; });
    while (_entries.size() < ADS_COUNT) LoadOne();
    UpdateIsLoaded();
}

void AdPool::LoadOne() {
    const char* unitSetting = _format == AdFormat::Rewarded ? "adsRewardedUnitId" : "adsInterstitialUnitId";
    _entries.push_back({AdNetwork::CreateAd(_format, Settings::GetString(unitSetting)), DateTime::MaxValue()});
    // This refers to the ad on the heap, not to its entry, so the handlers stay valid when
    // _entries grows or closes a gap and moves its entries.
    NetworkAd& ad = *_entries.back().ad;

    ad.Loaded.Subscribe(&ad, [this, &ad] {
        Find(ad)->timeoutTime = DateTime::UtcNow().AddMinutes(TimeoutMinutes);
        UpdateIsLoaded();
    });
    ad.FailedToLoad.Subscribe(&ad, [this, &ad](const std::string& error) {
        AnalyticsController::LogEvent_Load_ad_failed(ad.MediationAdapterClassName(), error);
        Remove(ad);
        // While a retry is pending, further failures add no timer: three loads that fail together
        // lead to one Check after 30 seconds, which fills all three gaps.
        if (!_retry) _retry = Clock::After(this, RetrySeconds, [this] { Check(); }, TimeKind::Real);
    });
    ad.Load();
}

bool AdPool::Show(std::function<void(bool)> onEnd) {
    const auto ready = std::ranges::find_if(_entries, [](const Entry& entry) { return entry.ad->CanShow(); });
    if (ready == _entries.end()) return false;
    // The handlers must be in place before Show, or an event raised during that call would be
    // lost.
    Listen(*ready->ad, std::move(onEnd));
    ready->ad->Show();
    return true;
}

void AdPool::Listen(NetworkAd& ad, std::function<void(bool)> onEnd) {
    // An interstitial counts once it has closed normally, a rewarded ad only with its reward.
    const auto watched = std::make_shared<bool>(_format == AdFormat::Interstitial);
    // Remove comes before Check, so that Check finds the gap and loads a replacement at once.
    const auto end = [this, &ad, onEnd](bool result) {
        onEnd(result);
        Remove(ad);
        Check();
    };
    ad.Opened.Subscribe(&ad, [&ad, watched] { *watched |= PaysOnOpening(ad); });
    ad.EarnedReward.Subscribe(&ad, [watched] { *watched = true; });
    ad.Paid.Subscribe(&ad, [&ad](const AdValue& value) {
        AnalyticsController::LogEvent_AdValue(value, ad.MediationAdapterClassName());
        AnalyticsController::LogEvent_tROAS(value);
    });
    // The reward has to be known by now, because the result is read here and the ad is removed
    // straight after.
    ad.Closed.Subscribe(&ad, [&ad, watched, end] {
        AnalyticsController::LogEvent_AD_CLOSED(ad.MediationAdapterClassName());
        end(*watched);
    });
    ad.FailedToShow.Subscribe(&ad, [end](const std::string& error) {
        AnalyticsController::LogEvent_Show_ad_failed(error);
        end(false);
    });
}

void AdPool::Remove(const NetworkAd& ad) {
    const auto entry = Find(ad);
    // The ad is still inside one of its own events, so it lives until the end of the frame.
    Clock::AtEndOfFrame(this, [kept = std::shared_ptr<NetworkAd>(std::move(entry->ad))] {});
    _entries.erase(entry);
    UpdateIsLoaded();
}

void AdPool::UpdateIsLoaded() {
    _isLoaded = std::ranges::any_of(_entries, [](const Entry& entry) { return entry.ad->CanShow(); });
}

std::vector<AdPool::Entry>::iterator AdPool::Find(const NetworkAd& ad) {
    return std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.ad.get() == &ad; });
}

}  // namespace orvale
