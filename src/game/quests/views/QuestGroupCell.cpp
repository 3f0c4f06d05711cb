/*
 * Draws the quest list's cells: a group of quests from one area that folds to a single row, or a
 * locked quest that waits for a level. GetCellSize works out a cell's height from the group alone,
 * while SetData fills the cell for that group and passes sorted quests to the row views. Cells and
 * rows are refilled with other data, so each SetData has to overwrite what the previous one left.
 * Clicks go back to the parent controller, which holds the fold and bookmark state, or on to
 * VisitQuest.
 */
#include "game/quests/views/QuestGroupCell.h"

#include "engine/base/Format.h"
#include "engine/core/Tween.h"
#include "engine/scene/Templates.h"
#include "game/data/UserData.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/lobby_event/pass/views/LobbyEventMultipleViews.h"
#include "game/local_event/quests/EventQuestViews.h"
#include "game/local_event/quests/OpenEventViews.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestLocal.h"
#include "game/quests/views/QuestPopup.h"
#include "game/quests/views/QuestVisit.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/views/GuideHandClick.h"

namespace orvale {
namespace {

using ReactiveAssistant::OnClickSoundAsObservable;

constexpr float TweenDuration = 0.5f;
constexpr float ExpandRotate = -180;

// A bookmarked group counts as open whatever IsExpanded says. GetCellSize, SetItems and the
// tween's end value all rely on this one test, so that height, rows and arrow agree.
bool ShowsAllRows(const QuestGroup& group) { return group.IsExpanded || group.IsBookmarked; }

/// VIP limits first, the soonest to end leading; then from the lowest rank up.
void SortForDisplay(std::vector<QuestProgressPtr>& rows) {
    const QuestLocal& record = *UserData::Instance->Quest;
    const auto place = [&](const QuestProgressPtr& row) {
        // Tuples compare from left to right and false sorts before true, hence the negation: a
        // limited row gives false and leads. The end time decides next, and SortOrder only between
        // rows equal in both.
        return std::tuple(!record.ContainLimtVip(row->Id), record.GetLimtVipTime(row->Id), row->SortOrder());
    };
    // Stable, so rows that tie in all three keep their order each time the group is bound again.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return place(a) < place(b); });
}

}  // namespace

ORVALE_COMPONENT(QuestGroupItemCellItemView)
ORVALE_COMPONENT(QuestGroupScrollerCellItemView)

void QuestGroupItemCellItemView::Bind(Refs& refs) {
    refs("title", _title);
    refs("dec", _dec);
    refs("listItem", _listItem);
    refs("buttonView", _buttonView);
    refs("buttonFind", _buttonFind);
    refs.Optional("targetEventCellViews", _targetEventCellViews);
}

void QuestGroupItemCellItemView::Awake() {
    // One handler serves both buttons, since SetData leaves just one of them active. It reads
    // _data at the click, so it follows the row to its latest quest.
    Merge(OnClickSoundAsObservable(_buttonView), OnClickSoundAsObservable(_buttonFind)).Subscribe(this, [this] {
        VisitQuest(_data);
    });
}

void QuestGroupItemCellItemView::SetData(QuestProgressPtr data) {
    _data = std::move(data);
    GetNode()->SetName(Format("quest{0}", _data->Id));
    _buttonView->SetActive(_data->IsComplete());
    _buttonFind->SetActive(!_data->IsComplete());
    _title->SetQuest(*_data);
    _dec->SetQuest(*_data);
    if (const auto* quest = _data->As<QuestProgressItem>())
        QuestScrollerRowCellItemItemInfoView::ShowAll(_listItem, *quest);
    // Custom quests have a design table of their own, so their ids are not looked up in QuestData.
    const QuestDesign* row = _data->As<ICustomQuestProgress>() ? nullptr : QuestData::GetData(_data->Id);
    const bool opensEvent = row && row->Type == "EventOpen" && row->LocalEvent;
    for (const auto& mark : _targetEventCellViews) mark->CheckTargetEvent(opensEvent ? row->LocalEvent.Key : "");
    if (const auto badges = GetComponentInChildren<CanEarnEventPointsObjView>(true))
        badges->SetText(_data->As<QuestProgressItem>() ? QuestController::GetQuestEventPoints(_data->Id) : 0);
    if (_data->IsComplete() && !GuideController::Instance->IsFinish(TutorialStep::QuestClear200002)) {
        // A frame later, or the list's own opening would send the hand away. The row may show another quest by then.
        Clock::AfterFrames(this, 1, [this] {
            if (_buttonView->ActiveInHierarchy()) GuideHandClick::Spawn(_buttonView, {.Offset = {60, -20}});
        });
    }
}

float QuestGroupScrollerCellItemView::GetCellSize(const QuestGroup& group) {
    if (group.IsLocked()) return LockedSize;
    // Three quests take 157 + 3 * 272 + 36 = 1009 when expanded, 157 + 272 + 36 = 465 when folded,
    // and 973 when bookmarked, where no arrow is allowed for.
    const int rows = ShowsAllRows(group) ? group.Count() : 1;
    return TitleSize + CellItemSize * static_cast<float>(rows) + (group.IsBookmarked ? 0 : ArrowSize);
}

void QuestGroupScrollerCellItemView::Bind(Refs& refs) {
    refs("rowPrefab", _rowPrefab);
    refs("content", _content);
    refs("expandMark", _expandMark);
    refs("buttonExpand", _buttonExpand);
    refs("buttonBookmark", _buttonBookmark);
    refs("buttonLocked", _buttonLocked);
    refs("areaIcon", _icon);
    refs("progress", _progress);
    refs("areaName", _areaName);
    refs("textLevel", _textLevel);
    refs.Optional("eventLevel", _eventLevel);
}

void QuestGroupScrollerCellItemView::Awake() {
    OnClickSoundAsObservable(_buttonExpand, TweenDuration).Subscribe(this, [this] { _parent->ToggleFold(_data); });
    OnClickSoundAsObservable(_buttonLocked).Subscribe(this, [this] { VisitQuest(_data->dataList.front()); });
    OnClickSoundAsObservable(_buttonBookmark).Subscribe(this, [this] { _parent->SetBookmarkGroup(_data); });
}

void QuestGroupScrollerCellItemView::SetData(QuestGroupPtr data, QuestScrollerViewController& parent) {
    // A tween still running for the previous group would go on writing its rotation and alpha over
    // the new state.
    _tweens.Clear();
    _data = std::move(data);
    _parent = &parent;
    // Sorts the group's own list in place, before SetItems takes rows from its front: a folded
    // group thus shows the most pressing quest.
    SortForDisplay(_data->dataList);

    const auto* level = _data->First().As<QuestProgressLevel>();
    GetNode()->SetName((level ? "locked" : "group") + _data->AreaKey);
    GetNode()->Set("locked", level != nullptr);
    GetNode()->Set("reached", level && level->IsComplete());
    GetNode()->Set("bookmarked", _data->IsBookmarked);
    GetNode()->Set("questCount", _data->Count());
    _icon->SetIcon(_data->First());
    _progress->SetProgress(_data->First());
    ShowAreaName();
    // A level quest has no rows to unfold, so both returns skip the steps below. Without the
    // optional event view, an event's level falls back to the plain number.
    if (level && !level->TargetEvent.empty() && _eventLevel) return _eventLevel->SetData(*level);
    if (level) return _textLevel->SetText(level->LevelGoal);

    SetItems();
    const float expansion = ShowsAllRows(*_data) ? 1 : 0;
    if (!parent.TakeJustToggled(*_data)) return SetExpandTweenValue(expansion);
    // On expanding, the value starts at 0 and runs to 1; on folding, from 1 to 0. By then SetItems
    // has already switched off the rows past the first, so a fold shows only the arrow turning.
    SetExpandTweenValue(1 - expansion);
    Tween::Value(_tweens, 1 - expansion, expansion, TweenDuration, [this](float value) { SetExpandTweenValue(value); });
}

void QuestGroupScrollerCellItemView::ShowAreaName() {
    const bool isCustom = _data->First().As<ICustomQuestProgress>();
    _areaName->SetTerm("QuestTitle_" + (isCustom ? QuestData::CustomQuestTitle(_data->AreaKey) : _data->AreaKey));
}

void QuestGroupScrollerCellItemView::SetItems() {
    // The pool grows but never shrinks: after three rows, a folded group hides two, and a later
    // group of five creates only two more.
    const size_t shown = ShowsAllRows(*_data) ? _data->dataList.size() : 1;
    while (_listItem.size() < shown) _listItem.push_back(Instantiate<QuestGroupItemCellItemView>(_rowPrefab, _content));
    for (size_t i = 0; i < _listItem.size(); ++i) {
        _listItem[i]->SetActive(i < shown);
        if (i < shown) _listItem[i]->SetData(_data->dataList[i]);
    }
}

void QuestGroupScrollerCellItemView::SetExpandTweenValue(float value) {
    _expandMark->SetRotation(ExpandRotate * value);
    // Starts at 1 because the first row stays visible when folded. Must run after SetItems, so
    // that newly created rows get their alpha too.
    for (size_t i = 1; i < _listItem.size(); ++i) _listItem[i]->GetNode()->SetAlpha(value);
}

}  // namespace orvale
