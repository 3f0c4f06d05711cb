/*
 * Counts and removes items on the board that _ident names, and works out what an order of that
 * board is worth in event points. Counting reads the board from the user data, while removal needs
 * the open board to carry the same ident.
 */
#include "game/quests/BaseOnBoardQuestController.h"

#include <map>

#include "engine/core/MessageBus.h"
#include "engine/scene/Node.h"
#include "game/board/BoardMessages.h"
#include "game/board/BoardView.h"
#include "game/board/IItemContent.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"
#include "game/local_event/lemon/EventQuestData.h"
#include "game/quests/QuestNeeds.h"

namespace orvale {

int BaseOnBoardQuestController::GetItemCount(ItemType type) const {
    return MergeBoardLocalExtensions::GetNormalItemCount(_userData.FindBoard(_ident), type);
}

std::vector<BaseOnBoardQuestController::TakenItem> BaseOnBoardQuestController::RemoveBoardItem(
    const std::vector<ItemCount>& removeItems) {
    const Ref<MergeBoardContent> board = _boardManager.Board();
    if (!board || board->BoardIdent() != _ident) return {};

    // The views go with their items, so their places are noted first.
    std::map<ItemLocalPtr, Vec2> places;
    for (const Ref<IItemContent>& item : board->ItemContentManager().ItemContents())
        if (const auto view = item->Facade()) places[item->ItemLocal()] = view->ViewRect()->Position();

    // Filled by the removal with the items it took. These pointers are also the keys of the places
    // noted above, which is how a type and a position come together after the views are gone.
    std::vector<ItemLocalPtr> removed;
    if (MergeBoardLocalExtensions::RemoveBoardNormalItem(board->Data(), removeItems, &removed))
        MessageBus::Publish(ItemRemove{});

    std::vector<TakenItem> taken;
    for (const ItemLocalPtr& item : removed)
        if (places.contains(item)) taken.push_back({item->ItemType, places[item]});
    return taken;
}

namespace {

/// An order's columns under the names that QuestNeeds reads.
struct NeedsRow {
    int Id;
    // Held by reference, so a NeedsRow must not outlive the columns it was built from; it is used
    // within a single expression.
    const std::vector<std::string>& NeedItem;
    const std::vector<int>& NeedItemCount;
};

}  // namespace

int BaseOnBoardQuestController::GetQuestEventPoints(int id) const {
    if (_ident != MergeBoardIdent::LemonTree) return 0;
    const IDesignEventQuest* row = EventQuestData::GetData(_ident, id);
    return row ? QuestNeeds(NeedsRow{row->Id(), row->NeedItem(), row->NeedItemCount()}).EventPoints() : 0;
}

}  // namespace orvale
