#pragma once

#include "game/board/records/MergeBoardLocal.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ItemType.h"

#include <optional>
#include <string_view>
#include <vector>

namespace orvale {

struct LocalEventDialogueQuestDesign;

/// The needs of the story's requests.
namespace LocalEventDialogueQuestData {

/// The item needs of a row as (type, amount), in the row's order. A need for a currency is the wallet's business, not
/// the board's, and is left out; a null row has none.
std::vector<ItemCount> GetNeedItem(const LocalEventDialogueQuestDesign* row);

/// The amount asked for by need `index`; 0 past the end of the amounts.
int NeedCount(const LocalEventDialogueQuestDesign& row, size_t index);

/// The currency that a need names, for a need that is no item.
std::optional<Currencies> NeedCurrency(std::string_view name);

}  // namespace LocalEventDialogueQuestData
}  // namespace orvale
