#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Object.h"
#include "game/foundation/ItemType.h"

namespace orvale {

class UserData;
struct TimeSkipRewardAdLocal;

/// Offers an ad in place of the diamonds that skip a producer's wait or free a bubble. Only players
/// who have gone a week without paying get the offer, a few times a day.
class TimeSkipRewardAdController final : public Object {
public:
    static inline Ref<TimeSkipRewardAdController> Instance;

    explicit TimeSkipRewardAdController(UserData& userData);

    /// `totalJewel` is the price of skipping the whole wait; the times are seconds.
    bool IsPossible(int totalJewel, double progressTime, double totalTime, bool ignoreWatchDelay) const;
    bool IsPossibleBubble() const;
    /// Plays the ad, and runs the callback if it was watched. Nothing is counted once `item` has ended.
    void TrySpeedUpAd(Owner item, std::function<void()> successCallback, ItemType itemType, bool isBubble);

private:
    void WatchAd(bool isBubble);
    void CheckDay();

    std::shared_ptr<TimeSkipRewardAdLocal> _local;
    /// Decided once, with the scene.
    bool _possibleNonPayDay;
};

}  // namespace orvale
