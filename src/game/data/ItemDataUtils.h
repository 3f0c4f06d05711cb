#pragma once

#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

namespace orvale {

struct ItemDesign;

/// Counts and takes the player's items, in whichever board and store each kind belongs to.
namespace ItemDataUtils {

bool IsEventItem(const ItemDesign& row);
bool IsLemonEventItem(const ItemDesign& row);
bool IsFlowerEventItem(const ItemDesign& row);
bool IsFarmEventItem(const ItemDesign& row);
bool IsFarmQuestEventItem(const ItemDesign& row);
bool IsCityManEventItem(const ItemDesign& row);
bool IsFortressEventItem(const ItemDesign& row);
bool IsSeasonEventItem(const ItemDesign& row);

MergeBoardIdent GetBoard(const ItemDesign& row);
MergeBoardIdent GetBoard(ItemType type);

int GetInventoryItemCount(ItemType type);
/// In the reward stack.
int GetQueueItemCount(ItemType type);
/// Usable ones only.
int GetBoardItemCount(ItemType type);
int GetTotalItemCount(ItemType type);
/// On the board and in the inventory: what can be paid with.
int GetTotalUsableItemCount(ItemType type);

/// Points count a chain's items in units of its level 1.
int64_t GetInventoryItemPoint(ItemCategory category);
int64_t GetQueueItemPoint(ItemCategory category);
int64_t GetBoardItemPoint(ItemCategory category);
int64_t GetTotalItemPoint(ItemCategory category);

/// Takes all, from the board first, or nothing.
bool RemoveTotalUsableItems(ItemType type, int count);
/// These two give the number still to take.
int RemoveBoardItems(ItemType type, int count);
int RemoveInventoryItems(ItemType type, int count);

}  // namespace ItemDataUtils

}  // namespace orvale
