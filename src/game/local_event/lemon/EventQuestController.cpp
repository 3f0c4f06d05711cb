/*
 * Runs the quests of the lemon grove's board: which are open, whether the board holds what they
 * need, and what completing one pays and opens next. Init binds the controller to the event's
 * quest record and builds the change signal, so it must run with LemonTree before quests are
 * opened, completed or observed. Opened and Completed are lists in the user's event data; a
 * finished quest moves from the first to the second, and its row names its followers. Items
 * appearing on or leaving the board feed the same signal as changes to those lists, and the
 * observable queries are all derived from it.
 */
#include "game/local_event/lemon/EventQuestController.h"

#include "engine/base/Design.h"
#include "engine/core/MessageBus.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/board/BoardMessages.h"
#include "game/board/design/DataItem.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/economy/FundController.h"
#include "game/inventory/ItemCollectionController.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/local_event/lemon/EventQuestData.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/QuestPassRateController.h"

#include <algorithm>

namespace orvale {
namespace {

using Status = QuestPassRateController::Status;

constexpr char FirstQuestKey[] = "LemonTree_QuestId";

/// The item types that the order names, in its order.
std::vector<ItemType> NeededTypes(const IDesignEventQuest& row) {
    // Names without an item design are skipped, so the result may be shorter than NeedItem and
    // must not be matched by index with NeedItemCount: if the second of three names is unknown,
    // the third type sits at index 1 while its count sits at 2.
    std::vector<ItemType> types;
    for (const std::string& name : row.NeedItem())
        if (const ItemDesign* item = DataItem::FindByName(name)) types.push_back(item->ItemType());
    return types;
}

}  // namespace

EventQuestController::EventQuestController(UserData& userData, IMergeBoardController& boards,
                                           ItemCollectionController& collection, LocalEventController& localEvent,
                                           FundController& fund, QuestPassRateController& passRate)
    : BaseOnBoardQuestController(userData, boards),
      _collection(collection),
      _localEvent(localEvent),
      _fund(fund),
      _passRate(passRate) {
    Instance = this;
}

void EventQuestController::Dispose() {
    // Clears the shared pointer only if it still points here, so disposing an old controller does
    // not remove a newer one.
    if (Instance.Get() == this) Instance = nullptr;
}

std::vector<int> EventQuestController::FirstQuestIds() {
    const Game_BaseDesign* row = GameBaseData::GetData(FirstQuestKey);
    // A missing row is an error in the design data and throws, since without it there is no quest
    // to begin with.
    if (!row) throw DesignError(Format("Game_BaseDesign lacks the row {0}", FirstQuestKey));
    return {row->Var_1};
}

void EventQuestController::Init(MergeBoardIdent ident) {
    if (ident != MergeBoardIdent::LemonTree) {
        // Any other board unbinds the record. QuestOpened, IsClear and IsQuestItem allow for the
        // null; opening and completing quests do not.
        _quest = nullptr;
        _ident = MergeBoardIdent::None;
        return;
    }
    _ident = MergeBoardIdent::LemonTree;
    _quest = _userData.EventDataLocal->Quest;
    // Several changes in one frame, such as a quest's items all leaving the board, are batched
    // into one signal, and Share lets the subscribers use a single upstream subscription.
    _check = AnyOf(_quest->Opened.ObserveCountChanged(true), _quest->Completed.ObserveCountChanged(true),
                   MessageBus::Receive<ItemSpawn>(), MessageBus::Receive<ItemRemove>())
                 .Where([this] { return _ident == MergeBoardIdent::LemonTree; })
                 .BatchFrame()
                 .Share();
    CheckDefault();
    CheckOpen();
}

const ReactiveList<int>* EventQuestController::QuestOpened() const { return _quest ? &_quest->Opened : nullptr; }

void EventQuestController::CheckDefault() {
    for (const int id : FirstQuestIds())
        if (!_quest->IsOpenOrComplete(id)) OpenQuest(id);
}

// Opens followers that completed quests name but that are in neither list: if quest 1 is complete
// and names 2 and 3, and 2 is already open, only 3 is opened.
void EventQuestController::CheckOpen() {
    // Walks a copy, so the loop stays valid even if the list changes while quests are being
    // opened.
    for (const int id : std::vector(_quest->Completed.Items())) {
        const IDesignEventQuest* row = EventQuestData::GetData(_ident, id);
        if (!row) continue;
        for (const int next : row->CompleteOpenQuest())
            if (!_quest->IsOpenOrComplete(next)) OpenQuest(next);
    }
}

void EventQuestController::OpenQuest(int id) {
    const IDesignEventQuest* row = EventQuestData::GetData(_ident, id);
    // An id already open or complete is left alone, so callers may pass the same follower more
    // than once.
    if (_quest->IsOpenOrComplete(id)) return;
    _quest->Opened.Add(id);
    _passRate.SetStatus(_ident, id, Status::Start);
    // An id without a row is still opened and marked as started; it just has no items to add to
    // the collection.
    if (!row) return;
    for (const ItemType type : NeededTypes(*row)) _collection.AddCollectionQuest(type);
}

// A quest without a row is never complete, while one whose row needs nothing always is.
bool EventQuestController::IsQuestComplete(int id) const {
    const IDesignEventQuest* row = EventQuestData::GetData(_ident, id);
    if (!row) return false;
    // Each need is held against the board's whole count of its type.
    for (size_t i = 0; i < row->NeedItem().size(); ++i) {
        const ItemDesign* item = DataItem::FindByName(row->NeedItem()[i]);
        if (!item) continue;
        // A name without a matching count needs 0 and so always passes: two names with the single
        // count 2 test only the first.
        const int need = i < row->NeedItemCount().size() ? row->NeedItemCount()[i] : 0;
        if (GetItemCount(item->ItemType()) < need) return false;
    }
    return true;
}

bool EventQuestController::IsClear(int id) const { return _quest && _quest->Completed.Contains(id); }

// Does not test the needs itself, so IsQuestComplete has to be asked beforehand. The quest changes
// lists before its reward is paid and its followers open, and the needed items leave the board
// last; those taken are returned to the caller.
std::vector<BaseOnBoardQuestController::TakenItem> EventQuestController::CompleteQuest(int id) {
    if (GameSoundController::Instance) GameSoundController::PlaySfx(SFX::QuestSuccess);
    _quest->Opened.Remove(id);
    if (!_quest->Completed.Contains(id)) _quest->Completed.Add(id);
    GetReward(id);
    if (const IDesignEventQuest* row = EventQuestData::GetData(_ident, id))
        for (const int next : row->CompleteOpenQuest()) OpenQuest(next);
    AnalyticsController::LogEvent_EVENT_TASK(_ident, id);
    _passRate.SetStatus(_ident, id, Status::Clear);
    return RemoveBoardItem(EventQuestData::GetNeedItem(_ident, id));
}

void EventQuestController::GetReward(int id) {
    const IDesignEventQuest* row = EventQuestData::GetData(_ident, id);
    if (!row) return;
    _localEvent.AddEventXp(row->RewardEventXP());
    _fund.AddEventCoin(row->RewardEventCoin());
}

bool EventQuestController::IsQuestItem(ItemType type) const {
    if (!_quest) return false;
    return std::ranges::any_of(_quest->Opened.Items(), [type](int id) {
        const IDesignEventQuest* row = EventQuestData::GetData(MergeBoardIdent::LemonTree, id);
        return row && std::ranges::count(NeededTypes(*row), type) > 0;
    });
}

Stream<bool> EventQuestController::ObservableIsQuestItem(ItemType type) const {
    // Needs Init to have run, since _check is assigned there. Unlike ObservableHasQuestItem it
    // puts no StartWith in front.
    return _check.Select([this, type] { return IsQuestItem(type); });
}

Stream<bool> EventQuestController::ObservableHasQuestItem(ItemType type, int count) const {
    // StartWith gives a subscriber the current answer at once, before the next change on the
    // board.
    return _check.StartWith().Select([this, type, count] { return GetItemCount(type) >= count; });
}

}  // namespace orvale
