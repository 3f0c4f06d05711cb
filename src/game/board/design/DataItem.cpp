/*
 * Answers questions about items from an index derived from the ItemDesign table, which finds rows
 * by type, by lower-case name and by chain. Types and chains are linked by arithmetic on the
 * type's number, while merges go through the names in the rows. An unknown item mostly yields
 * null, 0, None or an empty result, but Require throws. The counts for the handbook combine the
 * chains with what ItemCollectionController says was found.
 */
#include "game/board/design/DataItem.h"

#include "engine/base/Design.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/core/Log.h"
#include "game/foundation/AppUtils.h"
#include "game/inventory/ItemCollectionController.h"

#include <algorithm>
#include <unordered_map>

namespace orvale {
namespace {

// Both bounds are multiples of the category stride of 30, so a chain falls wholly inside the range
// or wholly outside it.
constexpr int FirstFlowerGardenType = 33000;
constexpr int FirstTypeAfterFlowerGarden = 66000;
/// A chain is shown by its fifth item, which is grand enough without giving the top away.
constexpr size_t RepresentativeLevel = 5;

// Holds the addresses of the table's rows, not copies, so it is valid only as long as those rows
// stay in place.
struct ItemIndex {
    std::unordered_map<ItemType, const ItemDesign*> byType;
    std::unordered_map<std::string, const ItemDesign*> byLowerName;
    std::unordered_map<ItemCategory, std::vector<ItemType>> chains;

    ItemIndex() {
        for (const ItemDesign& row : Design::All<ItemDesign>()) {
            // Two names that differ only in case also clash here, because lookups could not tell
            // them apart.
            if (!byLowerName.emplace(Strings::ToLower(row.Name), &row).second) {
                throw DesignError("two items are named " + row.Name);
            }
            byType.emplace(row.ItemType(), &row);
            // Types are appended in table order and never sorted. IsMaxLevel and GetBookTagMap
            // read positions in the chain, so the table must list each chain from its lowest level
            // up.
            chains[DataItem::GetCategory(row.ItemType())].push_back(row.ItemType());
        }
    }
};

const ItemIndex& Index() { return Design::Derived<ItemIndex>(); }

const std::vector<ItemType>& ChainOf(ItemCategory category) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<ItemType> none;
    const auto found = Index().chains.find(category);
    return found != Index().chains.end() ? found->second : none;
}

bool HasEventKey(ItemType type, std::string_view key) {
    const ItemDesign* row = DataItem::GetData(type);
    // Unlike item names, event keys are compared with case.
    return row && row->EventKey == key;
}

bool IsInHandbook(ItemCategory category) {
    const ItemCategoryDesign* row = DataItem::GetCategoryData(category);
    return row && row->BookTagType != 0;
}

// ItemCollectionController must exist before a chain with items is counted.
int CountFound(const std::vector<ItemType>& chain) {
    return static_cast<int>(std::ranges::count_if(
        chain, [](ItemType type) { return ItemCollectionController::Instance->HasCollection(type); }));
}

}  // namespace

const ItemDesign* DataItem::GetData(ItemType type) {
    const auto found = Index().byType.find(type);
    return found != Index().byType.end() ? found->second : nullptr;
}

const ItemDesign* DataItem::GetData(int type) { return GetData(static_cast<ItemType>(type)); }

const ItemDesign& DataItem::Require(ItemType type) {
    if (const ItemDesign* row = GetData(type)) {
        return *row;
    }
    throw DesignError("ItemDesign has no row for " + EnumName(type));
}

const ItemDesign* DataItem::GetFirstData(ItemCategory category) { return GetData(TypeOf(category, 1)); }

// Goes by number, not by the Merge column as GetDataMergeItem does. Type 64 is level 4 of category
// 60, so the next is 65; the result is null if the table has no row for 65.
const ItemDesign* DataItem::NexItemData(ItemType type) { return GetData(static_cast<int>(type) + 1); }

bool DataItem::HasNextLevelData(ItemType type) { return NexItemData(type) != nullptr; }

const ItemDesign* DataItem::GetDataMergeItem(ItemType type) {
    const ItemDesign* row = GetData(type);
    return row ? GetDataByName(row->Merge) : nullptr;
}

const ItemDesign* DataItem::GetDataByName(std::string_view name) {
    const ItemDesign* row = FindByName(name);
    // A blank column simply means that there is no such item, so only a name that was filled in is
    // worth logging.
    if (!row && !name.empty()) {
        Log::Error("not found ItemData by name : " + std::string(name));
    }
    return row;
}

const ItemDesign* DataItem::FindByName(std::string_view name) {
    const auto found = Index().byLowerName.find(Strings::ToLower(name));
    return found != Index().byLowerName.end() ? found->second : nullptr;
}

ItemType DataItem::GetItemType(std::string_view name) {
    const ItemDesign* row = FindByName(name);
    return row ? row->ItemType() : ItemType::None;
}

std::vector<std::pair<ItemType, int>> DataItem::Parser(const std::vector<std::string>& names,
                                                       const std::vector<int>& counts) {
    std::vector<std::pair<ItemType, int>> items;
    for (size_t i = 0; i < std::min(names.size(), counts.size()); ++i) {
        // Name and count are paired by index before unknown names drop out, so the rest keep their
        // own counts: names A, unknown, B with 1, 2, 3 give A 1 and B 3.
        if (const ItemType type = GetItemType(names[i]); type != ItemType::None) {
            items.emplace_back(type, counts[i]);
        }
    }
    return items;
}

std::string DataItem::GetName(ItemType type) {
    const ItemDesign* row = GetData(type);
    return row ? row->Name : "";
}

// For a type without a row the key is the bare prefix.
std::string DataItem::GetNameLocKey(ItemType type) { return "ItemName_" + GetName(type); }

std::string DataItem::GetNameLoc(ItemType type) { return AppUtils::LocFormat(GetNameLocKey(type)); }

std::string DataItem::GetDescLoc(ItemType type) { return AppUtils::LocFormat("ItemDesc_" + GetName(type)); }

const std::vector<ItemType>& DataItem::GetItemTypes(ItemCategory category) {
    const auto& chain = ChainOf(category);
    if (chain.empty()) {
        Log::Error(Format("not found ItemCategory : {0}", category));
    }
    return chain;
}

int DataItem::GetItemTypeCount(ItemCategory category) { return static_cast<int>(ChainOf(category).size()); }

// The top is the last type listed in the chain, whatever its Merge column says. A type whose chain
// is empty is never at the top.
bool DataItem::IsMaxLevel(ItemType type) {
    const auto& chain = ChainOf(GetCategory(type));
    return !chain.empty() && chain.back() == type;
}

ItemCategory DataItem::GetItemCategoryInfo(std::string_view name) {
    return EnumFromName<ItemCategory>(name).value_or(ItemCategory{});
}

const ItemCategoryDesign* DataItem::GetCategoryData(ItemCategory category) {
    return Design::Find<ItemCategoryDesign>(category);
}

bool DataItem::IsFlowerGardenItem(ItemType type) {
    return static_cast<int>(type) >= FirstFlowerGardenType && static_cast<int>(type) < FirstTypeAfterFlowerGarden;
}

bool DataItem::IsFlowerGardenFixedItem(ItemType type) {
    using enum ItemCategory;
    const ItemCategory category = GetCategory(type);
    return category == hua_shui_chanpin || category == hua_turang_chanpin || category == hua_guo_chanpin ||
           category == hua_guang_chanpin;
}

bool DataItem::IsFarmItem(ItemType type) { return HasEventKey(type, "Farm"); }

bool DataItem::IsFarmQuestItem(ItemType type) { return HasEventKey(type, "FarmQuest"); }

bool DataItem::IsEventItem(ItemType type) { return HasEventKey(type, "Lemon"); }

std::vector<const ItemDesign*> DataItem::GetFarmQuestDatas() {
    std::vector<const ItemDesign*> rows;
    for (const ItemDesign& row : Design::All<ItemDesign>()) {
        if (IsFarmQuestItem(row.ItemType())) {
            rows.push_back(&row);
        }
    }
    return rows;
}

// Each level doubles the count, as two items merge into one: level 1 gives 1 and level 5 gives 1
// << 4, which is 16. The max keeps the shift from going negative, so level 0 also gives 1.
int64_t DataItem::GetItemLevelTextPoint(const ItemDesign& row) { return int64_t{1} << std::max(0, row.Level - 1); }

int64_t DataItem::GetItemLevelTextPoint(ItemType type) {
    const ItemDesign* row = GetData(type);
    return row ? GetItemLevelTextPoint(*row) : 0;
}

int DataItem::GetObtainItemCount(ItemType type) {
    return IsInHandbook(GetCategory(type)) ? CountFound(ChainOf(GetCategory(type))) : 0;
}

// Unlike GetObtainItemCount, this does not ask whether the chain is in the handbook.
int DataItem::GetDiscoveredItemCount(ItemType type) {
    const auto& chain = ChainOf(GetCategory(type));
    const auto isWanted = [](ItemType member) {
        return ItemCollectionController::Instance->HasCollectionQuest(member);
    };
    return CountFound(chain) + static_cast<int>(std::ranges::count_if(chain, isWanted));
}

int DataItem::GetAllDiscoveredItemCount() {
    int count = 0;
    for (const auto& [category, chain] : Index().chains) {
        count += IsInHandbook(category) ? CountFound(chain) : 0;
    }
    return count;
}

// Reads no collection state despite its name: it is the total against which
// GetAllDiscoveredItemCount can be measured.
int DataItem::GetCurrentAllDiscoveredItemCount() {
    int count = 0;
    for (const auto& [category, chain] : Index().chains) {
        count += IsInHandbook(category) ? static_cast<int>(chain.size()) : 0;
    }
    return count;
}

std::vector<ItemType> DataItem::GetBookTagMap(BookTagType tag) {
    std::vector<ItemType> representatives;
    for (const ItemCategoryDesign& row : Design::All<ItemCategoryDesign>()) {
        const auto& chain = ChainOf(GetItemCategoryInfo(row.Key));
        // The tag None gives an empty list, and the test for an empty chain keeps the index below
        // from wrapping under 0.
        if (tag != BookTagType::None && row.BookTagType == static_cast<int>(tag) && !chain.empty()) {
            // A chain of 12 gives index 4, its fifth item; a chain of 3 gives index 2, its last.
            representatives.push_back(chain[std::min(chain.size(), RepresentativeLevel) - 1]);
        }
    }
    return representatives;
}

}  // namespace orvale
