/*
 * Keeps a quest board's slots filled and answers what its open slots ask for. Entering the board
 * starts a refill pass, which draws a quest for each slot that needs one, writes it to the
 * player's record and then announces it. The queries read that same record afresh at each call,
 * and one merged change signal drives their observable forms. Two thin subclasses bind this to the
 * farm and the flower board and register themselves for lookup by kind.
 */
#include "game/farm_garden/quest_board/BoardQuestController.h"

#include "engine/core/MessageBus.h"
#include "game/board/BoardMessages.h"
#include "game/board/MergeBoardController.h"
#include "game/data/ItemDataUtils.h"
#include "game/data/UserData.h"
#include "game/farm_garden/FarmBoardQuestLocal.h"
#include "game/farm_garden/quest_board/BoardTaskDataUtils.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "game/foundation/AppUtils.h"
#include "game/quests/QuestPassRateController.h"
#include "game/ui/ScreenController.h"

namespace orvale {

BoardQuestController::BoardQuestController(const QuestBoardKind& kind, UserData& userData,
                                           QuestPassRateController& passRate, IMergeBoardController& boardManager,
                                           ScreenController& screenManager)
    : _kind(kind), _board(kind.Record(userData)), _passRate(passRate) {
    // Item messages belong here as well as the board's own updates: gaining or losing an item can
    // change how many orders can be filled while the slots stay the same.
    _changed = AnyOf(kind.Updates(), MessageBus::Receive<ItemSpawn>(), MessageBus::Receive<ItemRemove>()).Share();
    // Entering the board, or changing to it, refills what has come due.
    AnyOf(screenManager.ScreenState(), boardManager.BoardIdent())
        .Where([&screenManager, &boardManager, &kind] {
            // Both conditions are read again at either signal, so the refill runs whichever of
            // screen and board changes last.
            return screenManager.ScreenState().Value() == ScreenState::MissionGame &&
                   boardManager.BoardIdent().Value() == kind.Board;
        })
        .Subscribe(this, [this] { UpdateBoardQuests(); });
}

bool BoardQuestController::IsQuestItem(ItemType type) const {
    for (const auto& slot : _board.Opened) {
        // The null and data tests come first, because the later calls rely on a slot that has a
        // quest.
        if (slot && slot->HasData(_kind) && slot->IsOpen() && slot->NeedItemType(_kind) == type) return true;
    }
    return false;
}

Stream<bool> BoardQuestController::ObservableIsQuestItem(ItemType type) const {
    return _changed.Select([this, type] { return IsQuestItem(type); });
}

int BoardQuestController::GetAvailableQuestCount() const {
    int count = 0;
    for (const auto& slot : _board.Opened) {
        // Adds 1 or 0 per slot. Slots are judged one by one, and the loop sets no items aside for
        // an earlier slot.
        count += slot && slot->HasData(_kind) && slot->IsOpen() && slot->CanComplete(_kind);
    }
    return count;
}

Stream<int> BoardQuestController::ObservableAvailableQuestCount() const {
    return _changed.Select([this] { return GetAvailableQuestCount(); });
}

void BoardQuestController::UpdateBoardQuests() {
    // Read once, so that one pass judges all slots against the same moment.
    const DateTime now = AppUtils::GetGameTime();
    for (int index = 0; index < _board.Opened.Count(); ++index) {
        const auto slot = _board.Opened.Item(index);
        // 0 stands for no earlier quest, so the draw for an empty slot has no item to avoid.
        if (!slot) SetNewQuest(index, 0);
        else if (!slot->HasData(_kind) || slot->IsDue(now)) SetNewQuest(index, slot->QuestID);
    }
}

std::shared_ptr<DataFarmBoard> BoardQuestController::SetNewQuest(int index, int beforeId) {
    const int id = BoardTaskDataUtils(_kind).GetNewQuestID(index, beforeId);
    // The slot is written before the message goes out, because a listener that asks for quest
    // items or the count reads the board itself.
    _board.SetOpenedQuest(index, id);
    auto slot = _board.Opened.Item(index);
    _kind.Publish(FarmBoardUpdate::UpdateType::Open);
    _passRate.SetStatus(_kind.Board, id, QuestPassRateController::Status::Start);
    return slot;
}

void BoardQuestController::OnSetOrderProgress(int count) { _board.SendCount = _board.SendCount.Value() + count; }

FarmBoardQuestController::FarmBoardQuestController(UserData& userData, QuestPassRateController& passRate,
                                                   IMergeBoardController& boardManager, ScreenController& screenManager)
    : BoardQuestController(QuestBoardKind::Farm, userData, passRate, boardManager, screenManager) {
    // Set in the body, after the base constructor has finished its subscriptions. A later instance
    // takes the place of this one.
    Instance = this;
}

FlowerBoardQuestController::FlowerBoardQuestController(UserData& userData, QuestPassRateController& passRate,
                                                       IMergeBoardController& boardManager,
                                                       ScreenController& screenManager)
    : BoardQuestController(QuestBoardKind::Flower, userData, passRate, boardManager, screenManager) {
    Instance = this;
}

BoardQuestController* QuestBoardOf(const QuestBoardKind& kind) {
    // Kinds are told apart by address, so pass the shared object and not a copy; whatever is not
    // Farm is answered with the flower board.
    if (&kind == &QuestBoardKind::Farm) {
        return FarmBoardQuestController::Instance ? FarmBoardQuestController::Instance.Get() : nullptr;
    }
    return FlowerBoardQuestController::Instance ? FlowerBoardQuestController::Instance.Get() : nullptr;
}

FarmQuestData::FarmQuestData(ItemType type, int goal) : Type(type), Goal(goal) { Update(); }

// Capped at the goal: with a goal of 5, holding 8 gives 5 and holding 3 gives 3. The value is a
// snapshot until the next call.
void FarmQuestData::Update() { Cur = std::min(GetItemCount(Type), Goal); }

int FarmQuestData::GetItemCount(ItemType type) { return ItemDataUtils::GetTotalUsableItemCount(type); }

}  // namespace orvale
