#pragma once

#include "engine/core/Container.h"
#include "game/foundation/Coord.h"

namespace orvale {

class BuffChargingController;
class EnergyController;
class FundController;
class GuideController;
class IBoardEffectController;
class IBoardSlotController;
class IItemFacadeFactory;
class ItemChestController;
class ItemCollectionController;
class ItemSelectController;
class ItemStackController;
class LevelController;
class ProductBuffController;
class SubscribeVIPController;
class TimeSkipRewardAdController;
class UserData;

/// Everything outside a live board that its items work with.
struct BoardServices {
    explicit BoardServices(Container& scene);

    /// The screen's share; see BoardView.h. Null without a screen.
    IBoardSlotController* Slots() const;
    IItemFacadeFactory* Facades() const;
    IBoardEffectController* Effects() const;
    /// The puff of dust in which an item vanishes.
    void PlayVanishEffect(Coord cell) const;

    UserData& Save;
    Lazy<FundController> Funds;
    Lazy<EnergyController> Energy;
    Lazy<LevelController> Levels;
    Lazy<ProductBuffController> ProductBuff;
    Lazy<BuffChargingController> ChargingBuffs;
    Lazy<SubscribeVIPController> Vip;
    Lazy<TimeSkipRewardAdController> SkipAds;
    Lazy<GuideController> Guide;
    Lazy<ItemCollectionController> Collection;
    Lazy<ItemSelectController> Selection;
    Lazy<ItemChestController> Chests;
    Lazy<ItemStackController> Stack;

private:
    BoardServices(Container& scene, detail::Injector inject);

    Container& _scene;
};

}  // namespace orvale
