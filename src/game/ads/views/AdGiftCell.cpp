/*
 * Makes a cell for each gift of the daily pool, and shows in it the item's icon and the amount
 * that a claim pays, which can differ from the count in the design.
 */
#include "game/ads/views/AdGiftCell.h"

#include "engine/base/Format.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ads/AdGiftController.h"
#include "game/data/AtlasConfig.h"
#include "game/economy/RewardController.h"

namespace orvale {

void AdGiftCell::FillWithDailyPool(Ref<Node> content, const Prefab& cell) {
    // Clearing first lets the same node be filled again without doubling its cells.
    content->DestroyChildren();
    for (const auto& gift : AdGiftController::ListGiftData(DailyAdsGiftDesign::DailyPool)) {
        Instantiate<AdGiftCell>(cell, content)->SetInfo(gift);
    }
}

void AdGiftCell::Bind(Refs& refs) {
    refs("image", _itemIcon);
    refs("label", _itemCount);
}

// Writes through the references that Bind fills, so the cell has to come from its prefab.
void AdGiftCell::SetInfo(const DailyAdsGiftDesign& gift) {
    _itemIcon->SetSprite(AtlasConfig::GetItemIcon(gift.ItemKey));
    // What the claim gives: two coin stacks of 20 are 40 coins in the purse.
    _itemCount->SetText(Format("x{0}", RewardController::AmountGiven(gift.ItemKey, gift.Count)));
}

ORVALE_COMPONENT(AdGiftCell)

}  // namespace orvale
