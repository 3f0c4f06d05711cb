/*
 * Holds the open story request and answers whether its needs are met, both as direct checks and as
 * streams. OpenQuest replaces the request, and one shared signal merges that change with item
 * spawns and removals from the message bus. The streams count again whenever the signal fires, so
 * no result is kept between checks. Item counts refer to the board bound by Init.
 */
#include "game/local_event/dialogue/EventCityBoardQuestController.h"

#include "engine/base/Format.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "game/board/BoardMessages.h"
#include "game/board/design/DataItem.h"
#include "game/data/UserData.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/local_event/LocalEventDialogueQuestDesign.h"
#include "game/local_event/dialogue/LocalEventDialogueQuestData.h"
#include "game/quests/QuestPassRateController.h"
#include "game/shop/ShopCurrency.h"

#include <algorithm>

namespace orvale {

EventCityBoardQuestController::EventCityBoardQuestController(UserData& userData, IMergeBoardController& boards,
                                                             ItemCollectionController& collection,
                                                             QuestPassRateController& passRate)
    : BaseOnBoardQuestController(userData, boards),
      _itemCollectionManager(collection),
      _questPassRateManager(passRate) {
    Instance = this;
    // Batching turns several messages of one frame into one check: a merge that removes two items
    // and spawns one signals once, not three times.
    _observableCheckQuest = AnyOf(_quest.Changes(), MessageBus::Receive<ItemSpawn>(), MessageBus::Receive<ItemRemove>())
                                .BatchFrame()
                                .Share();
}

void EventCityBoardQuestController::Dispose() {
    // If a newer controller has already taken the slot, disposing of this one leaves it in place.
    if (Instance.Get() == this) Instance = nullptr;
}

void EventCityBoardQuestController::Init(MergeBoardIdent ident) {
    _ident = ident == MergeBoardIdent::CityMan || ident == MergeBoardIdent::Fortress ? ident : MergeBoardIdent::None;
}

void EventCityBoardQuestController::OpenQuest(const Row* row) {
    // Assigned before the null check, so that passing null takes the old request off the board.
    _quest = row;
    if (!row) return;
    _questPassRateManager.SetStatus(_ident, row->Index, QuestPassRateController::Status::Start);
    for (const auto& [type, count] : LocalEventDialogueQuestData::GetNeedItem(row))
        _itemCollectionManager.AddCollectionQuest(type);
}

Stream<bool> EventCityBoardQuestController::ObservableHasQuestItem(ItemType type, int count) const {
    // StartWith gives a new subscriber the present answer instead of leaving it to wait for the
    // next change.
    return _observableCheckQuest.StartWith().Select([this, type, count] { return GetItemCount(type) >= count; });
}

Stream<bool> EventCityBoardQuestController::ObservableHasAllQuestItem(const Row* row) const {
    // Without a row the answer is a fixed false that follows neither board nor wallet.
    if (!row) return Stream<bool>::Return(false);
    // A request may also ask for coins or diamonds: the ready look follows the wallet too.
    const UserData& user = _userData;
    return AnyOf(_observableCheckQuest, user.Gold.Changes(), user.Jewel.Changes(), user.Energy.Changes(),
                 user.EventCoin.Changes())
        .StartWith()
        .Select([this, row] { return HasAllNeeds(*row); });
}

bool EventCityBoardQuestController::HasAllNeeds(const Row& row) const {
    // Stops at the first need that falls short: with 2 of 2 items but 40 of 50 gold, the second
    // need returns false. A row without needs passes.
    for (size_t i = 0; i < row.NeedItem.size(); ++i) {
        const int need = LocalEventDialogueQuestData::NeedCount(row, i);
        const ItemType type =
            row.GetItemType(static_cast<int>(i), [&] { return DataItem::GetItemType(row.NeedItem[i]); });
        if (type != ItemType::None) {
            if (GetItemCount(type) < need) return false;
        } else if (const auto currency = LocalEventDialogueQuestData::NeedCurrency(row.NeedItem[i])) {
            if (ShopCurrency::GetCurrentCurrency(*currency) < need) return false;
        } else {
            Log::Error(Format("{0}: the need {1} is neither an item nor a currency", row.Key, row.NeedItem[i]));
            return false;
        }
    }
    return true;
}

Stream<bool> EventCityBoardQuestController::ObservableIsQuestItem(ItemType type) const {
    // No StartWith here: the first value comes with the next change, and IsQuestItem gives the
    // present one.
    return _observableCheckQuest.Select([this, type] { return IsQuestItem(type); });
}

bool EventCityBoardQuestController::IsQuestItem(ItemType type) const {
    const auto needs = LocalEventDialogueQuestData::GetNeedItem(_quest.Value());
    return std::ranges::any_of(needs, [type](const ItemCount& need) { return need.first == type; });
}

}  // namespace orvale
