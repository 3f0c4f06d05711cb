// The sinks, start-up, login and the events of the account. The other families have a file each in events/.
#include "game/analytics/AnalyticsController.h"

#include "engine/base/Calendar.h"
#include "engine/base/KeyValueStore.h"
#include "engine/base/Settings.h"
#include "engine/core/MessageBus.h"
#include "engine/qt/Application.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/analytics/EventParameters.h"
#include "game/analytics/GameFacts.h"
#include "game/analytics/LeaveSnapshot.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/GlobalVars.h"
#include "game/net/BuildInfo.h"
#include "game/quests/QuestLocal.h"
#include "game/shop/ShopLocal.h"
#include "platform/AnalyticsService.h"
#include "platform/Attribution.h"
#include "platform/Device.h"

namespace orvale {
namespace {

// Counted from 0, and the limit itself still passes: days 0, 1 and 2 are early.
constexpr int EarlyGameDays = 2;
constexpr int EarlyGameQuests = 30;
constexpr const char* FirstOpenKey = "Attribution_FirstOpen";

// State of one run, put back to these defaults on an engine reset so that a new run starts as not
// logged in.
struct Run {
    /// Nothing of the save is told before the login.
    bool canLogUserData = false;
    /// In seconds since the start of the run.
    int lastLogoutTime = 0;
} run;

const bool resetRegistered = OnEngineReset([] { run = {}; });

/// The offset from UTC without daylight saving, which moves the clock forward in one half of the year.
int BaseTimeZoneHours() {
    // Summer time falls in opposite halves of the year north and south of the equator, so both
    // dates are read and the smaller offset wins. New York gives -5 in January and -4 in July,
    // hence -5; Sydney gives 11 and 10, hence 10.
    const int year = DateTime::UtcNow().Year();
    return std::min(Calendar::OffsetAtUtc({year, 1, 1}), Calendar::OffsetAtUtc({year, 7, 1})).Hours();
}

void SetupSuperProperties() {
    EventParameters table;
    table.Add("user_platform", Device::PlatformName()).Add("event_time", DateTime::UtcNow());
    table.Add("country", Device::Region()).Add("timezone", BaseTimeZoneHours());
    table.Add("APP_VERSION", GlobalVars::Version()).Add("BUILD_NUMBER", BuildInfo::BuildNumber());
    table.Add("device_ram", Device::SystemMemoryMegabytes() / 1024).Add("IS_DEBUG", false);
    AnalyticsService::SetSuperProperties(table.Table());
}

// Runs before each event that LogAppEvent_Ta and LogAppEvent_Ta_Once send, so that the event
// carries the present time and balances. Before the login only the time is refreshed, even if a
// save is already loaded.
void UpdateSuperPropertiesEventTime() {
    EventParameters table;
    table.Add("event_time", DateTime::UtcNow());
    if (const auto& save = UserData::Instance; save && run.canLogUserData) {
        table.Add("current_level", save->Level.Value()).Add("current_coin", save->Gold.Value());
        table.Add("current_gem", save->Jewel.Value()).Add("current_energy", save->Energy.Value());
        table.Add("is_pay", save->Shop->IsPayUser).Add("reg_appversion", save->RegAppVersion);
        table.Add("current_VIPpoint", save->VipPoint.Value());
    }
    // Checked apart from the save: the VIP state can be absent or not yet initialized while the
    // save is there, and then only these two properties are left out.
    if (const auto vip = GameFacts::VipState(); vip && vip->Initialized && run.canLogUserData) {
        table.Add("is_VIP", vip->Active).Add("current_VIPlevel", vip->Level);
    }
    AnalyticsService::SetSuperProperties(table.Table());
}

// The save is used unchecked after the wait, so this relies on the game scene standing only once a
// save exists.
Task<> FlushEarlierDays(Owner) {
    co_await GameFacts::WaitForGameScene();
    UserData::Instance->AppEventData->TrySendMissionGameDailyData();
    UserData::Instance->AppEventData->TrySendLobbyDailyData();
}

// The fallback of LogEvent_AppLaunched when there is no save yet. It only counts the launch: it
// sends no login and does not set canLogUserData.
Task<> CountLaunchOnceSaveExists(Owner) {
    co_await UserData::WaitUntilInstance();
    EventParameters::Common().Counted("APP_LAUNCHED").EverPaid().UserLevel().ConnectedDays().Log("APP_LAUNCHED");
}

// Both halves bear repetition. The event has a check id made from the device id, and the user
// properties are set with `once`, so a second call does not move first_login_time.
void Register(const EventParameters& login) {
    AnalyticsController::LogAppEvent_Ta_Once("register", login, "register_" + GameFacts::DeviceId());
    EventParameters user;
    user.Add("device_id", AnalyticsService::DeviceId()).Add("channel", "").Add("region", Device::Region());
    AnalyticsController::LogAppEvent_Ta_UserSet(user.Add("first_login_time", DateTime::UtcNow()), true);
}

// Called on every login; the device id as check id is what keeps the event to one per device.
void LogDeviceActiviate() {
    AnalyticsController::LogAppEvent_Ta_Once("device_activiate",
                                             EventParameters::Common().Add("device_activate_time", DateTime::UtcNow()),
                                             AnalyticsService::DeviceId());
}

void LogAppEvent_Ta_Login(const EventParameters& login, bool isFirstLogin) {
    // Must come before the events below, or they would go out without the level, balances and
    // payer mark. The player and account ids are likewise set first, so that the register and
    // login events already belong to the account.
    run.canLogUserData = true;
    AnalyticsService::SetSuperProperties(Json::Object({{"player_id", GameFacts::PlayerId()}}));
    AnalyticsService::SetAccountId(GameFacts::PlayerId());
    if (isFirstLogin) Register(login);
    login.Track("login");
    LogDeviceActiviate();

    AnalyticsController::LogAppEvent_Ta_UserAdd(EventParameters().Add("total_login", 1));
    EventParameters user;
    user.Add("app_version", GlobalVars::Version()).Add("build_number", BuildInfo::BuildNumber());
    AnalyticsController::LogAppEvent_Ta_UserSet(user.Add("last_login_time", DateTime::UtcNow()));
}

void LogEvent_PlayerInfo(const UserData& save) {
    auto table = EventParameters::Common();
    table.Add("is_payer", save.Shop->IsPayUser).QuestsDone("current_tasknum");
    table.Add("current_ordernum", save.QuestOrder->Completed.Count()).Add("current_level", save.Level.Value());
    table.Add("current_banknote", save.Jewel.Value()).Add("current_coin", save.Gold.Value());
    // The threshold itself counts: earnings of 0.009 give false, 0.01 gives true.
    table.Add("is_ad0.01", Preferences().GetFloat("AdCashEarnings") >= 0.01f);
    AnalyticsController::LogAppEvent_Attribution("player_info", table);
}

// Strings are returned as they are because Dump would put quotes around them; a number such as 12
// becomes "12".
std::string AsText(const Json& value) {
    if (value.IsString()) return value.AsString();
    return value.IsBool() ? ToText(value.AsBool()) : value.Dump();
}

}  // namespace

void AnalyticsController::LogAppEvent_Ta(std::string_view eventName, const EventParameters& parameters) {
    UpdateSuperPropertiesEventTime();
    AnalyticsService::Track(eventName, parameters.Table());
}

void AnalyticsController::LogAppEvent_Ta_Once(std::string_view eventName, const EventParameters& parameters,
                                              std::string_view firstCheckId) {
    UpdateSuperPropertiesEventTime();
    AnalyticsService::TrackFirst(eventName, parameters.Table(), firstCheckId);
}

void AnalyticsController::LogAppEvent_Ta_UserSet(const EventParameters& properties, bool once) {
    once ? AnalyticsService::UserSetOnce(properties.Table()) : AnalyticsService::UserSet(properties.Table());
}

void AnalyticsController::LogAppEvent_Ta_UserAdd(const EventParameters& properties) {
    AnalyticsService::UserAdd(properties.Table());
}

void AnalyticsController::LogAttributionEvent(AttributionEvent event) {
    // The token is looked up by the enumerator's name, so renaming an AttributionEvent value also
    // means renaming its key in the settings. An event without a token sends nothing.
    const std::string token = Settings::Get("attributionTokens")[EnumName(event)].StringOr();
    if (!token.empty()) Attribution::TrackToken(token);
}

void AnalyticsController::LogAppEvent_Attribution(std::string_view eventName) { Attribution::TrackEvent(eventName); }

void AnalyticsController::LogAppEvent_Attribution(std::string_view eventName, const EventParameters& parameters) {
    // Each value is turned into text before it goes to the attribution service, so numbers and
    // flags arrive there as strings.
    Json texts = Json::Object();
    for (const auto& [key, value] : parameters.Table().Members()) texts.Append(key, AsText(value));
    Attribution::TrackEvent(eventName, std::move(texts));
}

void AnalyticsController::LogEvent(std::string_view eventName, const EventParameters& parameters) {
    MessageBus::Publish(GeneralEvent{std::string(eventName), parameters.Table()});
}

void AnalyticsController::LogDBEvent(AppEventType type) { MessageBus::Publish(type); }

void AnalyticsController::RuntimeInit() {
    // The shared properties are set before auto-tracking starts, so that automatic events carry
    // them too.
    SetupSuperProperties();
    AnalyticsService::StartAutoTracking();
    // One departure may raise several of these signals, for example a loss of focus and then a
    // pause. OnQuit therefore has to bear being called repeatedly.
    AnyOf(Application::OnPause().WhereTrue(), Application::OnFocus().WhereFalse(), Application::OnQuit())
        .Subscribe(AppScope(), &AnalyticsController::OnQuit);
    // Started and not awaited: it waits for the game scene, which comes after this method has
    // returned.
    FlushEarlierDays(AppScope());
}

void AnalyticsController::LogAppEvent_FirstLaunch() {
    const std::string device = GameFacts::DeviceId();
    LogAppEvent_Ta_Once("first_launch", EventParameters().Add("device_id", device), "vu_firstLaunch_" + device);
    // The attribution call takes no check id, so a flag on the device does here what the check id
    // does above. It is set before the event is sent, and later title scenes stop at this line.
    if (Preferences().GetInt(FirstOpenKey) != 0) return;
    Preferences().SetInt(FirstOpenKey, 1);
    LogAppEvent_Attribution("firstopen", EventParameters::Base());
}

void AnalyticsController::LogEvent_AppLaunched() {
    if (!UserData::Instance) {
        CountLaunchOnceSaveExists(AppScope());
        return;
    }
    const int64_t count = UserData::Instance->AppEventData->GetCount("APP_LAUNCHED");
    // A count of 0 or 1 is a first login; from 2 on the player is returning.
    const bool isFirstLogin = count < 2;
    EventParameters login;
    login.Add("first_login", isFirstLogin).Add("login_times", count).Add("login_days", GetConnectedDays());
    LogAppEvent_Attribution("login", login);
    // Sets canLogUserData, which OnQuit needs before it records anything.
    LogAppEvent_Ta_Login(login, isFirstLogin);
    LogEvent_PlayerInfo(*UserData::Instance);
}

void AnalyticsController::OnQuit() {
    if (!run.canLogUserData || !UserData::Instance) return;
    LogAppEvent_Ta_UserSet(LeaveSnapshot(*UserData::Instance));
    const int now = static_cast<int>(Clock::RealTime());
    // Adds only the time since the last departure and stores the new mark in the same step.
    // Leaving at 300 s adds 300, leaving again at 500 s adds 200, and a repeat within the same
    // second adds 0. The fraction cut from `now` is not lost, since the next difference starts
    // from the same whole second.
    LogAppEvent_Ta_UserAdd(EventParameters().Add("total_play_time", now - std::exchange(run.lastLogoutTime, now)));
}

void AnalyticsController::UpdateTaUserBannedStatus(std::string_view status) {
    LogAppEvent_Ta_UserSet(EventParameters().Add("user_status", status));
}

void AnalyticsController::LogEvent_User_Banned(std::string_view bannedType) {
    EventParameters::Base().Add("ban_type", bannedType).Track("account_ban");
}

void AnalyticsController::LogEvent_Community_Jump(std::string_view communityType) {
    EventParameters::Common().Add("community_type", communityType).Track("community_jump");
}

void AnalyticsController::LogAppEvent_Ta_Harbo(std::string_view url, std::string_view appName, bool rewardAvailable) {
    auto table = EventParameters::Common();
    table.Add("game_id", appName).Add("link_id", url).Add("reward_enable", rewardAvailable).Track("game_promotion");
}

void AnalyticsController::LogEvent_SessionTime(std::string_view place, int time) {
    if (!UserData::Instance) return;
    auto table = EventParameters::Common();
    table.Add("valueToSum", time).Add("WHERE", place).Add("HOW_MANY_TIMES", time);
    table.EverPaid().UserLevel().ConnectedDays().Log("SESSION_TIME");
}

void AnalyticsController::LogEvent_ProfileSave_LinkAcount(std::string_view platformType, std::string_view platformId) {
    auto table = EventParameters::Common();
    table.Add("acount_platform", platformType).Add("acount_platformId", platformId).Track("link_acount");
}

void AnalyticsController::LogEvent_ProfileSave_SelectProfile(std::string_view platformType, bool selectLocal) {
    auto table = EventParameters::Base();
    table.Add("acount_platform", platformType).Add("acount_selectProfile", selectLocal ? "Local" : "Server");
    table.Track("select_profile");
}

int AnalyticsController::GetConnectedDays() { return GetConnectedDays(AppUtils::GetGameTime()); }

int AnalyticsController::GetConnectedDays(DateTime day) {
    // Dates are compared without the time of day: a save made at 23:50 is one day old at 00:10. A
    // day before the first access gives a negative number.
    return UserData::Instance ? (day.Date() - UserData::Instance->FirstAccessDate.Date()).Days() : 0;
}

bool AnalyticsController::IsEarlyGame() {
    const auto& save = UserData::Instance;
    // The save is tested first because GetConnectedDays returns 0 without one, which alone would
    // pass as early. Both limits must hold: day 1 with 31 finished quests is no longer early.
    return save && GetConnectedDays() <= EarlyGameDays && save->Quest->Completed.Count() <= EarlyGameQuests;
}

}  // namespace orvale
