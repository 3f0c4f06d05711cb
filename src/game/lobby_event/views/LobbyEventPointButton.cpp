/*
 * Keeps a season's lobby button in step with whether points can be earned, and counts down to the
 * season's end. Construct sets the first state and subscribes to clicks, day changes and the first
 * moment points can be earned; later changes go through TrySetObject, which lays out the lobby
 * again only if visibility changed. SetObject shows or hides the button, starts the opening
 * dialogue and starts the single timer. When the countdown runs out, the timer comes back to
 * TrySetObject.
 */
#include "game/lobby_event/views/LobbyEventPointButton.h"

#include "engine/base/Design.h"
#include "engine/ui/Button.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"

#include <cmath>

namespace orvale {

// An end in the past counts as no time left. With 45.6 seconds left the text is built from 46, so
// the last second reads 1 rather than 0; with 90 seconds left it is built from 1 whole minute.
// `over` is set once less than one full second remains.
LobbyEventRemainText GetLobbyEventRemainText(DateTime endTime, DateTime now) {
    const TimeSpan left = endTime > now ? endTime - now : TimeSpan();
    const double seconds = std::trunc(left.TotalSeconds()), minutes = std::trunc(left.TotalMinutes());
    LobbyEventRemainText shown;
    shown.text = minutes < 1 ? AppUtils::GetDuration_Sec(static_cast<float>(seconds + 1))
                             : AppUtils::GetTwoDuration_Min(static_cast<float>(minutes));
    shown.over = seconds + 1 <= 1;
    return shown;
}

void LobbyEventPointButton::Bind(Refs& refs) {
    refs.Optional("Text_RemainTime", Text_RemainTime);
    refs.Optional("Text_Point", Text_Point);
}

void LobbyEventPointButton::Construct(UserData& userData, LobbyEventController& lobbyEventManager) {
    _userData = &userData;
    _lobbyEventLocal = userData.LobbyEventLocal.get();
    _lobbyEventManager = &lobbyEventManager;
    SetObject(CanEarnEventPoint());
    if (Text_Point) SetText();
    ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] { ShowPopup(); });
    TimeUtil::IntervalDay().Subscribe(this, [this] { TrySetObject(); });
    lobbyEventManager.ObservableCanEarnEventPoint().WhereTrue().First().Subscribe(this, [this] { TrySetObject(); });
}

bool LobbyEventPointButton::CanEarnEventPoint() { return _lobbyEventManager->CanEarnEventPoint(); }

DateTime LobbyEventPointButton::GetEndTime() { return Design::Get<LobbyEventDesign>("Halloween_0").GetShopEndDate(); }

void LobbyEventPointButton::TrySetObject() {
    // The old visibility has to be read before SetObject changes it.
    const bool on = CanEarnEventPoint(), changes = on != ActiveSelf();
    SetObject(on);
    if (changes) LayoutUpdate();
}

void LobbyEventPointButton::SetObject(bool onOff) {
    const auto hudButton = GetComponent<LobbyHUDButton>();
    // Hiding takes effect at once, but showing waits while the HUD button exists and is not showed
    // yet.
    if (!onOff || !hudButton || hudButton->IsShowed()) {
        LobbyFeatureButton::SetObject(onOff);
        if (Text_Point) Text_Point->SetActive(onOff);
        if (!onOff) return;
        StartOnEvent();
    }
    // Reached only when turning on, even if the button itself is still held back; the end time is
    // fixed here for the timer's whole life.
    if (!_startTimer && Text_RemainTime) StartTimer(GetEndTime());
}

void LobbyEventPointButton::StartTimer(DateTime endTime) {
    // Set before the first ShowRemainTime: if time is already out, that call leads back into
    // SetObject, which would otherwise start the timer again without end.
    _startTimer = true;
    ShowRemainTime(endTime);
    AnyOf(TimeUtil::IntervalRemainTime(), _lobbyEventManager->ObservableCanEarnEventPoint().AsUnit())
        .Where([this] { return ActiveSelf(); })
        .Subscribe(this, [this, endTime] { ShowRemainTime(endTime); });
}

void LobbyEventPointButton::ShowRemainTime(DateTime endTime) {
    const LobbyEventRemainText shown = GetLobbyEventRemainText(endTime, AppUtils::GetGameTime());
    AppUtils::LocSetFont(Text_RemainTime, shown.text);
    if (shown.over) TrySetObject();
}

}  // namespace orvale
