#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Reactive.h"
#include "game/board/ItemFeatures.h"
#include "game/board/features/ItemFeature.h"
#include "game/foundation/ItemType.h"

namespace orvale {

struct ItemSpawnInfo;

/// The rules of bubbles.
namespace BubbleCalculator {

/// Runs on the device's clock, also while the board is closed.
constexpr TimeSpan BubbleUnlockTime = TimeSpan::FromMinutes(1);

TimeSpan BubbleLeftTime(DateTime createTime);
bool BubbleTimeout(DateTime createTime);
/// Whether a merge with this seed adds a bubbled copy of its result.
bool SpawnBubble(ItemType type, int seed);

}  // namespace BubbleCalculator

/// A copy of a merge result that is for sale for one minute, and then bursts into coins.
class ItemBubble final : public ItemFeature, public IItemBubble, public IItemSpeedUpAd {
public:
    using ItemFeature::ItemFeature;

    void HandlerInitialize(const ItemSpawnInfo&) override { HandlerProcess(0); }
    void HandlerProcess(double deltaTime) override;

    TimeSpan Left() const override { return BubbleCalculator::BubbleLeftTime(_record.CreateTime); }
    int Jewel() const override { return _item.Data().BubbleUnlockJewel; }
    bool IsPossibleSpeedUpAd() const override { return _possibleSpeedUpAd.Value(); }
    const ReactiveProperty<bool>& PossibleSpeedUpAd() const override { return _possibleSpeedUpAd; }
    void TryUnlock() override;
    void TrySpeedUpAd() override;

private:
    void RemoveAndCreate(ItemType type, bool isUnlock);

    ReactiveProperty<bool> _possibleSpeedUpAd;
};

}  // namespace orvale
