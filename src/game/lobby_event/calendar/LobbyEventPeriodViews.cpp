// Parts of screens that follow a season: shown while it runs, with its music, its time left, or a fixed window.
#include "game/lobby_event/calendar/LobbyEventPeriodViews.h"

#include "engine/base/Design.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventDesign.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "game/ui/lobby/LobbyFeatureButton.h"

#include <utility>

namespace orvale {
namespace {

/// The windows of the seasons' first year, fixed in the program: from the first day, up to the last.
struct FixedWindow {
    LobbyEvent event;
    const char* start;
    const char* end;
};
// Summer's and the anniversary's windows overlap by five days, so a window is looked up by event
// and not by date. An event without a row is outside at any time.
constexpr FixedWindow FixedWindows[] = {
    {LobbyEvent::Halloween_0, "20211001", "20211104"},    {LobbyEvent::Christmas_0, "20211205", "20220201"},
    {LobbyEvent::Spring_0, "20220303", "20220511"},       {LobbyEvent::Summer_0, "20220623", "20220830"},
    {LobbyEvent::Anniversary1st, "20220825", "20220907"},
};

/// Music for a season's look: through the player's option once a save is loaded, and before that (on the title)
/// regardless, since there is no option to read yet.
void PlaySeasonMusic(BGM bgm) {
    if (UserData::Instance) GameSoundController::PlayBGM(bgm);
    else GameSoundController::JustPlayBGM(bgm);
}

}  // namespace

bool IsInsideFixedWindow(LobbyEvent event, DateTime now, bool withAnniversary) {
    if (event == LobbyEvent::Anniversary1st && !withAnniversary) return false;
    for (const FixedWindow& window : FixedWindows) {
        if (window.event != event) continue;
        return AppUtils::GetDateParse(window.start) <= now && now < AppUtils::GetDateParse(window.end);
    }
    return false;
}

// Start is inside, end is outside. A window of 22 to 6 takes the last line: 23 passes as at or
// after 22, 3 passes as before 6, and 12 fails both. Equal hours other than 0 also land there and
// pass all day, since an hour is either at or after 5 or before it.
bool IsInsideHourWindow(int startTime, int endTime, int hour) {
    if (startTime == 0 && endTime == 0) return true;
    if (startTime < endTime) return startTime <= hour && hour < endTime;
    return hour >= startTime || hour < endTime;
}

// While a season earns points.

void DuringEventPeriodView::Bind(Refs& refs) {
    refs.Optional("_playedBGM", _playedBGM);
    refs("_lobbyEvent", _lobbyEvent);
    refs.Optional("onOff", onOff);
}

void DuringEventPeriodView::Construct(LobbyEventController& lobbyEventManager) {
    _lobbyEventManager = &lobbyEventManager;
    // Kept for the object's life, so that a hidden view comes back when the gate opens.
    lobbyEventManager.ObservableCanEarnEventPoint(_lobbyEvent).Subscribe(this, [this] { Check(); });
}

// onOff sets the sense of the gate: with false, a closed gate equals it and the view comes on.
void DuringEventPeriodView::Check() { SetOnOff(_lobbyEventManager->CanEarnEventPoint(_lobbyEvent) == onOff); }

void DuringEventPeriodView::SetOnOff(bool on) {
    if (_playedBGM != BGM::None && on) GameSoundController::PlayBGM(_playedBGM);
    SetActive(on);
}

void DuringEventPeriodView::OnDisable() {
    if (_playedBGM != BGM::None) GameSoundController::PlayBGM();
}

// Inside a fixed window.

void DuringJustEventPeriodView::Bind(Refs& refs) {
    refs.Optional("_playedBGM", _playedBGM);
    refs("_lobbyEvent", _lobbyEvent);
    refs.Optional("onOff", onOff);
    refs.Optional("fromTitle", fromTitle);
}

// The period is judged at this moment alone. A view that fails it switches itself off from inside
// its own OnEnable, so something else has to enable it again before the next check.
void DuringJustEventPeriodView::OnEnable() { SetOnOff(CheckPeriod(_lobbyEvent) == onOff); }

void DuringJustEventPeriodView::SetOnOff(bool on) {
    SetActive(on);
    // Remembers whether this view started its track. OnDisable reads and clears the flag in one
    // step, so a second disable without a new start touches no music.
    _playing = on && _playedBGM != BGM::None;
    if (_playing) PlaySeasonMusic(_playedBGM);
}

void DuringJustEventPeriodView::OnDisable() {
    // Only a view that played its season's music hands the music back: one that never came on leaves the
    // screen's own music alone.
    if (!std::exchange(_playing, false)) return;
    if (fromTitle) GameSoundController::Stop_BGMExcept(_playedBGM);
    else PlaySeasonMusic(BGM::xu_datang_huanjing);
}

// IsOpenedEvent reads UserData::Instance without a test, so the null check must stay in front of
// it. Without a loaded save, as on the title, the date alone decides.
bool DuringJustEventPeriodView::CheckPeriod(LobbyEvent eventKey) {
    return IsEventPointDate(eventKey) && (!UserData::Instance || IsOpenedEvent(eventKey));
}

bool DuringJustEventPeriodView::IsEventPointDate(LobbyEvent event) {
    return IsInsideFixedWindow(event, AppUtils::GetGameTime(), false);
}

// Halloween counts as opened once HalloweenNoticePopup has run TryShowAsync, which sets this flag.
// A season missing from the cases stays closed for a loaded save, even inside its fixed window.
bool DuringJustEventPeriodView::IsOpenedEvent(LobbyEvent key) {
    switch (key) {
        case LobbyEvent::Halloween_0: return UserData::Instance->LobbyEventLocal->HasSeenHalloweenNotice;
        case LobbyEvent::Christmas_0:
        case LobbyEvent::Spring_0:
        case LobbyEvent::Summer_0: return true;
        default: return false;
    }
}

void DuringJustEventPeriodTimeView::Bind(Refs& refs) {
    DuringJustEventPeriodView::Bind(refs);
    refs.Optional("startTime", startTime);
    refs.Optional("endTime", endTime);
}

bool DuringJustEventPeriodTimeView::CheckPeriod(LobbyEvent eventKey) {
    return IsEventPointDate(eventKey) && (!UserData::Instance || IsOpenedEvent(eventKey)) && IsOnTime();
}

bool DuringJustEventPeriodTimeView::IsEventPointDate(LobbyEvent event) {
    return IsInsideFixedWindow(event, AppUtils::GetGameTime(), true);
}

// Narrower than the base: with a save loaded, Spring, Summer and the anniversary are not opened
// here, so their windows count just while no save is loaded.
bool DuringJustEventPeriodTimeView::IsOpenedEvent(LobbyEvent key) {
    if (key == LobbyEvent::Halloween_0) return UserData::Instance->LobbyEventLocal->HasSeenHalloweenNotice;
    return key == LobbyEvent::Christmas_0;
}

// Whole hours decide: a window of 18 to 20 holds until 19:59. Left unbound, both hours stay 0 and
// the whole day passes.
bool DuringJustEventPeriodTimeView::IsOnTime() const {
    return IsInsideHourWindow(startTime, endTime, AppUtils::GetGameTime().Hour());
}

// Switched by the gate and by the template.

class OnOffByLobbyEvent final : public Component {
public:
    void Construct(LobbyEventController& lobbyEventManager, UserData& userData) {
        _lobbyEventManager = &lobbyEventManager;
        _lobbyEventLocal = userData.LobbyEventLocal.get();
        SetActive(lobbyEventManager.CanEarnEventPoint(_lobbyEvent));
        lobbyEventManager.ObservableCanEarnEventPoint(_lobbyEvent).Subscribe(this, [this] {
            SetActive(_lobbyEventManager->CanEarnEventPoint(_lobbyEvent) && _active);
        });
    }

private:
    void Bind(Refs& refs) override {
        refs.Optional("_active", _active);
        refs("_lobbyEvent", _lobbyEvent);
    }

    bool _active = true;
    LobbyEvent _lobbyEvent = LobbyEvent::Default;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
};

// A sound when shown.

void EnablePlaySoundOnOff::Bind(Refs& refs) {
    refs.Optional("_playSFX", _playSFX);
    refs.Optional("_playBGM", _playBGM);
    refs.Optional("_delaySec", _delaySec);
    refs.Optional("Text_Desc", Text_Desc);
}

// The flower item's own description is localised first and then goes into the tutorial text as its
// argument. Without a row or a label nothing is written.
void EnablePlaySoundOnOff::SetInfo(LobbyEvent lobbyEvent) {
    lobbyEventDesign = Design::Find<LobbyEventDesign>(EnumName(lobbyEvent));
    if (!lobbyEventDesign || !Text_Desc) return;
    Text_Desc->SetText(AppUtils::LocFormat("popup_TutorialSpringBooster_Desc2",
                                           AppUtils::LocFormat("ItemDesc_" + lobbyEventDesign->FlowerItemKey)));
}

// PlaySound relies on this first check: it falls to the effect whenever no music is set, and music
// wins when both are. A delay of 0 or less plays at once.
void EnablePlaySoundOnOff::OnEnable() {
    if (_playSFX == SFX::None && _playBGM == BGM::None) return;
    if (_delaySec > 0) Clock::Timer(_delaySec).Subscribe(this, [this] { PlaySound(); });
    else PlaySound();
}

void EnablePlaySoundOnOff::PlaySound() {
    if (_playBGM != BGM::None) GameSoundController::PlayBGM(_playBGM);
    else GameSoundController::PlaySfx(_playSFX);
}

void EnablePlaySoundOnOff::OnDisable() {
    if (_playBGM != BGM::None) GameSoundController::PlayBGM();
}

// A season's time left.

void LobbyEventTimerView::Bind(Refs& refs) {
    refs("_textTimer", _textTimer);
    refs("_goEnable", _goEnable);
    refs("_goOver", _goOver);
    refs.Optional("_dataKey", _dataKey);
}

// The tick lives while the view is enabled and is subscribed anew at the next enabling. The key is
// tested on each tick, not here, so SetKey may come after the view is shown; the controller must
// be in place by the first tick with a key.
void LobbyEventTimerView::OnEnable() {
    TimeUtil::IntervalRemainTime().Where([this] { return !_dataKey.empty(); }).Subscribe(WhileEnabled(), [this] {
        RemainTime(_lobbyEventManager->GetRemainTime(_dataKey));
    });
}

// Zero and negative spans both count as over. The label is not written then and keeps its last
// text.
void LobbyEventTimerView::RemainTime(TimeSpan time) {
    const bool running = time > TimeSpan();
    _goOver->SetActive(!running);
    _goEnable->SetActive(running);
    if (running) AppUtils::LocSetFont(_textTimer, TimeUtil::ToDayTimeString(time));
}

// The fan art contest of the first summer.

/// The city's button to the first fan art contest, during its fortnight.
class LobbyFirstFanArtContestButton final : public LobbyFeatureButton {
public:
    void Construct() {
        SetActive(!CantEnable());
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [] {
            UIViewController::ShowView(ViewDB::FirstFanArtContest);
        });
        TimeUtil::IntervalDay().Subscribe(this, [this] { TrySetObject(); });
    }

    bool CantEnable() override { return !TimeUtil::IsInside(AppUtils::GetGameTime(), startTime, endTime); }

    // The layout is redone when visibility should flip: cant and wasActive are equal for a shown
    // button that must go and for a hidden one that may come. A button that stays as it was skips
    // it.
    void TrySetObject() override {
        const bool cant = CantEnable(), wasActive = ActiveSelf();
        SetObject(!cant);
        if (cant == wasActive) LayoutUpdate();
    }

    void SetObject(bool on) override {
        if (!on) {
            SetActive(false);
            return;
        }
        const auto hudButton = GetComponent<LobbyHUDButton>();
        if (!hudButton || hudButton->IsShowed()) SetActive(true);
        if (!_startTimer) StartTimer(endTime);
    }

    DateTime GetEndTime() const { return endTime; }

private:
    void StartTimer(DateTime end) {
        // Set before Handle, because within the last second Handle calls TrySetObject, which leads
        // back through SetObject to StartTimer; with the flag still false that would recurse.
        _startTimer = true;
        Handle(end);
        TimeUtil::IntervalRemainTime().Where([this] { return ActiveSelf(); }).Subscribe(this, [this, end] {
            Handle(end);
        });
    }

    void Handle(DateTime end) {
        const DateTime now = AppUtils::GetGameTime();
        const TimeSpan left = end > now ? end - now : TimeSpan();
        // True once less than a full second is left: 0.4 seconds truncates to 0, and 0 + 1 <= 1
        // holds, while 1.2 gives 2. Ticks reach this while the button is active, so hiding it ends
        // the checks.
        if (static_cast<long long>(left.TotalSeconds()) + 1 <= 1) TrySetObject();
    }

    const DateTime startTime = AppUtils::GetDateParse("20220610");
    const DateTime endTime = AppUtils::GetDateParse("20220621");
    bool _startTimer = false;
};

ORVALE_COMPONENT(DuringEventPeriodView)
ORVALE_COMPONENT(DuringJustEventPeriodView)
ORVALE_COMPONENT(DuringJustEventPeriodTimeView)
ORVALE_COMPONENT(OnOffByLobbyEvent)
ORVALE_COMPONENT(EnablePlaySoundOnOff)
ORVALE_COMPONENT(LobbyEventTimerView)
ORVALE_COMPONENT(LobbyFirstFanArtContestButton)

}  // namespace orvale
