#pragma once

#include "game/board/design/ItemDesign.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvale {

/// Lookups over the item tables. A type is its category, a multiple of 30, plus its level.
/// Functions that give a pointer give null when there is no such row.
namespace DataItem {

constexpr int CategoryStride = 30;

constexpr ItemCategory GetCategory(ItemType type) {
    return static_cast<ItemCategory>(static_cast<int>(type) / CategoryStride * CategoryStride);
}
constexpr int GetLevel(ItemType type) { return static_cast<int>(type) % CategoryStride; }
constexpr ItemType TypeOf(ItemCategory category, int level) {
    return static_cast<ItemType>(static_cast<int>(category) + level);
}

const ItemDesign* GetData(ItemType type);
const ItemDesign* GetData(int type);
/// Throws a DesignError that names the type.
const ItemDesign& Require(ItemType type);
const ItemDesign* GetFirstData(ItemCategory category);
const ItemDesign* NexItemData(ItemType type);
bool HasNextLevelData(ItemType type);
/// What two of the type merge into.
const ItemDesign* GetDataMergeItem(ItemType type);

/// Names ignore case. This form logs a name that no row has.
const ItemDesign* GetDataByName(std::string_view name);
/// This one does not.
const ItemDesign* FindByName(std::string_view name);
ItemType GetItemType(std::string_view name);
/// Pairs names with counts, up to the shorter list, and drops the names that are no item.
std::vector<std::pair<ItemType, int>> Parser(const std::vector<std::string>& names, const std::vector<int>& counts);

std::string GetName(ItemType type);
std::string GetNameLocKey(ItemType type);
std::string GetNameLoc(ItemType type);
std::string GetDescLoc(ItemType type);

/// The chain from level 1 up. A category without items is logged.
const std::vector<ItemType>& GetItemTypes(ItemCategory category);
int GetItemTypeCount(ItemCategory category);
bool IsMaxLevel(ItemType type);
/// The category of that name, or 0.
ItemCategory GetItemCategoryInfo(std::string_view name);
const ItemCategoryDesign* GetCategoryData(ItemCategory category);

bool IsFlowerGardenItem(ItemType type);
bool IsFlowerGardenFixedItem(ItemType type);
bool IsFarmItem(ItemType type);
bool IsFarmQuestItem(ItemType type);
/// An item of the lemon event.
bool IsEventItem(ItemType type);
std::vector<const ItemDesign*> GetFarmQuestDatas();

/// How many level-1 items the item is made of.
int64_t GetItemLevelTextPoint(const ItemDesign& row);
int64_t GetItemLevelTextPoint(ItemType type);

/// Found members of the type's chain; 0 for a chain outside the handbook.
int GetObtainItemCount(ItemType type);
/// Found or wanted members of the type's chain.
int GetDiscoveredItemCount(ItemType type);
/// Found items of the whole handbook.
int GetAllDiscoveredItemCount();
/// All items of the handbook.
int GetCurrentAllDiscoveredItemCount();
/// One item to stand for each chain of a handbook tab.
std::vector<ItemType> GetBookTagMap(BookTagType tag);

}  // namespace DataItem

}  // namespace orvale
