/*
 * Looks up lemon grove order rows and turns their item names into typed needs; GetNeedItem goes
 * through GetData, so both throw alike for another board.
 */
#include "game/local_event/lemon/EventQuestData.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "game/board/design/DataItem.h"

#include <stdexcept>

namespace orvale {

const IDesignEventQuest* EventQuestData::GetData(MergeBoardIdent ident, int id) {
    if (ident != MergeBoardIdent::LemonTree)
        throw std::out_of_range(Format("ident: no orders on the board {0}", EnumName(ident)));
    return Design::Find<EventQuestLemonTreeDesign>(std::to_string(id));
}

std::vector<ItemCount> EventQuestData::GetNeedItem(MergeBoardIdent ident, int id) {
    std::vector<ItemCount> needs;
    const IDesignEventQuest* row = GetData(ident, id);
    if (!row) return needs;
    for (size_t i = 0; i < row->NeedItem().size(); ++i) {
        // A currency, or a misspelt name, is nothing that the board could hand in.
        const ItemDesign* item = DataItem::FindByName(row->NeedItem()[i]);
        if (!item) continue;
        // The two lists pair by index and may differ in length: names {A, B} with counts {2} give
        // A 2 and B 0. Skipping an unknown name does not shift the counts after it.
        const int count = i < row->NeedItemCount().size() ? row->NeedItemCount()[i] : 0;
        needs.emplace_back(item->ItemType(), count);
    }
    return needs;
}

}  // namespace orvale
