// Quests of the main line that concern the local events: those that open one, and those that wait for an event level.

#include "game/local_event/quests/EventQuestViews.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventDesign.h"
#include "game/local_event/quests/OpenEventViews.h"
#include "game/quests/CustomQuestController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/views/QuestRowViews.h"
#include "game/quests/views/QuestVisit.h"
#include "game/tutorial/GuideController.h"
#include "game/tutorial/views/GuideHandClick.h"
#include "game/ui/BasePopup.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"

#include <algorithm>

namespace orvale {
namespace {

// Each view receives the same key and decides for itself whether to show, so one call both lights
// the matching decorations and puts out the rest.
void GiveTargets(const std::vector<Ref<TargetEventCellItemView>>& views, const std::string& key) {
    for (const auto& view : views) view->CheckTargetEvent(key);
}

// Returns the localization key, not the text to display; the popup still passes it through
// LocFormat.
const std::string& EventNameKey(const std::string& key) { return Design::Get<LocalEventDesign>(key).NameKey; }

}  // namespace

void EventQuestScrollerLevelRowCellItemView::SetData(const QuestProgressLevel& quest) {
    _textLevel->SetText(quest.LevelGoal);
}

void EventQuestScrollerCellItemView::Construct(UserData& user) {
    _eventDataLocal = user.EventDataLocal;
    // Bind takes this button as optional, so it must already be bound here, and a template without
    // it simply gets no subscription.
    if (_buttonIsEventAlreadyProgress) {
        ReactiveAssistant::OnClickSoundAsObservable(_buttonIsEventAlreadyProgress).Subscribe(this, [this] {
            OnClickAlreadyProgress();
        });
    }
}

// Fills the cell for a quest and may be called again with another one. The old quest's hand goes
// first, whatever comes next. Null data stops right after that, leaving the labels and buttons as
// they were.
void EventQuestScrollerCellItemView::SetData(QuestProgressPtr data) {
    RemoveHand();
    _data = std::move(data);
    if (!_data) return;
    GetNode()->SetName(Format("eventQuest{0}", _data->Id));
    _goIsComplete->SetActive(_data->IsComplete());
    _dec->SetQuest(*_data);
    if (_icon) _icon->SetIcon(*_data);

    // Everything that depends on the kind of quest is hidden first, so a cell that showed items
    // before cannot keep them beside a level goal. A quest that is neither an item nor a level
    // quest leaves all of these hidden.
    _levelRow->SetActive(false);
    _eventLevel->GetNode()->SetActive(false);
    for (const auto& need : _listItem) need->GetNode()->SetActive(false);
    if (const auto* items = _data->As<QuestProgressItem>()) {
        QuestScrollerRowCellItemItemInfoView::ShowAll(_listItem, *items);
    } else if (const auto* level = _data->As<QuestProgressLevel>()) {
        // A level goal without a target event goes into the cell's plain level row; one with a
        // target event goes into the separate event level view.
        if (level->TargetEvent.empty()) {
            _levelRow->SetActive(true);
            _level->SetText(level->LevelGoal);
        } else {
            _eventLevel->GetNode()->SetActive(true);
            _eventLevel->SetData(*level);
        }
    }

    // Custom quests are not looked up in QuestData, so their row stays null. Only an EventOpen row
    // with a local event passes that event's key, for example "CityMan"; all others pass an empty
    // key, which TargetEventCellItemView takes as the lemon grove.
    const QuestDesign* row = _data->As<ICustomQuestProgress>() ? nullptr : QuestData::GetData(_data->Id);
    GiveTargets(_targetEventCellViews, row && row->Type == "EventOpen" && row->LocalEvent ? row->LocalEvent.Key : "");
    SetText(GetPoint());
    // The hand points at a completed quest only until the guide step QuestClear200002 is finished.
    if (_data->IsComplete() && !GuideController::Instance->IsFinish(TutorialStep::QuestClear200002)) PlaceHand();
    if (_buttonIsEventAlreadyProgress) {
        // A non-null result names a local event already in progress. The cell then swaps its usual
        // button for the one that explains this; without that optional button, the usual one is
        // left alone.
        const bool waits = QuestController::IsEventAlreadyProgress(_data->Id) != nullptr;
        _buttonShow->SetActive(!waits);
        _buttonIsEventAlreadyProgress->SetActive(waits);
    }
}

// Zero means that there is nothing to advertise: no quest, no lobby controller, or no current
// lobby event that earns points from Main_Task. Custom and main line quests keep their points in
// different controllers, hence the choice by type.
int EventQuestScrollerCellItemView::GetPoint() const {
    LobbyEventController* lobby = LobbyEventController::Instance.Get();
    if (!_data || !lobby || lobby->GetCurrentEvents(EventPointEarnedCategory::Main_Task).empty()) return 0;
    return _data->As<ICustomQuestProgress>() ? CustomQuestController::GetQuestEventPoints(_data->Id)
                                             : QuestController::GetQuestEventPoints(_data->Id);
}

void EventQuestScrollerCellItemView::SetText(int point) {
    _points->SetText(Format("+{0}", point));
    // The label's parent is switched rather than the label, so whatever surrounds the number goes
    // with it. 15 shows "+15", while 0 writes "+0" but hides it.
    _points->GetNode()->Parent()->SetActive(point > 0);
}

void EventQuestScrollerCellItemView::Bind(Refs& refs) {
    refs("listItem", _listItem);
    refs("level", _level);
    refs("levelRow", _levelRow);
    refs.Optional("icon", _icon);
    refs("eventLevel", _eventLevel);
    refs("dec", _dec);
    refs("buttonShow", _buttonShow);
    refs.Optional("buttonIsEventAlreadyProgress", _buttonIsEventAlreadyProgress);
    refs("goIsComplete", _goIsComplete);
    refs("targetEventCellViews", _targetEventCellViews);
    refs("points", _points);
}

void EventQuestScrollerCellItemView::Start() {
    ReactiveAssistant::OnClickSoundAsObservable(_buttonShow).Subscribe(this, [this] { OnClickShow(); });
}

void EventQuestScrollerCellItemView::OnClickAlreadyProgress() {
    if (!_data || _data->As<ICustomQuestProgress>()) return;
    // Asked again at the click, since the answer may have changed since SetData chose the button.
    // If no event is in the way any more, the toast is skipped and the click acts like the usual
    // button.
    if (const LocalEventDesign* running = QuestController::IsEventAlreadyProgress(_data->Id)) {
        const char* term =
            _eventDataLocal->CheckGetReward() ? "UIEvent_AlreadyProgressGetReward" : "UIEvent_AlreadyProgress";
        // The inner LocFormat turns the event's name into text before the outer one places it in
        // the message.
        BubbleupNoticeView::Toast(AppUtils::LocFormat(term, AppUtils::LocFormat(running->NameKey)));
    }
    OnClickShow();
}

void EventQuestScrollerCellItemView::OnClickShow() {
    // Only these two kinds lead anywhere; for other quests the click does nothing.
    if (_data && (_data->As<QuestLobbyDatas>() || _data->As<ICustomQuestProgress>())) VisitQuest(_data);
}

std::string EventQuestScrollerCellItemView::HandId() const {
    // The cell's own address makes the id differ between living cells, so a cell that is disabled
    // or refilled sends away its own hand and not one placed by another cell.
    return Format("eventQuestCell{0}", reinterpret_cast<uintptr_t>(this));
}

void EventQuestScrollerCellItemView::PlaceHand() {
    // A frame later, or the list's own opening would send the hand away.
    Clock::AfterFrames(this, 1, [this] {
        // Checked when the frame has passed, not when the hand is asked for: SetData places the
        // hand before it swaps the buttons, so by now the show button may be hidden and should get
        // none.
        if (_buttonShow->ActiveInHierarchy()) GuideHandClick::Spawn(_buttonShow, {.Id = HandId()});
    });
}

void EventQuestScrollerCellItemView::RemoveHand() { GuideHandClick::Despawn(HandId()); }

/// A quest that waits for a level of a local event: it can be completed once the event has reached it.
class EventQuestInfoLevelPopup final : public BasePopup {
public:
    void Construct(QuestController& quests) { _quests = &quests; }

    // Reads the quest from the arguments, but falls back on the last level quest shown when they
    // hold none or one of another kind. With no quest at all it logs an error and returns before
    // the base Show, so the popup is not opened.
    void Show(bool instantAction, const ViewArgs& args) override {
        const auto quest = ArgAt<QuestProgressPtr>(args).value_or(nullptr);
        if (const auto* level = quest ? quest->As<QuestProgressLevel>() : nullptr) {
            // The pointer is stored together with the raw level view of the same quest, which is
            // only usable while the quest is held.
            _questPtr = quest;
            _quest = level;
        }
        if (!_quest) return AppUtils::Error("The event level popup was opened without a level quest");
        _textLevel->SetText(_quest->LevelGoal);
        const std::string name = AppUtils::LocFormat(EventNameKey(_quest->TargetEvent));
        _textTitle->SetText(AppUtils::LocFormat("EventQuestTitle_Unlocksat", name, _quest->LevelGoal));
        _textDescription->SetText(AppUtils::LocFormat("EventQuestDesc_CollectXP", name, _quest->LevelGoal));
        // Exactly one of the two buttons is active, following the quest's state at the time of
        // opening; it is not refreshed while the popup stays open.
        _buttonComplete->SetActive(_quest->IsComplete());
        _buttonComplete->SetInteractable(_quest->IsComplete());
        _buttonNotComplete->SetActive(!_quest->IsComplete());
        // The base is shown once the texts and buttons are set, and gets empty arguments because
        // the quest has been taken out of them.
        BasePopup::Show(instantAction, {});

        const QuestDesign* row = QuestData::GetData(_quest->Id);
        if (!row) return;
        // The first match wins: the event the row opens, then the event it needs, then a need for
        // EventCoin, which selects the lemon grove through the empty key. A row with none of these
        // leaves the decorations as they were.
        if (row->LocalEvent) GiveTargets(_targetEventCellViews, row->LocalEvent.Key);
        else if (!row->NeedEvent.empty()) GiveTargets(_targetEventCellViews, row->NeedEvent);
        else if (std::ranges::count(row->NeedItem, "EventCoin") > 0) GiveTargets(_targetEventCellViews, "");
    }

private:
    void Bind(Refs& refs) override {
        refs("textTitle", _textTitle);
        refs("textDescription", _textDescription);
        refs("textLevel", _textLevel);
        refs("buttonComplete", _buttonComplete);
        refs("buttonNotComplete", _buttonNotComplete);
        refs("targetEventCellViews", _targetEventCellViews);
    }
    void Start() override {
        ReactiveAssistant::OnClickSoundAsObservable(_buttonComplete).Subscribe(this, [this] { OnClickComplete(); });
    }

    void OnClickComplete() {
        // Completion is checked again here, so the click does not rely on the button's state
        // alone.
        if (!_quest || !_quest->IsComplete()) return;
        // Copied before CompleteQuest, because the id is needed afterwards for the event points.
        const int id = _quest->Id;
        // The sound and the lobby points depend on success, so a refused completion earns nothing.
        // The views are hidden in either case.
        if (_quests->CompleteQuest(id)) {
            GameSoundController::PlaySfx(SFX::xu_shiming_wanquande);
            if (LobbyEventController::Instance) {
                LobbyEventController::Instance->AddCurrentEventPoint(QuestController::GetQuestEventPoints(id), id,
                                                                     _buttonComplete->GetNode()->Position(),
                                                                     EventPointEarnedCategory::Main_Task);
            }
        }
        UIViewController::Instance->HideAll();
    }

    QuestController* _quests = nullptr;
    QuestProgressPtr _questPtr;
    // Points into the quest held by _questPtr, so the two must be replaced together.
    const QuestProgressLevel* _quest = nullptr;
    Ref<Label> _textTitle, _textDescription, _textLevel;
    Ref<Button> _buttonComplete, _buttonNotComplete;
    std::vector<Ref<TargetEventCellItemView>> _targetEventCellViews;
};

ORVALE_COMPONENT(EventQuestScrollerLevelRowCellItemView)
ORVALE_COMPONENT(EventQuestScrollerCellItemView)
ORVALE_COMPONENT(EventQuestInfoLevelPopup)

}  // namespace orvale
