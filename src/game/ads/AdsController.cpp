/*
 * Puts analytics, the owner's lifetime and the message to the player around the ad manager.
 * Requests pass through Show, which logs them, chooses the format from the type and reports the
 * result; ShowRewardAd builds on it, and the two Async methods turn its callback into a task. The
 * list of map spots is independent of this and announces its own changes.
 */
#include "game/ads/AdsController.h"

#include "engine/base/RunInstance.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/EventParameters.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ToastUtils.h"

namespace orvale {
namespace {

void TrackAd(const char* eventName, RewardAdsType type) { EventParameters().Add("adsType", type).Track(eventName); }

void ReportResult(RewardAdsType type, bool watched) {
    AnalyticsController::LogEvent_REWARD_AD_WATCHING_STARTED(AdsStepType::AD_Start, type);
    if (!watched) return;
    if (type != RewardAdsType::Interstitial) AnalyticsController::LogAttributionEvent(AttributionEvent::ads_reward);
    TrackAd("complete_ad", type);
}

}  // namespace

AdsController& AdsController::Instance() { return RunInstance<AdsController>(); }

bool AdsController::Show(RewardAdsType type, std::function<void(bool)> callback) {
    TrackAd("advertisement", type);
    const AdFormat format = type == RewardAdsType::Interstitial ? AdFormat::Interstitial : AdFormat::Rewarded;
    const bool started = _adsManager.Show(format, [type, callback](bool watched) {
        callback(watched);
        ReportResult(type, watched);
    });
    if (started) AnalyticsController::LogAttributionEvent(AttributionEvent::ads_watching_started);
    else AnalyticsController::LogEvent_REWARD_AD_WATCHING_STARTED(AdsStepType::AD_Not_Ready, type);
    return started;
}

bool AdsController::ShowRewardAd(Owner owner, std::function<void(bool)> rewardCallBack, RewardAdsType type,
                                 bool showFaildMsg) {
    // Read before the request, because a refusal runs the callback inside Show. A request refused
    // while another ad is running shows no toast.
    const bool wasBusy = IsShowing();
    const bool started = Show(type, [owner, rewardCallBack](bool watched) {
        // An owner that has ended gets no answer, but Show still reports the ad's result to
        // analytics.
        if (!owner.Life()->Ended()) rewardCallBack(watched);
    });
    if (!started && !wasBusy && showFaildMsg) ShowNotReadyReward();
    return started;
}

Task<bool> AdsController::AsyncShowRewardAd(RewardAdsType type, bool showFaildMsg) {
    const TaskSource<bool> result;
    // The controller itself is the owner, so a popup that closes cannot leave the task without a
    // result. When no ad starts, the result is false before the task is even returned.
    ShowRewardAd(this, [result](bool watched) { result.SetResult(watched); }, type, showFaildMsg);
    return result.GetTask();
}

Task<bool> AdsController::AsyncShowInterstitialAd() { return AsyncShowRewardAd(RewardAdsType::Interstitial, false); }

void AdsController::ShowNotReadyReward() { ToastUtils::Show(AppUtils::LocFormat("Toast_text_adnotready")); }

void AdsController::AddSpot(Ref<RewardAdsInteractionObj> spot) {
    if (std::ranges::find(_spots, spot) != _spots.end()) return;
    _spots.push_back(spot);
    _spotsChanged.OnNext();
}

void AdsController::RemoveSpot(Ref<RewardAdsInteractionObj> spot) {
    // Empty references are swept out along with the spot, and however many go, there is one
    // notice.
    if (std::erase_if(_spots, [&](const auto& listed) { return !listed || listed == spot; })) _spotsChanged.OnNext();
}

}  // namespace orvale
