// The held local event in the quest list: its name, its time, its progress, and the way to its board or its end.

#include "game/local_event/quests/OpenEventViews.h"

#include "engine/base/Format.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/app/GameSoundController.h"
#include "game/board/MergeBoardController.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/local_event/QuestLocalEvent.h"
#include "game/local_event/dialogue/LocalEventDialogueController.h"
#include "game/quests/QuestStage.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <cmath>
#include <optional>

namespace orvale {
namespace {

// The wait before the end popup when the entrance is already in view.
constexpr double NearbyDelay = 0.4;
// Handed to the city along with the callback when the entrance is out of view.
constexpr float DistantDelay = 1;

/// A view meant for one event; without a key, the lemon grove's are shown.
bool Targets(std::optional<LocalEvent> target, std::string& targetStr, const std::string& key) {
    // The name is worked out once and kept in the caller's string; a string that is already filled
    // is used as it stands.
    if (target && targetStr.empty()) targetStr = EnumName(*target);
    // An empty key matches Lemon alone. Otherwise the names must be equal: a Fortress view shows
    // for "Fortress" and not for "CityMan". A view whose target name is no LocalEvent holds no
    // target and never shows.
    if (key.empty()) return target == LocalEvent::Lemon;
    return target && targetStr == key;
}

void HideQuestList() {
    if (const auto list = UIViewController::CheckView<BasePopup>(ViewDB::Quest); list && list->IsShown()) list->Hide();
}

void OpenEndPopup(Ref<SceneGame> city) {
    // Ends the state that VisitEnded began. Both of its ways to the entrance finish here, so the
    // flag is cleared before the popup is asked for.
    if (city) city->SetShowingQuest(false);
    if (LocalEventController::Instance) LocalEventController::Instance->ShowEventEndPopup();
}

/// From the list to the ended event's entrance in town, where its end popup opens.
Task<> VisitEnded(Ref<SceneGame> city, std::string areaKey, int objIndex) {
    // The flag stays set across all the waits below, so each way out has to clear it: the refused
    // download does so itself, the others through OpenEndPopup. The parameters are taken by value
    // because they must outlive the caller's while this coroutine is suspended.
    city->SetShowingQuest(true);
    ScreenController::Instance->Transition(ScreenState::Lobby);
    // The area and the entrance are looked up only once the lobby is the current screen.
    co_await ScreenController::Instance->WaitUntilScreen(ScreenState::Lobby);
    if (!QuestStage::TryLoadArea(areaKey)) {
        co_await DelayFrames(2);
        bool declined = false;
        // The refusal is written into a local that lives in the coroutine's frame, which stays
        // alive while the wait below is suspended. Accepting needs no action here, since the area
        // itself is checked afterwards.
        QuestStage::OfferDownload(areaKey, [] {}, [&declined] { declined = true; });
        co_await WaitWhile([] { return UIViewController::CheckView(ViewDB::DownloadAssets); });
        // Closing the popup does not prove that the area arrived, so its presence is checked as
        // well as the refusal. Without the area the visit ends and the flag is cleared.
        if (declined || !QuestStage::HasArea(areaKey)) {
            city->SetShowingQuest(false);
            co_return;
        }
    }
    const Ref<Node> place = city->mapManager->GetPlaceable(areaKey, objIndex);
    // With the entrance already on screen, a short fixed wait is enough. Otherwise, or when no
    // such place is found, the popup waits for the city's callback.
    if (place && city->cameraManager->IsVisible(place)) {
        city->CheckAndLoadSceneGame(areaKey, objIndex);
        co_await Delay(NearbyDelay);
        OpenEndPopup(city);
    } else {
        city->CheckAndLoadSceneGameWithCallback(areaKey, objIndex, DistantDelay, [city] { OpenEndPopup(city); });
    }
}

}  // namespace

void TargetEventCellItemView::Bind(Refs& refs) {
    refs("targetEvent", _targetEventName);
    refs.Optional("silderBG", _silderBG);
    refs.Optional("silderBar", _silderBar);
    refs.Optional("barText", _barText);
    refs.Optional("silderList", _silderList);
    refs.Optional("colorList", _colorList);
}

// Shows or hides the view for the key and dresses its progress bar. The bar, its text and the
// lists are optional, so a plain decoration only has its visibility changed.
void TargetEventCellItemView::CheckTargetEvent(const std::string& eventKey) {
    const auto target = EnumFromName<LocalEvent>(_targetEventName);
    const bool shown = Targets(target, targetEventStr, eventKey);
    GetNode()->SetActive(shown);
    const bool hasBar = _silderBG && _silderBar;
    // The list is read by position, background first and bar second, so fewer than two entries
    // leave the template's sprites in place.
    if (shown && hasBar && _silderList.size() >= 2) {
        _silderBG->SetSprite(_silderList[0]);
        _silderBar->SetSprite(_silderList[1]);
    }
    if (shown && _barText && !_colorList.empty()) _barText->SetOutlineColor(_colorList[0]);
    // The scales below go by the key passed in, not by this view's own target. An empty key
    // matches no branch, so a lemon view shown that way keeps the scale it had.
    if (!hasBar) return;
    // Each event's bar art is drawn at its own density.
    if (eventKey == "Lemon" || eventKey == "Fortress") {
        _silderBG->GetNode()->Set("borderScale", 2.0);
        _silderBar->GetNode()->Set("borderScale", 1.0);
    } else if (eventKey == "CityMan") {
        _silderBG->GetNode()->Set("borderScale", 1.5);
        _silderBar->GetNode()->Set("borderScale", 2.0);
    }
}

void OpenEventScrollerRowCellItemView::Bind(Refs& refs) {
    refs("textNames", _textNames);
    refs("textDesc", _textDesc);
}

void OpenEventScrollerRowCellItemView::SetData(const QuestLocalEvent& data) {
    for (const Ref<Label>& name : _textNames) name->SetTerm(data.NameKey);
    _textDesc->SetTerm(data.DescKey);
}

void OpenEventScrollerCellItemTimerView::Bind(Refs& refs) {
    refs("targetEvent", _targetEventName);
    refs("goEnabled", _enabled);
    refs("goDisabled", _disabled);
    refs("textRemainTime", _textRemainTime);
}

void OpenEventScrollerCellItemTimerView::Set(const std::string& eventKey, LocalEventController& localEvent,
                                             std::shared_ptr<EventDataLocal> eventDataLocal) {
    _localEventManager = &localEvent;
    _eventDataLocal = std::move(eventDataLocal);
    // Drops the subscription of an earlier Set; without this, a refilled cell would count twice
    // and might go on following the old event.
    _counting.Clear();
    const auto target = EnumFromName<LocalEvent>(_targetEventName);
    // A timer meant for another event shows its disabled side and returns before subscribing, so
    // it never ticks.
    if (!Targets(target, targetEventStr, eventKey)) {
        _enabled->SetActive(false);
        _disabled->SetActive(true);
        return;
    }
    // The interval moves the countdown on, and the event's own changes refresh it between ticks.
    Merge(TimeUtil::IntervalRemainTime(), localEvent.ObservableCheckEvent())
        .Where([this] {
            // Ticks are dropped while no event is held. Once the event is no longer in progress
            // they still pass as long as the label is visible, so the display can reach its ended
            // state.
            return !_eventDataLocal->EventKey.Value().empty() &&
                   (_eventDataLocal->IsProgress() || _textRemainTime->GetNode()->ActiveInHierarchy());
        })
        .Subscribe(_counting, [this] { SetRemainTime(_localEventManager->GetLeftTime()); });
}

// Stops the ticks of a hidden cell. Nothing here starts them again, so counting resumes with the
// next Set.
void OpenEventScrollerCellItemTimerView::OnDisable() { _counting.Clear(); }

void OpenEventScrollerCellItemTimerView::SetRemainTime(TimeSpan span) {
    const int minutes = static_cast<int>(std::floor(span.TotalMinutes()));
    const int seconds = static_cast<int>(std::floor(span.TotalSeconds()));
    // Under a minute the seconds are rounded down and raised by one, so 42.3 seconds left reads as
    // 43 and the count does not show 0 before the end. From a minute up, only whole minutes are
    // passed on: 150 seconds gives 2.
    _textRemainTime->SetText(minutes < 1 ? AppUtils::GetDuration_Sec(static_cast<float>(seconds + 1))
                                         : AppUtils::GetTwoDuration_Min(static_cast<float>(minutes)));
    // True from one full second upwards: 1.5 seconds left counts as running, while 0.4 already
    // counts as over.
    const bool running = seconds + 1 > 1;
    // The nodes are touched only when their state has to change, as this runs on every tick.
    if (_enabled->ActiveSelf() != running) _enabled->SetActive(running);
    if (_disabled->ActiveSelf() == running) _disabled->SetActive(!running);
}

// Has to run before SetData and OnClickShow, which use these pointers without checking them.
void OpenEventScrollerCellItemView::Construct(ScreenController& screens, LocalEventController& localEvent,
                                              UserData& userData) {
    _screenManager = &screens;
    _localEventManager = &localEvent;
    _eventDataLocal = userData.EventDataLocal;
}

void OpenEventScrollerCellItemView::Bind(Refs& refs) {
    refs("eventOpen", _eventOpen);
    refs("targetEventCellViews", _targetEventCellViews);
    refs("timers", _timers);
    refs("buttonShow", _buttonShow);
    refs("buttonComplete", _buttonComplete);
    refs("textShow", _textShow);
    refs("sliderExp", _sliderExp);
    refs("textExp", _textExp);
    refs("textLevel", _textLevel);
}

void OpenEventScrollerCellItemView::OnEnable() {
    // OnEnable can run many times, but the subscription is tied to the component and outlasts a
    // disable. The flag keeps it to one; otherwise a single click would be handled several times.
    if (std::exchange(_subscribed, true)) return;
    Merge(ReactiveAssistant::OnClickSoundAsObservable(_buttonShow),
          ReactiveAssistant::OnClickSoundAsObservable(_buttonComplete))
        .Subscribe(this, [this] { OnClickShow(); });
}

// Fills the cell from a held local event. Any other data, or null, only resets the decorations to
// the lemon grove's and leaves the texts, timers and buttons alone.
void OpenEventScrollerCellItemView::SetData(QuestProgressPtr data) {
    _data = std::move(data);
    const auto* entry = _data ? _data->As<QuestLocalEvent>() : nullptr;
    if (!entry) {
        for (const auto& view : _targetEventCellViews) view->CheckTargetEvent("");
    } else {
        GetNode()->SetName("openEvent" + entry->EventKey);
        _eventOpen->SetData(*entry);
        for (const auto& view : _targetEventCellViews) view->CheckTargetEvent(entry->EventKey);
        for (const auto& timer : _timers) timer->Set(entry->EventKey, *_localEventManager, _eventDataLocal);
        ShowProgress(entry->EventKey);
        // Running or over decides which button is seen. Both lead to OnClickShow, which asks for
        // the state again, so an event that ends while the list is open is still handled as ended.
        const bool running = _eventDataLocal->IsProgress();
        _buttonShow->SetActive(running);
        _buttonComplete->SetActive(!running);
    }
    if (_data && _data->As<QuestOpenedLocalEvent>()) _textShow->SetTerm("Text_Play");
    else if (_data && _data->As<QuestRewardLocalEvent>()) _textShow->SetTerm("Tooltip_Receive");
}

// The lemon grove shows level and experience, the two story events show how far their dialogue has
// come, and any other key leaves the bar as it is.
void OpenEventScrollerCellItemView::ShowProgress(const std::string& eventKey) {
    if (eventKey == "Lemon") {
        _textLevel->SetText(_localEventManager->Level().Value());
        _textExp->SetText(Format("{0}/{1}", _localEventManager->Exp().Value(), _localEventManager->NextExp().Value()));
        _sliderExp->SetValue(_localEventManager->LevelUpPercent().Value());
        return;
    }
    if (eventKey != "CityMan" && eventKey != "Fortress") return;
    // Before the chain is loaded, a story reads as not begun.
    const auto& chain = LocalEventDialogueController::Instance;
    // Zero stands for a chain that is not there yet, and the check below keeps it from becoming a
    // divisor.
    const int maxDialogueId = chain ? chain->MaxDialogueID().Value() : 0;
    const float ratio =
        maxDialogueId >= 1 ? static_cast<float>(_eventDataLocal->DialogueQuestID.Value()) / maxDialogueId : 0.0f;
    // The percentage is cut off, not rounded: dialogue 1 of 8 gives a ratio of 0.125 and reads "12
    // %", while the slider gets the exact ratio.
    _textExp->SetText(Format("{0} %", static_cast<int>(ratio * 100)));
    _sliderExp->SetValue(ratio);
}

void OpenEventScrollerCellItemView::OnClickShow() {
    // The list closes first, even if the cell turns out to have no event to go to.
    HideQuestList();
    const auto* entry = _data ? _data->As<QuestLocalEvent>() : nullptr;
    if (!entry) return;
    if (_eventDataLocal->IsProgress()) {
        const MergeBoardIdent board = LocalEventController::GetBoardIdent(entry->EventKey);
        // The board is captured by value, so the callback does not depend on this cell or its
        // entry when the transition runs it.
        _screenManager->Transition(ScreenState::MissionGame, [board] { MergeBoardController::Instance->Init(board); });
        return;
    }
    // An ended event can be visited only while its key is still held and the city exists;
    // otherwise the click has done no more than close the list.
    if (_eventDataLocal->EventKey.Value().empty() || !SceneGame::Instance) return;
    // Not awaited: the visit goes on by itself with its own copies of the area key and index, so
    // the cell may be refilled meanwhile.
    VisitEnded(SceneGame::Instance, entry->AreaKey, entry->ObjIndex);
}

ORVALE_COMPONENT(TargetEventCellItemView)
ORVALE_COMPONENT(OpenEventScrollerRowCellItemView)
ORVALE_COMPONENT(OpenEventScrollerCellItemTimerView)
ORVALE_COMPONENT(OpenEventScrollerCellItemView)

}  // namespace orvale
