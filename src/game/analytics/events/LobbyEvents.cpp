// The player's state, the buttons and the profile.
#include <set>

#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AnalyticsTexts.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/analytics/EventParameters.h"
#include "game/analytics/GameFacts.h"
#include "game/data/UserData.h"
#include "game/farm_garden/FarmLocal.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildIdController.h"
#include "game/local_event/EventDataLocal.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"

namespace orvale {
namespace {

// Shared by the lobby and the mission game. The days are worked out for the time passed in, so
// clicks reported later can still be tied to the time the caller gives for them.
void LogButtonClicks(const std::string& button, int count, DateTime time) {
    auto table = EventParameters::Common();
    table.Add("CATEGORY", button).EverPaid().UserLevel().ConnectedDays(time);
    table.Add("COUNT", count).Log("BUTTON_CLICKED_MIN");
}

// The set drops repeats, so this counts groups and not quests: three opened quests in groups A, A
// and B give 2.
size_t CountOpenAreaGroups(const QuestLocal& quests) {
    std::set<std::string> areas;
    for (const int id : quests.Opened) {
        const auto* quest = Design::Find<QuestDesign>(id);
        // A quest id with no design row, or a quest without an area group, adds nothing. The null
        // test has to come first.
        if (quest && !quest->AreaGroupKey.empty()) areas.insert(quest->AreaGroupKey);
    }
    return areas.size();
}

// The count only matters when the name was changed. Then 0 gives First Set, 1 gives Free Reset and
// 2 or more gives Gem Reset, so the caller has to pass the number of changes made before this one.
const char* NicknameChangeKind(bool changed, int earlierChanges) {
    if (!changed) return "No Reset";
    if (earlierChanges == 0) return "First Set";
    return earlierChanges == 1 ? "Free Reset" : "Gem Reset";
}

}  // namespace

void AnalyticsController::LogEvent_STATE_INFO(int nextGroup) {
    const auto& save = UserData::Instance;
    // The save's parts are used without further tests below, so without a save no state is logged
    // at all.
    if (!save) return;
    auto table = EventParameters::Common();
    table.QuestsDone().UserLevel().EverPaid().ConnectedDays();
    table.Add("CATEGORY", save->AppEventData->YesterdayConnectCount)
        .Add("TYPE", save->EventDataLocal->EventKey.Value());
    table.Add("HOW_MANY_GEMS", save->Jewel.Value()).Add("HOW_MANY_COINS", save->Gold.Value());
    // COUNT is the number of opened quests and AMOUNT the number of different area groups among
    // them, so AMOUNT is at most COUNT.
    table.Add("COUNT", save->Quest->Opened.Count()).Add("AMOUNT", CountOpenAreaGroups(*save->Quest));
    // A group of 0 means that the caller names none, and the player's current spending group is
    // sent instead. With nextGroup 3 the field is 3, whatever the current group is.
    table.Add("AFTER_GROUP", nextGroup != 0 ? nextGroup : GameFacts::SpendGroup()).Platform();
    table.Add("EVENT_COUNT", save->EventCoin.Value()).Add("EVENT_TIME", GameFacts::EventHours()).EventPast();
    table.Log("STATE_INFO");
}

// Sends no event; it only adds the click to the daily data in the save. A click made before the
// save exists is not counted.
void AnalyticsController::CountButton(LobbyHUDButtonCategory category) {
    if (UserData::Instance) UserData::Instance->AppEventData->AddLobbyDailyData(category);
}

// The enum type picks the overload, and with it the separate daily data for the mission game.
void AnalyticsController::CountButton(MissiongameButtonCategory category) {
    if (UserData::Instance) UserData::Instance->AppEventData->AddMissionGameDailyData(category);
}

void AnalyticsController::LogEvent_Lobby_ButtonClickedMin(LobbyHUDButtonCategory category, int count, DateTime time) {
    LogButtonClicks(AnalyticsTexts::GetButtonStr(category), count, time);
}

// Both button events go out as BUTTON_CLICKED_MIN, so only the text in CATEGORY tells a mission
// game button from a lobby one.
void AnalyticsController::LogEvent_Missiongame_ButtonClickedMin(MissiongameButtonCategory category, int count,
                                                                DateTime time) {
    LogButtonClicks(AnalyticsTexts::GetButtonStr(category), count, time);
}

// Counted and Log are given the same name; a change to one has to be made in the other too.
void AnalyticsController::LogEvent_Lobby_ScriptChoiced(const FormatArg& selectableGroup) {
    auto table = EventParameters::Common();
    table.Counted("SCRIPT_CHOICED").Add("DIALOGUE_KEY", selectableGroup.Text());
    table.EverPaid().ConnectedDays().Log("SCRIPT_CHOICED");
}

void AnalyticsController::LogEvent_Lobby_REVIEW_POPUP(std::string_view category, int amount) {
    auto table = EventParameters::Common();
    table.Counted("REVIEW_POPUP").Add("CATEGORY", category).Add("AMOUNT", amount);
    table.EverPaid().ConnectedDays().Log("REVIEW_POPUP");
}

// The player's id goes out as ov_uid here, while the point and pass events send it as UID.
void AnalyticsController::LogEvent_DeepLinkReward(const FormatArg& type, int amount) {
    auto table = EventParameters::Common();
    table.Platform().UserLevel().ConnectedDays().Add("ov_uid", GameFacts::PlayerId()).EverPaid();
    table.Add("CATEGORY", type.Text()).Add("AMOUNT", amount).Log("DEEPLINK_GET_ITEM");
}

void AnalyticsController::LogEvent_PROFILE_PICTURE_SET(int profileIndex, ProfilePopupOpenedBy openedBy,
                                                       bool isChangedNickname) {
    // The profile is dereferenced on the next line, so the test has to come before it.
    if (!UserData::Instance) return;
    const ProfileDataLocal& profile = *UserData::Instance->ProfileData;
    auto table = EventParameters::Common();
    table.UserLevel().EverPaid().ConnectedDays().Add("COUNT", profile.profileChangeCount.Value());
    table.Add("NUMBER", profileIndex);
    // Uses the stored count as it stands during the call. If it were raised before this event is
    // logged, a first name would be told as Free Reset instead of First Set.
    table.Add("CATEGORY", NicknameChangeKind(isChangedNickname, profile.nickNameChangeCount.Value()));
    // The guild is read only when the controller exists and the player's guild id is not empty;
    // otherwise the pointer is null. The guild data stays the owner, so the pointer is for use
    // within this call only.
    const DataGuild* guild = GuildController::Instance && !GuildIdController::Instance().EmptyId()
                                 ? GuildController::Instance->guildInfoData.guild.get()
                                 : nullptr;
    // Without a guild the five fields are still sent, as empty text or 0. The event therefore has
    // the same fields for players inside and outside a guild.
    table.Add("GUILD_ID", guild ? guild->UniqueID : "")
        .Add("NAME", guild ? guild->Name : "")
        .Add("MEMBER_COUNT", guild ? guild->MemberCnt : 0)
        .Add("TYPE", guild ? EnumName(guild->JoinStatus) : "")
        .Add("REQUIRED_LEVEL", guild ? guild->MinimumLevel : 0);
    table.QuestsDone().Add("DATE_KEY", AppUtils::GetGameTime()).Add("WHERE", AnalyticsTexts::GetOpenedByStr(openedBy));
    table.Log("PROFILE_PICTURE_SET");
}

void AnalyticsController::LogEvent_FRIENDS_RESET_NAME(int changeCount) {
    auto table = EventParameters::Common();
    table.UserLevel().EverPaid().ConnectedDays().Add("COUNT", changeCount);
    table.Log("FRIENDS_RESET_NAME");
}

void AnalyticsController::LogEvent_EVENT_FLOWER_PLANT(std::string_view areaName, int areaIndex, std::string_view item,
                                                      int count, std::string_view eventKey,
                                                      std::string_view periodicalKey) {
    auto table = EventParameters::Common();
    // Area name and index become one text: Field and 2 give Field_2. The same area name with
    // another index is thus a separate place.
    table.Add("WHERE", Format("{0}_{1}", areaName, areaIndex)).Add("CATEGORY", item).Add("AMOUNT", count);
    table.UserLevel().EverPaid().ConnectedDays();
    table.Add("FACTORY", UserData::Instance->FlowerGardenLocal->GetOpenedFactoryCount());
    table.Add("EVENT_KEY", eventKey).Add("PERIODICAL_KEY", periodicalKey).Log("EVENT_FLOWER_PLANT");
}

// The board argument goes out as EVENT_KEY, the field that planting and board clearing fill from
// their eventKey.
void AnalyticsController::LogEvent_EVENT_FLOWER_GET_GIFT(std::string_view item, int count, std::string_view board) {
    auto table = EventParameters::Common();
    table.Add("CATEGORY", item).Add("AMOUNT", count).EverPaid().UserLevel().ConnectedDays();
    // The factory count comes from the save's flower garden; without a save it is 0 and the gift
    // is still logged.
    table.Add("FACTORY", UserData::Instance ? UserData::Instance->FlowerGardenLocal->GetOpenedFactoryCount() : 0);
    table.Add("EVENT_KEY", board).Log("EVENT_FLOWER_GET_GIFT");
}

void AnalyticsController::LogEvent_EVENT_FLOWER_BOARD_CLEAR(std::string_view item, int count, std::string_view eventKey,
                                                            std::string_view periodicalKey) {
    auto table = EventParameters::Common();
    table.Add("CATEGORY", item).Add("AMOUNT", count);
    table.UserLevel().EverPaid().ConnectedDays();
    table.Add("FACTORY", UserData::Instance ? UserData::Instance->FlowerGardenLocal->GetOpenedFactoryCount() : 0);
    table.Add("EVENT_KEY", eventKey).Add("PERIODICAL_KEY", periodicalKey).Log("EVENT_FLOWER_BOARD_CLEAR");
}

// This event and season_end go out through Track with lower-case field names, unlike the Log
// events above. Both use event_id and season_id, so a season's start and end can be matched as
// long as callers pass the same ids.
void AnalyticsController::LogEvent_SEASON_STARTS_LOBBYEVENT(std::string_view eventId, std::string_view seasonId,
                                                            bool isFirstOpen) {
    auto table = EventParameters::Common();
    table.Add("event_id", eventId).Add("season_id", seasonId).Add("is_first_open", isFirstOpen).Track("season_starts");
}

void AnalyticsController::LogEvent_SEASON_END_LOBBYEVENT(int progress, std::string_view eventId,
                                                         std::string_view seasonId) {
    auto table = EventParameters::Common();
    table.Add("seasonal_progress", progress).Add("season_id", seasonId).Add("event_id", eventId).Track("season_end");
}

}  // namespace orvale
