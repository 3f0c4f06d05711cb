// Where the player stands with the main quests, and what QuestController gives the quest list.

#include "game/analytics/AnalyticsController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/CollectionUtils.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/local_event/QuestLocalEvent.h"
#include "game/quests/CustomQuestController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/season_pass/SeasonPassController.h"

namespace orvale {
namespace {

/// Empty for a row that belongs to no area.
std::string GroupKeyOf(const IQuestProgress& row) {
    // The slot type does not derive from IQuestProgress, so this is a cross-cast that succeeds
    // just for rows that inherit both. It comes first because custom rows are QuestLobbyDatas too
    // and would otherwise be looked up by Id among the main quests.
    if (const auto* slot = row.As<ICustomQuestProgress>()) return QuestData::TryGetAreaKey(slot->AreaKey).value_or("");
    const QuestDesign* data = QuestData::GetData(row.Id);
    return data && row.As<QuestLobbyDatas>() && row.Type != "EventOpen" ? data->AreaGroupKey : "";
}

// Keeps rows without an area apart: their key is empty, and a group with an empty key accepts
// nobody.
bool TakesRows(const QuestGroup& group) { return !group.AreaKey.empty() && !group.IsLocked(); }

std::vector<QuestGroupPtr> GroupByArea(const std::vector<QuestProgressPtr>& rows) {
    std::vector<QuestGroupPtr> groups;
    for (const QuestProgressPtr& row : rows) {
        const std::string key = GroupKeyOf(*row);
        const auto isHome = [&](const QuestGroupPtr& group) { return TakesRows(*group) && group->AreaKey == key; };
        // A level quest looks for no home and so starts its own group, even when its area already
        // has one. TakesRows then keeps later rows of that area out of it. Three rows of one area,
        // item, level, item, thus give two groups: the two item rows together and the level row
        // alone.
        const QuestGroupPtr home = row->As<QuestProgressLevel>() ? nullptr : AppCommonUtils::Find(groups, isHome);
        if (home) home->Add(row);
        else groups.push_back(std::make_shared<QuestGroup>(row, key));
    }
    return groups;
}

}  // namespace

bool QuestController::IsQuestComplete(int id, bool coin2Jewel) const {
    const QuestDesign* data = QuestData::GetData(id);
    if (!data) {
        AppUtils::Error(Format("Quest ID error {0}", id));
        return false;
    }
    // The level is tested apart from the needs, since both must hold for a level quest. coin2Jewel
    // changes just where the needs come from, not this test.
    if (IsLevelQuest(*data) && GetLevelFor(*data) < data->NeedLevel) return false;
    const QuestNeeds needs = coin2Jewel ? QuestData::GetNeedItemWithJewel(id) : QuestNeeds(*data);
    // GetListedQuests filters by the same event test, so a quest kept off the list for it does not
    // count as complete either, even with its needs met.
    return needs.AreMet() && LocalEventController::IsOpenedEventOpenQuest(*data);
}

int QuestController::GetLevelFor(const QuestDesign& data) const {
    // A quest that names an event is measured by the level kept for that event, not by the
    // player's own.
    return data.NeedEvent.empty() ? _user.Level.Value() : _user.EventDataLocal->GetMaxLevel(data.NeedEvent);
}

bool QuestController::IsQuestClear(int id) const { return _quest.Completed.Contains(id); }

const std::vector<int>& QuestController::GetCompletedIds() const { return _quest.Completed.Items(); }

std::vector<const QuestDesign*> QuestController::GetListedQuests() const {
    std::vector<const QuestDesign*> quests;
    // Ids without a design are dropped silently here, and the order of Opened is kept. The result
    // holds pointers to the designs, not copies.
    for (const int id : _quest.Opened)
        if (const QuestDesign* data = QuestData::GetData(id);
            data && LocalEventController::IsOpenedEventOpenQuest(*data))
            quests.push_back(data);
    return quests;
}

bool QuestController::IsQuestItem(ItemType type) const {
    for (const QuestDesign* data : GetListedQuests())
        if (QuestNeeds(*data).Contains(type)) return true;
    // The custom quests are asked last, and count for nothing while their controller does not
    // exist.
    return CustomQuestController::Instance && CustomQuestController::Instance->IsQuestItem(type);
}

const LocalEventDesign* QuestController::IsEventAlreadyProgress(int id) {
    const QuestDesign* data = QuestData::GetData(id);
    // Gives the running event just when this quest would open one. Null therefore means either
    // that the quest opens no event or that none is in progress.
    return data && data->OpensEvent() ? LocalEventController::IsEventProgress() : nullptr;
}

bool QuestController::IsEventCoinQuest(const QuestDesign& quest) {
    return AppCommonUtils::Contains(quest.NeedItem, EnumName(Currencies::EventCoin));
}

OrderedMap<ItemType, int> QuestController::GetQuestNeedList() {
    OrderedMap<ItemType, int> sums;
    // Sums over every opened id, including quests that GetListedQuests leaves out because of their
    // event. Currencies are passed over. Two quests that ask for 2 and 1 of an item give 3.
    for (const int id : UserData::Instance->Quest->Opened)
        for (const QuestItemData& need : QuestData::GetNeedItem(id))
            if (need.IsItem()) sums[need.item] += need.count;
    return sums;
}

int QuestController::GetQuestEventPoints(int id) { return QuestData::GetNeedItem(id).EventPoints(); }

Stream<bool> QuestController::ObservableQuestComplete(int id) const {
    return _check.Select([this, id] { return IsQuestComplete(id); });
}

Stream<bool> QuestController::ObservableQuestClear(int id) const { return _quest.ObserveComplete(id); }

Stream<> QuestController::ObservableQuestOpenComplete() const { return _quest.ObserveCounts().BatchFrame(); }

Stream<bool> QuestController::ObservableQuestClearOr(int id1, int id2) const {
    return ObservableQuestClear(id1).Select([this, id2](bool clear) { return clear || IsQuestClear(id2); });
}

std::shared_ptr<QuestProgressItem> QuestController::GetQuestProgressItem(const QuestDesign& data) const {
    const auto row = std::make_shared<QuestProgressItem>();
    row->Id = data.Id;
    row->Type = data.Type;
    row->Items = QuestNeeds(data).Progress();
    return row;
}

std::shared_ptr<QuestProgressLevel> QuestController::GetQuestProgressLevel(const QuestDesign& data) const {
    const auto row = std::make_shared<QuestProgressLevel>();
    row->Id = data.Id;
    row->Type = data.Type;
    row->LevelGoal = data.NeedLevel;
    // Uses the same level as IsQuestComplete, so the row and that test judge the level alike.
    row->LevelCur = GetLevelFor(data);
    row->TargetEvent = data.NeedEvent;
    return row;
}

QuestProgressPtr QuestController::GetLocalEventRow() const {
    const EventDataLocal& run = *_user.EventDataLocal;
    const QuestDesign* opener = QuestData::GetData(run.ProgressQuestID.Value());
    // The event row hangs on the quest recorded in the run; with no such quest, or one without a
    // local event, there is no row.
    if (!opener || !opener->LocalEvent) return nullptr;
    if (run.IsProgress()) return std::make_shared<QuestOpenedLocalEvent>(*opener->LocalEvent, opener->Id);
    // Reached just when the event is no longer in progress, so the running row and the reward row
    // never appear together.
    if (run.CheckGetReward()) return std::make_shared<QuestRewardLocalEvent>(*opener->LocalEvent, opener->Id);
    return nullptr;
}

std::vector<QuestProgressPtr> QuestController::GetSortProgresses(bool loadEvent) const {
    std::vector<QuestProgressPtr> rows;
    for (const QuestDesign* data : GetListedQuests()) {
        // Items win over a level: a quest that has both gets an item row, and one that has neither
        // gets no row.
        if (!data->NeedItem.empty()) rows.push_back(GetQuestProgressItem(*data));
        else if (IsLevelQuest(*data)) rows.push_back(GetQuestProgressLevel(*data));
    }
    if (const QuestProgressPtr event = loadEvent ? GetLocalEventRow() : nullptr) rows.push_back(event);
    if (const auto customQuests = CustomQuestController::Instance)
        for (const QuestProgressPtr& row : customQuests->GetCurrentQuestProgresses()) rows.push_back(row);
    if (const auto season = SeasonPassController::Instance; season && season->IsEnableSeasonPass().Value())
        rows.push_back(std::make_shared<SeasonProgressVisible>());
    if (const auto lobby = LobbyEventController::Instance;
        lobby && lobby->CanEarnEventPoint(LobbyEventType::EventPass, std::string("Spring_0")))
        rows.push_back(std::make_shared<LobbyEventPassProgressVisible>("Spring_0"));
    if (const auto periodical = PeriodicalEventController::Instance; periodical && periodical->IsPassEnabled().Value())
        rows.push_back(std::make_shared<PeriodicalEventProgressVisible>());
    // The season and periodical passes share the top rank and Id 0, so the stable sort leaves them
    // in the order they were pushed, season first. The lobby pass ranks one lower and lands
    // beneath both.
    SortByRank(rows);
    return rows;
}

std::vector<QuestGroupPtr> QuestController::GetQuestGroupDatas() {
    std::vector<QuestGroupPtr> groups = GroupByArea(GetSortProgresses(true));

    if (!_foldedQuestGroupKeys) {
        // The list must exist before the loop: SetQuestGroupFold goes through GetQuestGroupFold,
        // which calls this method while the list is missing and would recurse without end. On this
        // first call each group with an area starts folded.
        _foldedQuestGroupKeys.emplace();
        for (const QuestGroupPtr& group : groups)
            if (!group->AreaKey.empty()) SetQuestGroupFold(group->AreaKey, true);
    }
    for (const QuestGroupPtr& group : groups) {
        // Level quests and rows without an area keep both flags false here, so a level group does
        // not take the bookmark from its area's key.
        if (!TakesRows(*group)) continue;
        group->IsBookmarked = group->AreaKey == _quest.BookmarkKey;
        group->IsExpanded = !AppCommonUtils::Contains(*_foldedQuestGroupKeys, group->AreaKey);
    }
    // When no group carries the saved bookmark, the first one with an area takes it and the choice
    // is stored. Groups still follow the ranks of their rows here, so that is the one whose
    // leading row ranks highest.
    if (!AppCommonUtils::Find(groups, [](const auto& group) { return group->IsBookmarked; })) {
        if (const auto first =
                AppCommonUtils::Find(groups, [](const auto& group) { return !group->AreaKey.empty(); })) {
            first->IsBookmarked = true;
            SetBookmarkGroup(first->AreaKey);
            AppEventQuestListAction(ListAction::Favorite, *first);
        }
    }
    // Has to follow the bookmark, which lifts a group to 80: above a VIP-limited quest at 50 or a
    // ready story quest at 24, but still under the passes.
    SortByRank(groups);
    return groups;
}

void QuestController::SetBookmarkGroup(std::string areaKey) { _quest.BookmarkKey = std::move(areaKey); }

std::vector<std::string>& QuestController::GetQuestGroupFold() {
    // Builds the groups just to fill the fold list. That can also choose and store a bookmark, so
    // a mere read of the folds may change saved state.
    if (!_foldedQuestGroupKeys) GetQuestGroupDatas();
    return *_foldedQuestGroupKeys;
}

void QuestController::SetQuestGroupFold(const std::string& areaKey, bool fold) {
    if (fold) AppCommonUtils::TryAdd(GetQuestGroupFold(), areaKey);
    else std::erase(GetQuestGroupFold(), areaKey);
}

void QuestController::AppEventQuestListAction(ListAction action, const QuestGroup& group) {
    // Indexed by the value of the action, so the names must stay in the order of ListAction.
    constexpr const char* Names[] = {"FAVORITE", "FOLD", "UNFOLD"};
    std::vector<int> ids;
    for (const QuestProgressPtr& row : group.dataList) ids.push_back(row->Id);
    AnalyticsController::LogEvent_QUEST_LIST_ACTION(Names[static_cast<int>(action)], group.AreaKey, ids);
}

QuestController::AreaProgress QuestController::GetAreaCompleteProgress(const std::string& areaKey) const {
    AreaProgress progress;
    for (const QuestDesign& data : Design::All<QuestDesign>()) {
        // Quests that open an event count on neither side. An area of five quests, one of them an
        // event opener, with three others cleared gives 3 of 4.
        if (data.OpensEvent() || data.AreaGroupKey != areaKey) continue;
        ++progress.total;
        progress.cleared += IsQuestClear(data.Id);
    }
    return progress;
}

bool QuestController::IsAreaCompleted(const std::string& areaKey) const {
    const auto [total, cleared] = GetAreaCompleteProgress(areaKey);
    // Without the first test, a key that matches no quest would count as completed, since 0 equals
    // 0.
    return total > 0 && cleared == total;
}

}  // namespace orvale
