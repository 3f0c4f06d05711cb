/*
 * Gathers what a board's items need from the scene's container. The save data is resolved at once,
 * the controllers sit in Lazy members that share one injector, and the screen's parts are looked
 * up again at each call. The container is kept by reference, so it must outlive this object.
 */
#include "game/board/BoardServices.h"

#include "game/ads/TimeSkipRewardAdController.h"
#include "game/analytics/GameFacts.h"
#include "game/board/BoardView.h"
#include "game/board/ItemChestController.h"
#include "game/board/ItemSelectController.h"
#include "game/board/ItemStackController.h"
#include "game/data/UserData.h"
#include "game/economy/BuffChargingController.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/economy/LevelController.h"
#include "game/economy/ProductBuffController.h"
#include "game/foundation/Enums.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/tutorial/GuideController.h"

namespace orvale {

// Delegates so that one injector, made here from the container, can initialise the whole row of
// Lazy members.
BoardServices::BoardServices(Container& scene) : BoardServices(scene, {scene}) {}

BoardServices::BoardServices(Container& scene, detail::Injector inject)
    : Save(scene.Resolve<UserData>()),
      Funds(inject),
      Energy(inject),
      Levels(inject),
      ProductBuff(inject),
      ChargingBuffs(inject),
      Vip(inject),
      SkipAds(inject),
      Guide(inject),
      Collection(inject),
      Selection(inject),
      Chests(inject),
      Stack(inject),
      _scene(scene) {}

// Asked afresh and not cached, so the answer follows what is bound at the moment of the call.
IBoardSlotController* BoardServices::Slots() const { return _scene.TryResolve<IBoardSlotController>(); }

IItemFacadeFactory* BoardServices::Facades() const { return _scene.TryResolve<IItemFacadeFactory>(); }

IBoardEffectController* BoardServices::Effects() const { return _scene.TryResolve<IBoardEffectController>(); }

void BoardServices::PlayVanishEffect(Coord cell) const {
    // On a board without a screen the puff is skipped, so rules can call this without checking
    // first.
    if (auto* effects = Effects()) {
        effects->Spawn(PrefabType::Effect_DestroyMergeItem, cell);
    }
}

}  // namespace orvale
