#pragma once

#include "engine/core/Math.h"
#include "game/foundation/ItemType.h"

#include <string>
#include <vector>

namespace orvale {

struct ItemCategoryDesign;

/// The handbook's tabs, and the rewards that wait in it: coins for each item found, diamonds for each complete chain.
namespace Handbook {

using Chains = std::vector<const ItemCategoryDesign*>;

/// Tabs are numbered from 1.
int TabCount();
const Chains& ChainsOfTab(int tab);
const Chains& AllChains();
/// 0 for an item that is not in the handbook.
int TabOf(ItemType type);
std::string TitleKey(int tab);
ItemCategory CategoryOf(const ItemCategoryDesign& chain);
const std::vector<ItemType>& ItemsOf(const ItemCategoryDesign& chain);

struct Progress {
    int Found = 0;
    int Total = 0;
    /// Whether any item has been found, or even asked for.
    bool AnyMet = false;

    /// For a bar: a first find must be seen to count.
    float BarValue() const;
};
Progress ProgressOf(const Chains& chains);

/// The number of rewards that can be claimed.
int RedCount(const Chains& chains);
inline int AllRedCount() { return RedCount(AllChains()); }
/// The item that leads to the first of them, or None.
ItemType FirstClaimable(const Chains& chains);
/// The chain whose reward the tutorial has the player take.
bool IsTutorialChain(const ItemCategoryDesign& chain);

/// These pay at most once, and fly the reward from the world position.
bool ClaimItem(ItemType type, Vec2 from);
bool ClaimChain(const ItemCategoryDesign& chain, Vec2 from);

/// The largest coin or diamond item that is worth no more than the amount.
ItemType GetCoinType(int coins);
ItemType GetJewelType(int diamonds);

}  // namespace Handbook

}  // namespace orvale
