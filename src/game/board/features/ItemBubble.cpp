/*
 * Runs the short life of a bubble, which ends by timeout, by purchase or through an ad. Time left
 * is computed from the stored creation time and not from deltaTime, so time away counts as well.
 * Each ending goes through RemoveAndCreate, which swaps the item at the end of the frame, and
 * IsBeingReplaced covers the gap until then.
 */
#include "game/board/features/ItemBubble.h"

#include "game/ads/TimeSkipRewardAdController.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/app/GameSoundController.h"
#include "game/app/Sounds.h"
#include "game/board/BoardAnalytics.h"
#include "game/board/ItemSpawnInfo.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/board/random/RandomSeedTools.h"
#include "game/economy/FundController.h"
#include "game/foundation/Coord.h"
#include "game/foundation/TimeUtil.h"

#include <algorithm>

namespace orvale {
namespace {

constexpr ItemType BurstReward = ItemType::Gold_03;

}  // namespace

TimeSpan BubbleCalculator::BubbleLeftTime(DateTime createTime) {
    // A bubble made 40 seconds ago has 20 left; one made 90 seconds ago yields zero instead of
    // minus 30. BubbleTimeout compares with exactly zero and depends on this clamp.
    return std::max(TimeSpan::Zero(), createTime + BubbleUnlockTime - TimeUtil::Now());
}

bool BubbleCalculator::BubbleTimeout(DateTime createTime) { return BubbleLeftTime(createTime) == TimeSpan::Zero(); }

bool BubbleCalculator::SpawnBubble(ItemType type, int seed) {
    const ItemDesign& row = DataItem::Require(type);
    // A type with an unlock price below 1 never gets a bubble. BubbleSpawnPer is a percentage: 5
    // accepts draws below 0.05.
    return row.BubbleUnlockJewel >= 1 && RandomSeedTools::NextDouble(seed) < row.BubbleSpawnPer / 100.0;
}

void ItemBubble::HandlerProcess(double) {
    // A bubble bought in this frame is still here until the frame ends, and must not burst into
    // coins as well.
    if (IsBeingReplaced()) {
        return;
    }
    if (BubbleCalculator::BubbleTimeout(_record.CreateTime)) {
        RemoveAndCreate(BurstReward, false);
        GameSoundController::PlaySfx(SFX::xu_qipao_xiuxi);
    } else if (_record.IsSpeedAd) {
        _possibleSpeedUpAd = _services.SkipAds->IsPossibleBubble();
    }
}

void ItemBubble::TryUnlock() {
    // The replacement check stands before the payment, so no jewels are spent on a bubble that is
    // already leaving. If the payment fails, the bubble stays as it is.
    if (!IsBeingReplaced() &&
        _services.Funds->UseJewel(Jewel(), JewelSpent::Object_Bubble_Unlock, {_record.ItemType})) {
        BoardAnalytics::BubbleBought();
        RemoveAndCreate(_record.ItemType, true);
        GameSoundController::PlaySfx(SFX::xu_qipao_baoshi_xiaochu);
    }
}

// The reward is the same as for a purchase, but it is created from the callback and costs no
// jewels.
void ItemBubble::TrySpeedUpAd() {
    _services.SkipAds->TrySpeedUpAd(
        &_item, [this] { RemoveAndCreate(_record.ItemType, true); }, _record.ItemType, true);
}

void ItemBubble::RemoveAndCreate(ItemType type, bool isUnlock) {
    // Type and flag are captured by value because the lambda runs after this call has returned.
    ReplaceAtEndOfFrame([this, type, isUnlock](Coord cell) {
        Items().CreateByBubble(type, cell, isUnlock);
        BoardAnalytics::BubbleLeft(type);
    });
}

}  // namespace orvale
