/*
 * Decides whether an ad may stand in for diamonds, and counts the ads watched. Waits and bubbles
 * keep separate counts and last times in one shared record, but both depend on the week without
 * payment. The two IsPossible methods only answer; TrySpeedUpAd does not ask them again, so its
 * caller has to. A watched ad runs the callback first, then the count, then the analytics event.
 */
#include "game/ads/TimeSkipRewardAdController.h"

#include "game/ads/AdsController.h"
#include "game/ads/TimeSkipRewardAdLocal.h"
#include "game/analytics/AnalyticsController.h"
#include "game/data/UserData.h"
#include "game/economy/CalcFund.h"
#include "game/foundation/TimeUtil.h"
#include "game/shop/ShopLocal.h"

namespace orvale {
namespace {

constexpr int NonPayDay = 7;
constexpr int MaxWatchCntOfDay = 3;
constexpr int MaxBubbleWatchCntOfDay = 5;
constexpr TimeSpan DelayWatchTime = TimeSpan::FromMinutes(200);
constexpr TimeSpan DelayBubbleWatchTime = TimeSpan::FromMinutes(5);
constexpr double MinTimeSecond = 60;
constexpr int MinJewel = 10;
constexpr int MaxJewel = 34;

}  // namespace

TimeSkipRewardAdController::TimeSkipRewardAdController(UserData& userData)
    : _local(userData.TimeSkipRewardAdLocal),
      _possibleNonPayDay(!userData.Shop->IsPayUser &&
                         (TimeUtil::Now() - userData.FirstAccessDate).Days() >= NonPayDay) {
    Instance = this;
    // StartWith adds a signal on subscribing, so the day is checked at once and not only at the
    // next change of day.
    TimeUtil::IntervalDay().StartWith().Subscribe(this, [this] { CheckDay(); });
}

bool TimeSkipRewardAdController::IsPossible(int totalJewel, double progressTime, double totalTime,
                                            bool ignoreWatchDelay) const {
    if (!_possibleNonPayDay || _local->WatchCnt.Value() >= MaxWatchCntOfDay) return false;
    // A wait of 600 seconds with 540 gone has exactly 60 left and is refused. The whole price must
    // lie from 10 to 34, both included.
    if (totalTime - progressTime <= MinTimeSecond || totalJewel < MinJewel || totalJewel > MaxJewel) return false;
    // After an ad at 12:00 the next is possible from 15:20. Ignoring the delay lifts this rule
    // alone; the daily count still holds.
    if (!ignoreWatchDelay && _local->LastWatchTime.Value() + DelayWatchTime > TimeUtil::Now()) return false;
    // The price at the present progress must reach the minimum too, not only the price of the
    // whole wait.
    return CalcFund::CalcJewelProgressTime(totalJewel, progressTime, totalTime) >= MinJewel;
}

bool TimeSkipRewardAdController::IsPossibleBubble() const {
    return _possibleNonPayDay && _local->BubbleWatchCnt.Value() < MaxBubbleWatchCntOfDay &&
           _local->BubbleLastWatchTime.Value() + DelayBubbleWatchTime <= TimeUtil::Now();
}

void TimeSkipRewardAdController::TrySpeedUpAd(Owner item, std::function<void()> successCallback, ItemType itemType,
                                              bool isBubble) {
    // Captured by copy, because the result can come after this method has returned. The item's
    // life is tested at that time, as it may end during the ad.
    const auto onResult = [=, this](bool watched) {
        if (!watched || item.Life()->Ended()) return;
        successCallback();
        WatchAd(isBubble);
        AnalyticsController::LogEvent_REWARD_AD_WATCHING_COMPLETED_TIME_SKIP(itemType);
    };
    AdsController::Instance().ShowRewardAd(this, onResult, RewardAdsType::Missiongame_TimeSkip);
}

void TimeSkipRewardAdController::WatchAd(bool isBubble) {
    auto& count = isBubble ? _local->BubbleWatchCnt : _local->WatchCnt;
    count = count.Value() + 1;
    (isBubble ? _local->BubbleLastWatchTime : _local->LastWatchTime) = TimeUtil::Now();
}

void TimeSkipRewardAdController::CheckDay() {
    // Only the day of the wait half is compared; on a new day both halves are cleared together.
    if (_local->DayOfYear.Value() == TimeUtil::Now().DayOfYear()) return;
    _local->Reset();
    _local->BubbleReset();
}

}  // namespace orvale
