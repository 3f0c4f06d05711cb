/*
 * Keeps a button that leads to one merge board in step with the user data: it is active while
 * IsOpened holds for that board, and for an event board it can show the time left. Construct
 * subscribes to whatever can change this, and each signal runs Refresh, which works everything out
 * anew. A click checks the event again before it moves to the board or asks for the event's end
 * popup.
 */
#include "game/ui/lobby/ButtonMoveToMissionGame.h"

#include "engine/ui/Button.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventController.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/ScreenController.h"

namespace orvale {

ORVALE_COMPONENT(ButtonMoveToMissionGame)

namespace {

constexpr int FlowerGardenQuest = 210041;
constexpr int FarmQuest = -200037;

/// Main while no event is held.
MergeBoardIdent BoardOf(const EventDataLocal& event) {
    // The first key that matches wins, so one event board at most is open: while Lemon matches,
    // IsOpened(CityMan) compares LemonTree with CityMan and is false.
    if (event.CheckEventKey(LocalEvent::Lemon)) return MergeBoardIdent::LemonTree;
    if (event.CheckEventKey(LocalEvent::CityMan)) return MergeBoardIdent::CityMan;
    return event.CheckEventKey(LocalEvent::Fortress) ? MergeBoardIdent::Fortress : MergeBoardIdent::Main;
}

}  // namespace

bool ButtonMoveToMissionGame::IsLocalEvent(MergeBoardIdent boardIdent) {
    using enum MergeBoardIdent;
    // An event board must be listed here and in BoardOf. Listed only here, it would be compared
    // with Main and never open.
    return boardIdent == LemonTree || boardIdent == CityMan || boardIdent == Fortress;
}

bool ButtonMoveToMissionGame::IsOpened(MergeBoardIdent boardIdent) {
    const UserData& userData = *UserData::Instance;
    if (IsLocalEvent(boardIdent)) return BoardOf(*userData.EventDataLocal) == boardIdent;
    if (boardIdent == MergeBoardIdent::FlowerGarden) return userData.Quest->Completed.Contains(FlowerGardenQuest);
    if (boardIdent == MergeBoardIdent::Farm) return userData.Quest->Completed.Contains(FarmQuest);
    return boardIdent == MergeBoardIdent::Main;
}

void ButtonMoveToMissionGame::Bind(Refs& refs) {
    refs("boardIdent", _boardIdent);
    refs.Optional("timerLabel", _textRemainTime);
    refs.Optional("timer", _goRemainTime);
    refs.Optional("lastDayTag", _lastDayTag);
}

void ButtonMoveToMissionGame::Construct(UserData& userData) {
    _eventDataLocal = userData.EventDataLocal;
    GetComponent<Button>()->OnClick().Subscribe(this, [this] { OnButtonClicked(); });
    Refresh();
    // Event boards depend on the event's key and times, the others on completed quests alone.
    if (IsLocalEvent(_boardIdent)) FollowLocalEvent();
    else userData.Quest->Completed.ObserveCountChanged().BatchFrame().Subscribe(this, [this] { Refresh(); });
}

void ButtonMoveToMissionGame::FollowLocalEvent() {
    const EventDataLocal& event = *_eventDataLocal;
    // The interval keeps the countdown moving, and shows that an event has ended when none of its
    // fields change.
    AnyOf(event.EventKey, event.OpenTime, event.EndTime, TimeUtil::IntervalRemainTime())
        .BatchFrame()
        .Subscribe(this, [this] { Refresh(); });
}

void ButtonMoveToMissionGame::Refresh() {
    SetActive(IsOpened(_boardIdent));
    // Reads the active state set just above, so the order matters. An event held but not in
    // progress leaves the button up without a timer.
    const bool counting = IsLocalEvent(_boardIdent) && ActiveSelf() && _eventDataLocal->IsProgress();
    if (_goRemainTime) _goRemainTime->SetActive(counting);
    if (counting) SetRemainTime(_eventDataLocal->EndTime.Value() - AppUtils::GetGameTime());
    else if (_lastDayTag) _lastDayTag->SetActive(false);
}

void ButtonMoveToMissionGame::SetRemainTime(TimeSpan timeSpan) {
    // With 23 hours left the tag shows; with exactly 24 it does not.
    if (_lastDayTag) _lastDayTag->SetActive(timeSpan.TotalDays() < 1);
    if (_textRemainTime) _textRemainTime->SetText(TimeUtil::ToDayTimeString(timeSpan));
}

void ButtonMoveToMissionGame::OnButtonClicked() {
    GameSoundController::PlayClick();
    if (!IsLocalEvent(_boardIdent)) return OnClicked(_boardIdent);
    // The board comes from the event as it is now, which may have changed since the last Refresh.
    if (_eventDataLocal->IsProgress()) return OnClicked(BoardOf(*_eventDataLocal));
    // Over, and its end popup still due.
    if (_eventDataLocal->CheckGetReward() && LocalEventController::Instance)
        LocalEventController::Instance->ShowEventEndPopup(_boardIdent);
}

void ButtonMoveToMissionGame::OnClicked(MergeBoardIdent boardIdent) {
    AnalyticsController::CountButton(LobbyHUDButtonCategory::Missiongame);
    // The lambda copies boardIdent, so it stays valid after this function returns.
    ScreenController::Instance->Transition(ScreenState::MissionGame,
                                           [=] { MergeBoardController::Instance->Init(boardIdent); });
}

}  // namespace orvale
