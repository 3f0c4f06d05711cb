/*
 * Declares a producer that charges a single time and is spent by taps. It adds tapping, speeding
 * up and an energy display to the shared waiting logic of ItemProducer.
 */
#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Stream.h"
#include "game/board/ItemFeatures.h"
#include "game/board/features/ItemProducer.h"
#include "game/foundation/Coord.h"

namespace orvale {

struct DisposableItemProductLocal;
struct DisposableProductDesign;
class ItemContent;
struct ItemSpawnInfo;

/// Charges once, gives a fixed number of products by taps and is gone, perhaps leaving something behind.
class ItemDisposableProduct final : public ItemProducer, public IItemSpeedUp, public IItemTap, public IItemShowEnergy {
public:
    explicit ItemDisposableProduct(ItemContent& item);

    void HandlerInitialize(const ItemSpawnInfo& spawnInfo) override;
    void HandlerProcess(double deltaTime) override;
    // An item taken off the board while charging must not leave a notification behind.
    void HandlerItemRemoved() override { AddNotification(false); }
    const ReactiveProperty<bool>& PossibleTap() const override { return _possibleTap; }
    Stream<bool> ShowEnergy() const override;
    void Tap() override;

private:
    // Price, total seconds and seconds collected so far, read afresh on each call.
    Wait CurrentWait() const override {
        return {_data.SpeedUpJewel, static_cast<double>(_data.ChargeTime), _state.CumulativeTime};
    }
    void CreateEventItems(Coord home);
    void UseUp(Coord home);

    const DisposableProductDesign& _data;
    DisposableItemProductLocal& _state;
    // Starts false and turns true when the charge is done; Tap checks the remaining amount as
    // well.
    ReactiveProperty<bool> _possibleTap;
};

}  // namespace orvale
