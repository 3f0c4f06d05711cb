/*
 * Builds the rows of the change popup from a kind's table and what the player has. VariantsOf
 * chooses which variants are listed, RowsOf adds the default look and sorts, and IsLack and
 * IsNeedUnlock ask the player's data anew on each call.
 */
#include "game/decorations/ChangeObjectData.h"

#include "game/data/ItemDataUtils.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/foundation/CollectionUtils.h"
#include "game/inventory/ItemCollectionController.h"

#include <algorithm>

namespace orvale {
namespace {

bool Owns(const std::string& key) { return UserData::Instance->LobbyObjectData->HaveObject(key); }

}  // namespace

std::vector<ChangeObjectData> ChangeObjectData::VariantsOf(const ChangeableObjectDesign& kind) {
    std::vector<ChangeObjectData> rows;
    int variant = 0;
    for (; kind.IsItemVariant(variant); ++variant) {
        const auto item = EnumFromName<orvale::ItemType>(kind.ItemOf(variant));
        // A bad entry is reported and skipped, but its number stays taken, so later rows keep
        // their table index.
        if (!item || !AppCommonUtils::ContainsIndex(kind.NeedItemCounts, variant))
            AppUtils::Error(Format("The {0} data has an invalid value of {1}", kind.Key, kind.ItemOf(variant)));
        else if (kind.IsAlwaysListed(variant) || ItemDataUtils::GetTotalUsableItemCount(*item) > 0)
            rows.push_back({.Index = variant, .ItemType = *item, .NeedCount = kind.NeedItemCounts[variant]});
    }
    // The count runs on from the item loop, as both sorts of variant share one numbering: with 2
    // items and 4 entries in NeedLobbyObjects, entries 2 and 3 are read.
    for (; AppCommonUtils::ContainsIndex(kind.NeedLobbyObjects, variant); ++variant) {
        const std::string key = kind.DecorationOf(variant);
        if (kind.IsAlwaysListed(variant) || Owns(key)) rows.push_back({.Index = variant, .ObjectKey = key});
    }
    return rows;
}

std::vector<ChangeObjectData> ChangeObjectData::RowsOf(const ChangeableObjectDesign& kind) {
    std::vector<ChangeObjectData> rows = VariantsOf(kind);
    if (!kind.BaseLobbyObject.empty()) rows.insert(rows.begin(), {.ImageKey = kind.BaseLobbyObject});
    // Rows that can be taken come first, then found items in short supply, then what is still
    // locked. The default look has neither flag, and the stable sort keeps it on top.
    std::stable_sort(rows.begin(), rows.end(), [](const ChangeObjectData& a, const ChangeObjectData& b) {
        return std::pair(a.IsNeedUnlock(), a.IsLack()) < std::pair(b.IsNeedUnlock(), b.IsLack());
    });
    return rows;
}

bool ChangeObjectData::IsLack() const {
    return IsItem() ? ItemDataUtils::GetTotalUsableItemCount(ItemType) < NeedCount : IsNeedUnlock();
}

bool ChangeObjectData::IsNeedUnlock() const {
    if (IsBase()) return false;
    return IsItem() ? !ItemCollectionController::Instance->HasCollection(ItemType) : !Owns(ObjectKey);
}

}  // namespace orvale
