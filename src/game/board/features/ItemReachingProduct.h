#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Stream.h"
#include "game/board/ItemFeatures.h"
#include "game/board/features/ItemProducer.h"
#include "game/board/records/MergeItemLocal.h"
#include "game/foundation/Coord.h"
#include "game/foundation/ItemType.h"

#include <optional>

namespace orvale {

class ItemContent;
struct ItemSpawnInfo;
struct ReachingProductDesign;

/// Charges that refill in a cycle of steps, up to a cap. The wait is shown only while there are none.
class ItemReachingProductBase : public ItemProducer, public IItemSpeedUp {
public:
    void HandlerProcess(double deltaTime) override;
    void TrySpeedUp() override;
    /// Below its cap it charges, even while it has charges to give and shows no wait.
    bool Charging() const override;

protected:
    ItemReachingProductBase(ItemContent& item, const ReachingProductDesign& data,
                            std::optional<ReachingItemProductLocal>& saved, int startingCharges);

    Wait CurrentWait() const override;
    /// The amount, with whatever buff this kind of producer takes.
    virtual int Buffed(int amount) const { return amount; }
    void Produce(ItemType product, Coord cell);

    const ReachingProductDesign& _data;
    ReachingItemProductLocal& _state;

private:
    void Charge(double deltaTime);
};

/// A generator: each tap turns one charge and one energy into a product.
class ItemReachingProduct final : public ItemReachingProductBase, public IItemTap, public IItemShowEnergy {
public:
    explicit ItemReachingProduct(ItemContent& item);

    void HandlerInitialize(const ItemSpawnInfo& spawnInfo) override;
    void HandlerItemRemoved() override { AddNotification(false); }
    const ReactiveProperty<bool>& PossibleTap() const override { return _possibleTap; }
    Stream<bool> ShowEnergy() const override { return _possibleTap; }
    void Tap() override;

private:
    int Buffed(int amount) const override { return CalcAmount(amount); }
    ItemType RandomSelect();

    ReactiveProperty<bool> _possibleTap;
    /// Whether the lesson lets it give now.
    ReactiveProperty<bool> _allowed{true};
};

/// Puts its products on the cells around it by itself, one a frame, for free.
class ItemSelfReachingProduct final : public ItemReachingProductBase {
public:
    explicit ItemSelfReachingProduct(ItemContent& item);

    void HandlerInitialize(const ItemSpawnInfo& spawnInfo) override;
    void HandlerLateInitialize() override;

private:
    void CheckSpawn();
};

}  // namespace orvale
