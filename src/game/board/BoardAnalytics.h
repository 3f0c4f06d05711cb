#pragma once

#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

namespace orvale {

struct ItemDesign;

/// What the boards report, and what they count for the running local event.
namespace BoardAnalytics {

void Merged(MergeBoardIdent board, ItemType target, ItemType result, bool anyLocked);
void NoMergeLeft();
void Produced(MergeBoardIdent board, ItemType product);
void CoinMayBeGenerated(ItemType producer, ItemType product);
void CheckOutOfEnergy(MergeBoardIdent board, ItemType producer);
void GeneratorSpedUp();
void ChestChanged(ItemType chest, bool opened, bool tutorial);
void BubbleBought();
/// What a bubble left on its cell.
void BubbleLeft(ItemType type);
void Collected(ItemType type);
void ExperienceCollected(MergeBoardIdent board, ItemType type, int playerExp, int eventExp);
void EnergyCollected(MergeBoardIdent board, ItemType type, int amount);
void Sold(MergeBoardIdent board, const ItemDesign& item);
void SaleUndone(const ItemDesign& item);

}  // namespace BoardAnalytics

}  // namespace orvale
