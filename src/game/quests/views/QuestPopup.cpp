/*
 * Fills the quest popup with one cell for each group of quests. Each opening builds the list from
 * the top, and while the popup is shown a change in the count of opened or completed quests builds
 * it again in place. The groups are held in _datas, and the callbacks given to the recycling list
 * read that vector by index when they are called, so a change to its order or length has to be
 * followed by a reload. The predicates at the top sort groups into kinds, on which prefab and
 * height must agree.
 */
#include "game/quests/views/QuestPopup.h"

#include "game/ads/views/HarboPanel.h"
#include "game/data/UserData.h"
#include "game/local_event/quests/EventQuestViews.h"
#include "game/local_event/quests/OpenEventViews.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/views/QuestGroupCell.h"
#include "game/season/periodical/views/PeriodicalQuestCell.h"

namespace orvale {
namespace {

constexpr float CellGap = 16;

/// The season pass has a cell of its own, which leads to its board.
bool IsSeason(const QuestGroup& group) { return group.First().As<SeasonProgressVisible>() != nullptr; }

/// So has the weekly garden pass, which leads to the flower garden.
bool IsPeriodical(const QuestGroup& group) { return group.First().As<PeriodicalEventProgressVisible>() != nullptr; }

/// So has a lobby event's pass, which opens the pass.
bool IsLobbyEventPass(const QuestGroup& group) { return group.First().As<LobbyEventPassProgressVisible>() != nullptr; }
/// The local events have cells of their own: the held one, and the quests that open one.
bool IsOpenedEvent(const QuestGroup& group) { return group.First().Type == "OpenedEvent"; }
bool IsEventQuest(const QuestGroup& group) { return group.First().Type == "EventOpen"; }
// The season pass is not counted here, so FitToGroups has to test for it separately.
bool HasOwnCell(const QuestGroup& group) {
    return IsPeriodical(group) || IsLobbyEventPass(group) || IsOpenedEvent(group) || IsEventQuest(group);
}

/// The activities stand above the quests, in the order they came.
void ActivitiesFirst(std::vector<QuestGroupPtr>& groups) {
    // Stable, so that both halves keep their order: quest A, activity X, quest B, activity Y
    // become X, Y, A, B. A plain partition could undo the order that SortByRank has made.
    std::ranges::stable_partition(groups, [](const QuestGroupPtr& group) { return group->IsActivity(); });
}

}  // namespace

ORVALE_COMPONENT(QuestScrollerViewController)
ORVALE_COMPONENT(QuestPopup)

void QuestPopup::Bind(Refs& refs) {
    refs("controller", _controller);
    // May stay null, which is why OnStartShow tests it before use.
    refs.Optional("harbo", _harbo);
}

// Borrowed from the user data, not owned. OnStartShow checks it for null before it subscribes.
void QuestPopup::Construct(UserData& userData) { _quests = userData.Quest.get(); }

void QuestPopup::OnStartShow() {
    BasePopup::OnStartShow();
    if (_harbo) _harbo->Reload();
    _controller->Reload();
    // Drops what an earlier show may have left subscribed, so that one change does not reload the
    // list twice.
    _watching.Clear();
    if (!_quests) return;
    // A quest that ends or opens while the list is up leaves the player where they were in it.
    AnyOf(_quests->Opened.ObserveCountChanged(), _quests->Completed.ObserveCountChanged())
        .BatchFrame()
        .Subscribe(_watching, [this] { _controller->Reload(true); });
}

void QuestPopup::OnStartHide() {
    // From here on a quest that opens or ends no longer rebuilds the list, even while the popup is
    // still on its way out.
    _watching.Clear();
    BasePopup::OnStartHide();
}

void QuestScrollerViewController::Bind(Refs& refs) {
    _scroller = GetComponent<RecycleList>();
    refs("groupPrefab", _groupPrefab);
    refs("seasonPrefab", _seasonPrefab);
    refs("seasonCellHeight", _seasonCellHeight);
    refs("periodicalPrefab", _periodicalPrefab);
    refs("periodicalCellHeight", _periodicalCellHeight);
    refs("lobbyEventPassPrefab", _lobbyEventPassPrefab);
    refs("lobbyEventPassCellHeight", _lobbyEventPassCellHeight);
    refs("emptyState", _emptyState);
    refs("eventQuestPrefab", _eventQuestPrefab);
    refs("eventQuestCellHeight", _eventQuestCellHeight);
    refs("openEventPrefab", _openEventPrefab);
    refs("openEventCellHeight", _openEventCellHeight);
}

void QuestScrollerViewController::Reload(bool keepPosition) {
    _datas = _questManager->GetQuestGroupDatas();
    // Activities without a cell of their own are left out.
    std::erase_if(_datas, [](const QuestGroupPtr& group) { return group->IsActivity() && !HasOwnCell(*group); });
    ActivitiesFirst(_datas);
    // Judged after the removal above, so a list of nothing but left-out activities counts as empty
    // too.
    _emptyState->SetActive(_datas.empty());

    _scroller->SetSource({
        .count = [this] { return static_cast<int>(_datas.size()); },
        .prefab =
            [this](int index) {
                // These tests have to match those in CellSize. A kind known here but not there
                // would get its own prefab at the height of an ordinary group.
                if (IsPeriodical(*_datas[index])) return _periodicalPrefab;
                if (IsLobbyEventPass(*_datas[index])) return _lobbyEventPassPrefab;
                if (IsOpenedEvent(*_datas[index])) return _openEventPrefab;
                if (IsEventQuest(*_datas[index])) return _eventQuestPrefab;
                return IsSeason(*_datas[index]) ? _seasonPrefab : _groupPrefab;
            },
        .size = [this](int index) { return CellSize(*_datas[index]); },
        .bind =
            [this](Node& cell, int index) {
                // The components on the cell decide how it is filled, so the kind is not tested
                // again. A prefab with none of these four views receives no data here.
                if (const auto group = cell.GetComponent<QuestGroupScrollerCellItemView>())
                    group->SetData(_datas[index], *this);
                // This cell and the two below show a single entry, the front one, so their groups
                // must not be empty.
                if (const auto pass = cell.GetComponent<PeriodicalEventScrollerCellItemView>())
                    pass->SetData(_datas[index]->dataList.front());
                if (const auto event = cell.GetComponent<OpenEventScrollerCellItemView>())
                    event->SetData(_datas[index]->dataList.front());
                if (const auto quest = cell.GetComponent<EventQuestScrollerCellItemView>())
                    quest->SetData(_datas[index]->dataList.front());
            },
    });
    FitToGroups();
    keepPosition ? _scroller->ReloadKeepingPosition() : _scroller->Reload();
}

float QuestScrollerViewController::CellSize(const QuestGroup& group) const {
    if (IsPeriodical(group)) return _periodicalCellHeight;
    if (IsLobbyEventPass(group)) return _lobbyEventPassCellHeight;
    if (IsOpenedEvent(group)) return _openEventCellHeight;
    if (IsEventQuest(group)) return _eventQuestCellHeight;
    return IsSeason(group) ? _seasonCellHeight : QuestGroupScrollerCellItemView::GetCellSize(group);
}

/// The popup is as tall as its groups would be unfolded, so that folding one never moves it under the finger.
void QuestScrollerViewController::FitToGroups() {
    // One gap stands before the first cell and one after each: two cells of 100 make 16 + 116 +
    // 116 = 248.
    float length = CellGap;
    for (const QuestGroupPtr& group : _datas) {
        // These cells have a fixed height and do not fold, so their present size is also their
        // full one.
        if (IsSeason(*group) || HasOwnCell(*group)) {
            length += CellSize(*group) + CellGap;
            continue;
        }
        // Works on a copy, since setting the flags on the group itself would unfold it in the
        // list.
        QuestGroup unfolded = *group;
        unfolded.IsExpanded = true;
        // Cleared so that the length does not depend on the bookmark. SetBookmarkGroup and
        // ToggleFold can then reload the list without measuring it again.
        unfolded.IsBookmarked = false;
        length += QuestGroupScrollerCellItemView::GetCellSize(unfolded) + CellGap;
    }
    GetNode()->Set("listLength", length);
}

void QuestScrollerViewController::SetBookmarkGroup(QuestGroupPtr group) {
    // A second tap on the marked group changes nothing, so the mark can be moved from here but not
    // taken away.
    if (group->IsBookmarked) return;
    _questManager->SetBookmarkGroup(group->AreaKey);
    QuestController::AppEventQuestListAction(QuestController::ListAction::Favorite, *group);
    // Leaves at most one group marked. A group without an area key is not marked, and the others
    // still lose their mark.
    for (const QuestGroupPtr& other : _datas) other->IsBookmarked = other == group && !group->AreaKey.empty();
    SortByRank(_datas);
    // The sort may have put quests above activities, so these are brought to the front once more.
    ActivitiesFirst(_datas);
    _scroller->Reload();
}

void QuestScrollerViewController::ToggleFold(QuestGroupPtr group) {
    using ListAction = QuestController::ListAction;
    group->IsExpanded = !group->IsExpanded;
    // The store takes the folded state, the opposite of IsExpanded: a group that was just opened
    // is saved with false.
    _questManager->SetQuestGroupFold(group->AreaKey, !group->IsExpanded);
    QuestController::AppEventQuestListAction(group->IsExpanded ? ListAction::Unfold : ListAction::Fold, *group);
    // Has to be set before the reload, during which the cells are bound again and can ask
    // TakeJustToggled.
    _justToggled = group;
    _scroller->ReloadKeepingPosition();
}

bool QuestScrollerViewController::TakeJustToggled(const QuestGroup& group) {
    // Compares the object, not the area key. Taking the mark clears it, so a cell that is scrolled
    // away and bound again later does not animate a second time.
    if (_justToggled.get() != &group) return false;
    _justToggled.reset();
    return true;
}

}  // namespace orvale
