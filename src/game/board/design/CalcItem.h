#pragma once

#include "game/foundation/ItemType.h"

namespace orvale {

/// What the currency items are worth; 0 for an item of another kind.
namespace CalcItem {

int GetGold(ItemType type);
int GetExp(ItemType type);
int GetJewel(ItemType type);
int GetEnergy(ItemType type);
int GetLobbyEventExp(ItemType type);

}  // namespace CalcItem

}  // namespace orvale
