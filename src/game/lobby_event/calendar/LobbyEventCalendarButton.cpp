/*
 * Shows or hides the calendar button by whether the event's points can be earned, and opens the
 * calendar once by itself. Construct sets the first state and subscribes to the daily tick and to
 * the points becoming usable, both of which lead to TrySetObject. That method refreshes the button
 * and sends the season's start and end reports, while SetObject starts the automatic opening. What
 * has been reported or opened is remembered in the player's data, so repeated refreshes do not
 * repeat it.
 */
#include "game/lobby_event/calendar/LobbyEventCalendarButton.h"

#include "engine/base/Design.h"
#include "engine/ui/Button.h"
#include "game/analytics/AnalyticsController.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/foundation/TimeUtil.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>
#include <cctype>

namespace orvale {

// Christmas_0 becomes Christmas, so keys that differ only in their number share one season key.
std::string LobbyEventSeasonKey(const std::string& eventKey) {
    std::string key;
    for (char c : eventKey) {
        // The cast is needed because isdigit is undefined for negative char values.
        if (c != '_' && !std::isdigit(static_cast<unsigned char>(c))) key += c;
    }
    return key;
}

void LobbyEventCalendarButton::Bind(Refs& refs) {
    refs.Optional("Text_Point", Text_Point);
    refs("_lobbyEvent", _lobbyEvent);
}

void LobbyEventCalendarButton::Construct(UserData& userData, LobbyEventController& lobbyEventManager) {
    _userData = &userData;
    _lobbyEventLocal = userData.LobbyEventLocal.get();
    _lobbyEventManager = &lobbyEventManager;
    // Derived once from the bound _lobbyEvent; the subscriptions and queries below all use this
    // key.
    _lobbyEventStr = EnumName(_lobbyEvent);
    ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] { ShowPopup(); });
    if (Text_Point) {
        _lobbyEventLocal->GetEventPoint(_lobbyEventStr).Subscribe(this, [this](int value) {
            AppUtils::LocSetFont(Text_Point, std::to_string(value));
        });
    }
    // SetObject is called directly here, so building the button sends no season report.
    SetObject(!CantEnable());
    TimeUtil::IntervalDay().Subscribe(this, [this] { TrySetObject(); });
    lobbyEventManager.ObservableCanUseEventPoint(_lobbyEventStr).WhereTrue().First().Subscribe(this, [this] {
        TrySetObject();
    });
}

bool LobbyEventCalendarButton::CantEnable() { return !_lobbyEventManager->CanEarnEventPoint(_lobbyEventStr); }

void LobbyEventCalendarButton::SetObject(bool on) {
    const auto hudButton = GetComponent<LobbyHUDButton>();
    // A HUD button that is not showing yet must not be switched on from here. Nothing is changed,
    // and the automatic opening does not start either.
    if (on && hudButton && !hudButton->IsShowed()) return;
    LobbyFeatureButton::SetObject(on);
    if (Text_Point) Text_Point->SetActive(on);
    if (on) StartOnEvent();
}

void LobbyEventCalendarButton::TrySetObject() {
    // The former state has to be read before SetObject changes it.
    const bool cant = CantEnable(), wasActive = ActiveSelf();
    SetObject(!cant);
    // cant is the opposite of the wanted state, so equality means the button flips: active before
    // and now barred, or the reverse. Only then is the layout redone.
    if (cant == wasActive) LayoutUpdate();
    if (!cant) ReportSeason();
    const int64_t now = AppUtils::GetGameTime().Ticks();
    // SeasonalActivityStarTime holds the season's end in ticks, as ReportSeason stores it.
    // IsEventEnd lets the end report go out once for each stored season.
    if (!_lobbyEventLocal->IsEventEnd && _lobbyEventLocal->SeasonalActivityStarTime < now) {
        _lobbyEventLocal->IsEventEnd = true;
        OnSetActivityEndAnalycs();
    }
}

std::string LobbyEventCalendarButton::EventId() const {
    const LobbyEventData& data = _lobbyEventLocal->GetOrAddData(_lobbyEventStr);
    const int64_t start = data.EventStartTime.Date().Ticks();
    return _lobbyEventStr + "_" + std::to_string(start) + "_" + std::to_string(data.EventEndTime.Ticks());
}

void LobbyEventCalendarButton::ReportSeason() {
    const int64_t now = AppUtils::GetGameTime().Ticks();
    const int64_t stored = _lobbyEventLocal->SeasonalActivityStarTime;
    // A stored end still ahead means this season is already reported. 0 (none stored) or an end
    // that has passed lets a new report through.
    if (stored != 0 && stored >= now) return;
    // The season's record is made here when it has none, and its end comes from the event's own end, so that a
    // season without a personal span still has one.
    LobbyEventData& data = _lobbyEventLocal->GetOrAddData(_lobbyEventStr);
    const DateTime end = _lobbyEventManager->GetEventEndTime(_lobbyEventStr);
    // Date() drops the time of day, so the id depends only on the day the event started.
    const int64_t start = data.EventStartTime.Date().Ticks();
    _lobbyEventLocal->SeasonalActivityStarTime = end.Ticks();
    _lobbyEventLocal->IsEventEnd = false;
    const std::string season = LobbyEventSeasonKey(_lobbyEventStr);
    std::vector<std::string>& seen = _lobbyEventLocal->SeasonalActivityKeyList;
    // The season key has no number, so a repeat under another number does not count as a first
    // opening.
    const bool firstOpen = std::ranges::find(seen, season) == seen.end();
    if (firstOpen) seen.push_back(season);
    AnalyticsController::LogEvent_SEASON_STARTS_LOBBYEVENT(
        _lobbyEventStr + "_" + std::to_string(start) + "_" + std::to_string(end.Ticks()), _lobbyEventStr, firstOpen);
}

void LobbyEventCalendarButton::OnSetActivityEndAnalycs() {
    AnalyticsController::LogEvent_SEASON_END_LOBBYEVENT(OnGetActivityProgress(), EventId(), _lobbyEventStr);
}

int LobbyEventCalendarButton::OnGetActivityProgress() const {
    return _lobbyEventManager->GetShopProgress(_lobbyEventStr);
}

void LobbyEventCalendarButton::ShowPopup() {
    switch (_lobbyEvent) {
        case LobbyEvent::Christmas_0: UIViewController::ShowView("ChristmasCalendar"); break;
        case LobbyEvent::Spring_0: UIViewController::ShowView("SpringCalendar"); break;
        case LobbyEvent::Summer_0: UIViewController::ShowView("SummerCalendar"); break;
        default: break;
    }
}

// ShowPopup can open the Spring calendar too, but with no name here it opens only on a click.
std::string LobbyEventCalendarButton::GetUIName() const {
    if (_lobbyEvent == LobbyEvent::Christmas_0) return "ChristmasCalendar";
    if (_lobbyEvent == LobbyEvent::Summer_0) return "SummerCalendar";
    return {};
}

Task<> LobbyEventCalendarButton::StartOnEvent() {
    const std::string name = GetUIName();
    if (name.empty() || _userData->FirstViewTime.Contains(name)) co_return;
    // Marked before the waits below: SetObject may run again meanwhile, and a second start then
    // leaves at the check above.
    _userData->FirstViewTime.Set(name, AppUtils::GetGameTime());
    co_await Delay(1);
    // The scene may have gone during the delay, so it is checked before use.
    if (!SceneGame::Instance) co_return;
    if (SceneGame::Instance->DoingQuest()) co_await SceneGame::Instance->WaitDoingQuestFinishedAsync();
    if (DialogueController::IsProgress()) {
        co_await UIViewController::Instance->WaitUntilHideForce(std::string(ViewDB::FullDialogue));
    }
    co_await Delay(0.5);
    // A running quest and a dialogue are waited for first, then any open views, so the calendar
    // does not appear on top of them.
    if (UIViewController::Instance->GetStackCount() > 0) co_await UIViewController::Instance->WaitUntilHideAll();
    ShowPopup();
}

ORVALE_COMPONENT(LobbyEventCalendarButton)

}  // namespace orvale
