#pragma once

#include "game/foundation/ItemType.h"

#include <vector>

namespace orvale {

/// Searches the tables for where a chain's items come from.
namespace ItemSources {

/// One item for each chain that gives them: generators first, then one-use producers, chests, and
/// items that merge or grow into them. Event items are sources only of event chains.
std::vector<ItemType> Find(ItemCategory chain);

}  // namespace ItemSources

}  // namespace orvale
