/*
 * Declares a chest that waits like the other producers but must be started by the player. It
 * offers opening, speeding up and tapping as separate interfaces, all working on one chest record.
 * CurrentWait supplies the timing that the shared producer code and OpenTime build on.
 */
#pragma once

#include "engine/base/TimeSpan.h"
#include "engine/core/Reactive.h"
#include "game/board/ItemFeatures.h"
#include "game/board/features/ItemProducer.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <optional>

namespace orvale {

struct ChestDesign;
struct ChestLocal;
class ItemContent;
struct ItemSpawnInfo;

/// Opens over time once the player starts it, then gives its contents one tap at a time.
class ItemChest final : public ItemProducer, public IItemChest, public IItemSpeedUpChest, public IItemTap {
public:
    // Both times are in seconds. They must stay different, because TryOpen recognises the free
    // speed-up by comparing with this one.
    static constexpr int TutorialOpenChestTime = 3;
    static constexpr int TutorialOpenBrownChestTime = 30;

    explicit ItemChest(ItemContent& item);

    void HandlerInitialize(const ItemSpawnInfo& spawnInfo) override;
    void HandlerProcess(double deltaTime) override;
    void HandlerDispose() override;
    void HandlerItemRemoved() override;

    const ReactiveProperty<orvale::ChestState>& ChestState() const override { return _state.State; }
    // The whole length of the wait, not what is left of it.
    TimeSpan OpenTime() const override { return TimeSpan::FromSeconds(CurrentWait().seconds); }
    orvale::ItemType ItemType() const override { return _record.ItemType; }
    void TryOpen() override;
    void TrySpeedUp() override;
    bool TryTutorialing() const override { return _isTutorial; }
    const ReactiveProperty<bool>& PossibleTap() const override { return _possibleTap; }
    void Tap() override;

private:
    Wait CurrentWait() const override;
    /// The shortened opening of a chest that the tutorial has yet to explain.
    std::optional<int> TutorialOpenTime() const;
    void Open();
    void DropNotification() const;
    bool HasScriptedContents() const;
    orvale::ItemType RandomSelect();
    std::optional<orvale::ItemType> UnfoundSeedling() const;

    const ChestDesign& _data;
    // The item's record must outlive this object, which keeps only a reference to the state.
    ChestLocal& _state;
    ReactiveProperty<bool> _possibleTap;
    // Not part of the record: it starts false with each new object and is set by TryOpen.
    bool _isTutorial = false;
};

}  // namespace orvale
