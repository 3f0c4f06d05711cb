/*
 * Runs the marker over an event entrance from setup until it returns to the pool. Init stores the
 * callbacks and times the event's end; when that timer fires or the end time changes, the event
 * record is asked again and the star or the red dot is shown. Taps ask the same record where to
 * lead. Leaving takes two steps: StartDespawn drops timers and callbacks and triggers the hide,
 * then OnDespawn, reached from the animation event or from OnDisable, hands the object back.
 */
#include "game/local_event/board/EventEntranceArrow.h"

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/scene/Input.h"
#include "game/app/GameSoundController.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/QuestArrowController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/UIPoolsManager.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/lobby/ButtonMoveToMissionGame.h"

#include <algorithm>

namespace orvale {

ORVALE_COMPONENT(EventEntranceArrow)

void EventEntranceArrow::Construct(UserData& userData, IMergeBoardController& boards) {
    _eventDataLocal = userData.EventDataLocal;
    _boardManager = &boards;
}

void EventEntranceArrow::Bind(Refs& refs) {
    refs("sign", _animator);
    refs("objStar", _star);
    refs("objRedDot", _redDot);
}

void EventEntranceArrow::Awake() {
    _animator->OnEvent("OnDespawn").Subscribe(this, [this] { OnDespawn(); });
}

void EventEntranceArrow::Init(std::string key, std::function<bool()> interactable, std::function<void()> onTap) {
    _key = std::move(key);
    // Until StartDespawn sets this, OnDespawn ignores the animation event and OnDisable schedules
    // nothing.
    _needToDespawn = false;
    interactableFunc = std::move(interactable);
    onClicked = [this, onTap] {
        OnTapped();
        if (onTap) onTap();
    };
    _animator->Play("Idle");
    StartTimer(_eventDataLocal->EndTime.Value() - AppUtils::GetGameTime());
    // A later end, from a bought prolongation, moves the switch to the red dot.
    _eventDataLocal->EndTime.Changes().Subscribe(_disposable,
                                                 [this](DateTime end) { StartTimer(end - AppUtils::GetGameTime()); });
}

void EventEntranceArrow::OnTapped() {
    GameSoundController::PlayClick();
    // Decided from the record at tap time, not from the dot on show. With the event over and no
    // reward to get, neither branch runs.
    if (_eventDataLocal->IsProgress()) {
        ButtonMoveToMissionGame::OnClicked(LocalEventController::GetBoardIdent(_eventDataLocal->EventKey.Value()));
    } else if (_eventDataLocal->CheckGetReward() && LocalEventController::Instance) {
        LocalEventController::Instance->ShowEventEndPopup();
    }
}

void EventEntranceArrow::StartTimer(TimeSpan fromTime) {
    // Drops the pending timer, so that at most one runs however often the end time changes.
    _timer.Clear();
    // A prolonged run is in progress again.
    SetRedDot(!_eventDataLocal->IsProgress());
    // An end already past gives a negative span: five minutes late is -300 seconds, which becomes
    // 0.
    Clock::Timer(std::max(0.0, fromTime.TotalSeconds())).Subscribe(_timer, [this] {
        SetRedDot(!_eventDataLocal->IsProgress());
    });
}

void EventEntranceArrow::StartOpened() {
    _animator->SetTrigger("Show");
    _redDot->SetActive(false);
    SetRedDot(!_eventDataLocal->IsProgress());
}

void EventEntranceArrow::SetRedDot(bool onOff) {
    // Star and dot are switched as opposites, which lets IsRedDot read the state from the dot
    // alone.
    _redDot->SetActive(onOff);
    _star->SetActive(!onOff);
}

bool EventEntranceArrow::CheckCantClick() const { return (interactableFunc && !interactableFunc()) || !onClick; }

bool EventEntranceArrow::CheckCantClickFunc() const {
    const bool changingObject = UIViewController::CheckView(ViewDB::ChangeObject);
    return (interactableFunc && !interactableFunc()) || Input::IsPointerOverUI() ||
           !UIViewController::Instance->IsEmpty() || changingObject;
}

bool EventEntranceArrow::IsRedDot() const { return _redDot->ActiveSelf(); }

void EventEntranceArrow::StartDespawn() {
    // Comes before the hide, so that no timer or end-time change can alter the marker while it
    // plays.
    Init_OnDespawn();
    _needToDespawn = true;
    _animator->SetTrigger("Hide");
}

void EventEntranceArrow::Init_OnDespawn() {
    _timer.Clear();
    _disposable.Clear();
    interactableFunc = nullptr;
    onClicked = nullptr;
}

/// A hide cut short by the city going dark would never reach its end.
void EventEntranceArrow::OnDisable() {
    if (_needToDespawn) Clock::AfterFrames(this, 1, [this] { OnDespawn(); });
}

void EventEntranceArrow::OnDespawn() {
    // The animation event and the delayed call from OnDisable can both arrive; taking the flag
    // lets the first through and stops the second.
    if (!std::exchange(_needToDespawn, false)) return;
    SceneGame::Instance->gamePools->Despawn(this);
    SceneGame::Instance->questMarkManager->RemoveEventEntranceArrow(_key);
}

}  // namespace orvale
