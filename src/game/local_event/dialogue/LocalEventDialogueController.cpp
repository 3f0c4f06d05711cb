/*
 * Walks the rows of one event's story and keeps the current row, the next request and the end of
 * the path in step with the event record. LoadChain gathers the rows for the event key and repairs
 * the saved place. A change of the place runs OnPositionChanged, which derives everything again
 * and hands the next request to the board controller. Moving on therefore means computing an index
 * with GetNextIndex and writing it to the record. Recorded selections decide which branch rows
 * belong to the path.
 */
#include "game/local_event/dialogue/LocalEventDialogueController.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/core/Log.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/economy/RewardController.h"
#include "game/economy/RewardsInfoData.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventDialogueQuestDesign.h"
#include "game/local_event/dialogue/EventCityBoardQuestController.h"
#include "game/local_event/dialogue/LocalEventDialogueQuestData.h"
#include "game/shop/ShopCurrency.h"
#include "game/shop/ShopDataUtils.h"

#include <algorithm>

namespace orvale {
namespace {

// The options of a choice share one Index and are told apart by SelectableIndex, counted from 0; a
// negative value marks an ordinary row.
bool IsOption(const LocalEventDialogueQuestDesign& row) { return row.SelectableIndex >= 0; }
bool HasProgressReward(const LocalEventDialogueQuestDesign& row) { return !row.AddRewardItem.empty(); }

/// Places of older saves, from before the story was renumbered.
int Renumbered(int from) {
    // Only multiples of ten move: 5090 becomes 5970 and 5630 becomes 6080, while 5095 stays. The
    // results lie outside both source ranges, so renumbering a place twice does no harm.
    if (from >= 5090 && from <= 5200 && from % 10 == 0) return from + 880;
    if (from >= 5520 && from <= 5630 && from % 10 == 0) return from + 450;
    return from;
}

}  // namespace

LocalEventDialogueController::LocalEventDialogueController(UserData& userData,
                                                           EventCityBoardQuestController& cityBoardQuests,
                                                           Lazy<RewardController> rewards)
    : _eventDataLocal(userData.EventDataLocal), _cityBoardQuestController(cityBoardQuests), _rewards(rewards) {
    Instance = this;
    _eventDataLocal->EventKey.Subscribe(this, [this](const std::string& key) { LoadChain(key); });
    // Only later changes are followed here; LoadChain calls OnPositionChanged itself for the first
    // reading.
    _eventDataLocal->DialogueQuestID.Changes().Subscribe(this, [this] { OnPositionChanged(); });
}

void LocalEventDialogueController::Dispose() {
    if (Instance.Get() == this) Instance = nullptr;
}

int LocalEventDialogueController::Current() const { return _eventDataLocal->DialogueQuestID.Value(); }

bool LocalEventDialogueController::IsOnPath(const Row& row) const {
    // A row with FromSelecting below 1 belongs to the common trunk. Any other row counts only once
    // the selection that leads to its branch is recorded.
    return row.FromSelecting < 1 || _eventDataLocal->ContainsDialogueSelection(row.FromSelecting);
}

void LocalEventDialogueController::LoadChain(const std::string& eventKey) {
    _targetDatas = GetTargetEventDialogueQuests(eventKey);
    const int current = Current();
    // Setting the place to what it holds changes nothing, so the rows are looked at again here in any case.
    if (current == 0) _eventDataLocal->SetDialogueID(GetFirstIndex());
    else if (!_targetDatas.empty()) _eventDataLocal->SetDialogueID(GetNextTargetIndex(current));
    // A first value taken from the last row of all; OnPositionChanged replaces it with the last
    // row on the path when it finds one.
    if (!_targetDatas.empty()) _maxDialogueID = _targetDatas.back()->Index + 1;
    OnPositionChanged();
}

void LocalEventDialogueController::OnPositionChanged() {
    // Passing true searches the rows again; without it the call would return the old cached row.
    _currentData = GetCurrentProgressData(true);
    const Row* next = GetNextQuestData();
    // Written before OpenQuest, so that whoever reacts to the new request already finds its index
    // in the record. 0 stands for no request.
    _eventDataLocal->NextDialogueQuestID = next ? next->Index : 0;
    if (const Row* last = GetMaxIndexData()) _maxDialogueID = last->Index + 1;
    _cityBoardQuestController.OpenQuest(next);
}

LocalEventDialogueController::Rows LocalEventDialogueController::GetTargetEventDialogueQuests(
    const std::string& eventKey) const {
    Rows rows;
    if (eventKey.empty()) return rows;
    for (const Row& row : Design::All<LocalEventDialogueQuestDesign>()) {
        if (row.LocalEventKey != eventKey) continue;
        // A mismatch is only logged and the row stays in the chain; when rewards are paid, an
        // entry without a count is paid as 0.
        if (row.NeedItem.size() != row.NeedItemCount.size() || row.RewardItem.size() != row.RewardItemCount.size() ||
            row.AddRewardItem.size() != row.AddRewardItemCount.size())
            Log::Error(Format("LocalEventDialogueQuestDesign {0}: a list and its counts differ in length", row.Key));
        rows.push_back(&row);
    }
    // The rest of the class relies on ascending order: front and back are the first and last rows,
    // and walks take the first match as the nearest. Stability keeps rows of equal index, such as
    // the options of a choice, in table order.
    std::ranges::stable_sort(rows, {}, &Row::Index);
    return rows;
}

const LocalEventDialogueController::Row* LocalEventDialogueController::GetData(const std::string& eventKey,
                                                                               int index) const {
    const std::string own = Format("{0}_{1}", eventKey, index);
    const std::string first = own + "_0";
    const Row* option = nullptr;
    // For key "a" and index 120 the row "a_120" wins over "a_120_0". The walk goes on after
    // finding the option, because the row of its own may come later.
    for (const Row* row : _targetDatas) {
        if (row->Key == own) return row;
        if (!option && row->Key == first) option = row;
    }
    return option;
}

int LocalEventDialogueController::GetFirstIndex() const {
    return _targetDatas.empty() ? 0 : _targetDatas.front()->Index;
}

const LocalEventDialogueController::Row* LocalEventDialogueController::GetCurrentProgressData(bool init) const {
    if (!init) return _currentData;
    // Where the place is a choice, several rows share the index and the first in table order is
    // taken.
    const auto found = std::ranges::find(_targetDatas, Current(), &Row::Index);
    return found != _targetDatas.end() ? *found : nullptr;
}

const LocalEventDialogueController::Row* LocalEventDialogueController::GetCurrentQuestData() const {
    const int next = _eventDataLocal->NextDialogueQuestID.Value();
    const auto found = std::ranges::find(_targetDatas, next, &Row::Index);
    return found != _targetDatas.end() ? *found : nullptr;
}

const LocalEventDialogueController::Row* LocalEventDialogueController::GetNextQuestData() const {
    const int current = Current();
    for (const Row* row : _targetDatas) {
        // A request at the place itself still counts as next, since the place moves past it only
        // on completion. Options are passed over even when they carry a request.
        if (row->Index < current || !row->IsQuest() || IsOption(*row) || !IsOnPath(*row)) continue;
        if (row->Index > current) {
            // With the place at 100, a request at 130 and an unanswered choice at 120, the result
            // is null. Once the choice is answered this yields no list, and the request is
            // returned.
            const auto before = GetSelectableDatasBeforeSelected(current, row->Index);
            if (before && !before->empty()) return nullptr;
        }
        return row;
    }
    return nullptr;
}

// Makes the same walk as GetNextQuestData and tells its two null results apart: true when a choice
// blocks the way, false when no request is left. A request at the place itself also gives false.
bool LocalEventDialogueController::IsNextSelectable() const {
    const int current = Current();
    for (const Row* row : _targetDatas) {
        if (row->Index < current || !row->IsQuest() || IsOption(*row) || !IsOnPath(*row)) continue;
        if (row->Index <= current) return false;
        const auto before = GetSelectableDatasBeforeSelected(current, row->Index);
        return before && !before->empty();
    }
    return false;
}

LocalEventDialogueController::Rows LocalEventDialogueController::GetNextQuestDatas() const {
    Rows rows;
    // SelectableIndex up to 0 admits ordinary rows and option 0, so a choice whose options are
    // requests is listed once.
    for (const Row* row : _targetDatas)
        if (row->Index > Current() && row->IsQuest() && row->SelectableIndex <= 0 && IsOnPath(*row))
            rows.push_back(row);
    return rows;
}

const LocalEventDialogueController::Row* LocalEventDialogueController::GetMaxIndexData() const {
    const int current = Current();
    const Row* last = nullptr;
    for (const Row* row : _targetDatas) {
        if (row->Index < current) continue;
        // An option counts only at the place itself, so a story that stands on its final choice
        // still has a last row. Rows of a branch join once its selection is recorded, which can
        // move the end further out.
        if ((!IsOption(*row) && IsOnPath(*row)) || (IsOption(*row) && row->Index == current)) last = row;
    }
    return last;
}

LocalEventDialogueController::Rows LocalEventDialogueController::GetProgressDialogueQuests() const {
    const int current = Current();
    Rows rows;
    for (const Row* row : _targetDatas) {
        if (row->Index > current || !IsOnPath(*row)) continue;
        // Of a choice, the options recorded as selected are listed. At the place reached, option 0
        // is listed as well and stands for the choice while it is open.
        if (!IsOption(*row) || _eventDataLocal->ContainsDialogueSelection(row->SelectingIndex) ||
            (row->Index == current && row->SelectableIndex == 0))
            rows.push_back(row);
    }
    return rows;
}

const LocalEventDialogueController::Row* LocalEventDialogueController::GetPreviousData(const Row* row) const {
    if (!row) return nullptr;
    const Rows shown = GetProgressDialogueQuests();
    // Matched by index rather than identity, so an option that is not listed itself still finds
    // the row before its choice.
    const auto first = std::ranges::find(shown, row->Index, &Row::Index);
    if (first == shown.end() || first == shown.begin()) return nullptr;
    return *(first - 1);
}

bool LocalEventDialogueController::IsSameActor(const Row* a, const Row* b) {
    // Rows without an actor never match, not even each other.
    if (!a || !b || a->Actor.empty() || b->Actor.empty() || a->Actor != b->Actor) return false;
    const bool sameName = a->ActorNameKey.empty() == b->ActorNameKey.empty() && a->ActorNameKey == b->ActorNameKey;
    return sameName && a->Type == b->Type;
}

LocalEventDialogueController::Rows LocalEventDialogueController::GetSelectableDatas(int index) const {
    Rows rows;
    for (const Row* row : _targetDatas)
        if (row->Index == index && IsOption(*row)) rows.push_back(row);
    return rows;
}

std::optional<LocalEventDialogueController::Rows> LocalEventDialogueController::GetSelectableDatasBeforeSelected(
    int index) const {
    if (_eventDataLocal->ContainsDialogueSelection(index)) return std::nullopt;
    return GetSelectableDatas(index);
}

// Has three outcomes: an empty list when the range holds no options, a filled list while a choice
// in it is open, and null when all are answered. Callers must test for both null and empty. If
// choices at 110 and 120 are in range and only 110 is answered, the options of both come back.
std::optional<LocalEventDialogueController::Rows> LocalEventDialogueController::GetSelectableDatasBeforeSelected(
    int min, int max) const {
    Rows rows;
    bool open = false;
    for (const Row* row : _targetDatas) {
        if (!IsOption(*row) || row->Index < min || row->Index >= max) continue;
        rows.push_back(row);
        // A choice is answered once one of its options is recorded.
        const Rows options = GetSelectableDatas(row->Index);
        if (std::ranges::none_of(options, [this](const Row* option) {
                return _eventDataLocal->ContainsDialogueSelection(option->SelectingIndex);
            }))
            open = true;
    }
    if (rows.empty() || open) return rows;
    return std::nullopt;
}

const LocalEventDialogueController::Row* LocalEventDialogueController::GetPastNeedItemData(ItemType type) const {
    for (const Row* row : _targetDatas) {
        // Stopping here is right only because the rows are sorted by index.
        if (row->Index >= Current()) break;
        if (row->SelectableIndex > 0 || !IsOnPath(*row)) continue;
        if (std::ranges::any_of(row->NeedItem,
                                [&](const std::string& need) { return DataItem::GetItemType(need) == type; }))
            return row;
    }
    return nullptr;
}

int LocalEventDialogueController::GetPastClearQuests() const {
    return static_cast<int>(std::ranges::count_if(
        _targetDatas, [this](const Row* row) { return row->Index < Current() && row->IsQuest(); }));
}

LocalEventDialogueController::Rows LocalEventDialogueController::GetPreviousAddRewardQuests() const {
    Rows rows;
    for (const Row* row : _targetDatas)
        if (row->Index < Current() && HasProgressReward(*row)) rows.push_back(row);
    return rows;
}

// Gives the zero-based place among the rows that carry a progress reward: with such rows at 100,
// 200 and 300, the row at 300 gives 2. A row that is not among them gives 0, the same as the
// first.
int LocalEventDialogueController::GetAddRewardIndex(const Row& row) const {
    int place = 0;
    for (const Row* other : _targetDatas) {
        if (!HasProgressReward(*other)) continue;
        if (other->Index == row.Index) return place;
        ++place;
    }
    return 0;
}

int LocalEventDialogueController::GetProgressRewardIndex(int from) const {
    // Strictly after `from`: with rewards at 100 and 200, starting from 100 gives 200. Past the
    // last reward, the index of the last row serves as the goal.
    for (const Row* row : _targetDatas)
        if (row->Index > from && HasProgressReward(*row)) return row->Index;
    return _targetDatas.empty() ? 0 : _targetDatas.back()->Index;
}

int LocalEventDialogueController::HeldAmount(const Row& row, size_t index) const {
    const ItemType type =
        row.GetItemType(static_cast<int>(index), [&] { return DataItem::GetItemType(row.NeedItem[index]); });
    if (type != ItemType::None) return _cityBoardQuestController.GetItemCount(type);
    if (const auto currency = LocalEventDialogueQuestData::NeedCurrency(row.NeedItem[index]))
        return ShopCurrency::GetCurrentCurrency(*currency);
    Log::Error(Format("LocalEventDialogueQuestDesign {0}: the need {1} is neither an item nor a currency", row.Key,
                      row.NeedItem[index]));
    // Less than any real count, so IsCompletableQuest refuses the row even if the need's count is
    // 0.
    return -1;
}

bool LocalEventDialogueController::IsCompletableQuest(const Row* row) const {
    if (!row) return false;
    // A row without needs can be completed at once.
    for (size_t i = 0; i < row->NeedItem.size(); ++i)
        if (HeldAmount(*row, i) < LocalEventDialogueQuestData::NeedCount(*row, i)) return false;
    return true;
}

bool LocalEventDialogueController::IsCompletableQuest() const {
    return IsCompletableQuest(GetData(_eventDataLocal->EventKey.Value(), _eventDataLocal->NextDialogueQuestID.Value()));
}

// The maximum is one past the last row: with that row at 300 it is 301, so standing on 300 is not
// yet the end.
bool LocalEventDialogueController::IsReachToMax() const { return Current() >= _maxDialogueID.Value(); }

// An option jumps to the index it selects, and a trunk row goes to the next row in order. A branch
// row stays on its branch while it lasts and then rejoins the trunk: with 210 and 220 on one
// branch and the trunk going on at 300, the steps are 210, 220, 300.
int LocalEventDialogueController::GetNextIndex(const Row& row) const {
    if (row.SelectingIndex > 0) return row.SelectingIndex;
    if (row.FromSelecting < 1) return GetNextIndex(row.Index);
    for (const Row* other : _targetDatas)
        if (other->Index > row.Index && other->FromSelecting == row.FromSelecting) return other->Index;
    for (const Row* other : _targetDatas)
        if (other->Index > row.Index && other->FromSelecting == 0) return other->Index;
    return row.Index + 1;
}

int LocalEventDialogueController::GetNextIndex(int from) const {
    const auto first = std::ranges::find(_targetDatas, from, &Row::Index);
    // After the last row there is nothing to step to, so the place goes one further, from 300 to
    // 301, which is what IsReachToMax waits for.
    if (first == _targetDatas.end() || first + 1 == _targetDatas.end()) return Current() + 1;
    return (*(first + 1))->Index;
}

int LocalEventDialogueController::GetNextIndex() const { return GetNextIndex(Current()); }

int LocalEventDialogueController::GetNextTargetIndex(int from) const {
    // Must come first, since an old number could otherwise be matched against the present rows.
    from = Renumbered(from);
    if (std::ranges::find(_targetDatas, from, &Row::Index) != _targetDatas.end()) return from;
    for (const Row* row : _targetDatas)
        if (row->Index > from && row->SelectableIndex <= 0 && IsOnPath(*row)) return row->Index;
    // With nothing ahead the place is kept, so a finished story stays finished when its rows are
    // loaded again.
    return from;
}

void LocalEventDialogueController::CompleteQuest(const Row& row) {
    // Nothing here checks that the needs are held, so IsCompletableQuest has to be asked
    // beforehand.
    for (size_t i = 0; i < row.NeedItem.size(); ++i) {
        const int amount = LocalEventDialogueQuestData::NeedCount(row, i);
        const ItemType type =
            row.GetItemType(static_cast<int>(i), [&] { return DataItem::GetItemType(row.NeedItem[i]); });
        if (type != ItemType::None) _cityBoardQuestController.RemoveBoardItem({{type, amount}});
        else if (const auto currency = LocalEventDialogueQuestData::NeedCurrency(row.NeedItem[i]))
            ShopCurrency::ConsumeCurrency(*currency, amount, SpentBy::ETC);
    }
    GetQuestReward(row);
    // Not awaited: the rewards are granted before the task first suspends, and the popup follows
    // without holding up the caller.
    GetProgressReward(&row);
    // TODO(analytics): LogEvent_CITYEVENT_PLAYTIME with the event key and row.Key.
}

void LocalEventDialogueController::CompleteQuest() {
    if (!IsCompletableQuest()) return;
    const Row* row = GetData(_eventDataLocal->EventKey.Value(), _eventDataLocal->NextDialogueQuestID.Value());
    // The row cannot be null here, because IsCompletableQuest looked it up with the same key and
    // index and returns false for null.
    CompleteQuest(*row);
    // Comes last because the new place runs OnPositionChanged, which opens the next request in
    // place of this one.
    _eventDataLocal->SetDialogueID(GetNextIndex(*row));
}

void LocalEventDialogueController::GrantReward(const std::string& key, int count, RewardsInfoData* shown) {
    if (const ItemType type = DataItem::GetItemType(key); type != ItemType::None) {
        // Items are granted one per call, so a count of 3 makes three calls, while the list for
        // the popup gets a single entry of 3.
        for (int i = 0; i < count; ++i) _rewards->GetReward(type, false, false, EarnedBy::ETC);
        if (shown) shown->Add(AtlasConfig::GetItemIcon(type), count);
        return;
    }
    // A key that names no item is left to the shop helpers, with the whole count in one call. A
    // null `shown` pays without listing anything.
    ShopDataUtils::TryGetItem(key, count, EarnedBy::ETC, true);
    if (shown) shown->Add(ShopDataUtils::TryGetSprite(key, count), count);
}

void LocalEventDialogueController::GetQuestReward(const Row& row) {
    for (size_t i = 0; i < row.RewardItem.size(); ++i)
        GrantReward(row.RewardItem[i], i < row.RewardItemCount.size() ? row.RewardItemCount[i] : 0, nullptr);
}

Task<> LocalEventDialogueController::GetProgressReward(const Row* row) {
    if (!row || !HasProgressReward(*row)) co_return;
    RewardsInfoData shown;
    for (size_t i = 0; i < row->AddRewardItem.size(); ++i)
        GrantReward(row->AddRewardItem[i], i < row->AddRewardItemCount.size() ? row->AddRewardItemCount[i] : 0, &shown);
    // Everything is paid before this wait, so a popup that never opens costs the player no reward.
    co_await Delay(1);
    if (const Ref<GetRewardPopup> popup = GetRewardPopup::Get()) co_await popup->SetViewDelayed(shown, false);
}

bool LocalEventDialogueController::TryPassToNextIndex() {
    // Kept in a local because SetDialogueID below leads to OnPositionChanged, which replaces
    // _currentData.
    const Row* row = _currentData;
    if (!row || row->IsQuest()) return false;
    GetProgressReward(row);
    _eventDataLocal->SetDialogueID(GetNextIndex(*row));
    return true;
}

int LocalEventDialogueController::GetQuestEventPoints(const Row* row) const {
    if (!row) return 0;
    int points = 0;
    for (size_t i = 0; i < row->NeedItem.size(); ++i) {
        const int amount = LocalEventDialogueQuestData::NeedCount(*row, i);
        if (const ItemDesign* item = DataItem::FindByName(row->NeedItem[i])) {
            // An item worth 5 points asked for 3 times adds 15, and an item without points adds
            // nothing. A need that names no item adds its plain amount, so 50 coins add 50.
            if (item->LobbyEventPoint > 0) points += item->LobbyEventPoint * amount;
        } else {
            points += amount;
        }
    }
    return points;
}

LocalEventDialogueController::CompletionGuard::CompletionGuard(LocalEventDialogueController& chain) : _chain(&chain) {
    // A second guard leaves here with `acquired` false, so its destructor does not end the
    // completion that the first one holds.
    if (chain._isCompleting) return;
    chain._isCompleting = true;
    acquired = true;
}

LocalEventDialogueController::CompletionGuard::~CompletionGuard() {
    // The reference is tested because the controller may be gone by the time the guard is
    // destroyed.
    if (acquired && _chain) _chain->_isCompleting = false;
}

}  // namespace orvale
