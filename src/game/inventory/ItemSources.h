#pragma once

#include "game/foundation/ItemType.h"

#include <vector>

namespace orvale {

/// Searches the tables for where a chain's items come from.
namespace ItemSources {

/// One item for each chain that gives them: generators first, then one-use producers, chests, and
/// items that merge or grow into them. Event items are sources only of event chains.
std::vector<ItemType> Find(ItemCategory chain);
/// The item of the source's chain to name as where the chain's items come from: the highest of those that give them
/// which the player holds, on the board in play or the main board, in its stack or in storage; the source itself
/// while they hold none.
ItemType Held(ItemType source, ItemCategory chain);

/// Whether an item of the source's chain waits in the reward stack of the board in play, or of the main board from
/// the town: the player has that source already, up above the board.
bool WaitsInStack(ItemType source);
/// The first of the sources that waits in the stack, or None.
ItemType FirstInStack(const std::vector<ItemType>& sources);

}  // namespace ItemSources

}  // namespace orvale
