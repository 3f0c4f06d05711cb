/*
 * Turns a story request's row into what the board and the wallet are asked for. GetNeedItem pairs
 * each need that resolves to an item type with its amount from NeedCount, and NeedCurrency reads
 * the name of a need that is no item.
 */
#include "game/local_event/dialogue/LocalEventDialogueQuestData.h"

#include "engine/base/Enum.h"
#include "game/board/design/DataItem.h"
#include "game/local_event/LocalEventDialogueQuestDesign.h"

namespace orvale::LocalEventDialogueQuestData {

std::vector<ItemCount> GetNeedItem(const LocalEventDialogueQuestDesign* row) {
    std::vector<ItemCount> needs;
    if (!row) return needs;
    for (size_t i = 0; i < row->NeedItem.size(); ++i) {
        const ItemType type =
            row->GetItemType(static_cast<int>(i), [&] { return DataItem::GetItemType(row->NeedItem[i]); });
        // Leaving a need out moves the later ones up, so a place in the result is no index into
        // NeedItem: for a currency followed by an item, the item comes out at 0 while its amount
        // is read at 1.
        if (type != ItemType::None) needs.emplace_back(type, NeedCount(*row, i));
    }
    return needs;
}

int NeedCount(const LocalEventDialogueQuestDesign& row, size_t index) {
    return index < row.NeedItemCount.size() ? row.NeedItemCount[index] : 0;
}

std::optional<Currencies> NeedCurrency(std::string_view name) {
    const auto currency = EnumFromName<Currencies>(name);
    // A name that parses to None counts as unknown, so a returned value is a real currency.
    if (!currency || *currency == Currencies::None) return std::nullopt;
    return currency;
}

}  // namespace orvale::LocalEventDialogueQuestData
