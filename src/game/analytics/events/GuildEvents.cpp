// What the player does in a guild.
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/EventParameters.h"
#include "game/guild/GuildRecords.h"

namespace orvale {
namespace {

// Returns a new table by value, so each event can go on adding its own fields without touching
// another's.
EventParameters Player() { return EventParameters::Common().UserLevel().EverPaid().ConnectedDays(); }

// Takes a reference, so the caller has to rule out a null guild first. TYPE goes out as the enum's
// number; reordering the enum's values would change what that number means in the events.
EventParameters GuildSet(const DataGuild& data) {
    return Player()
        .Add("GUILD_ID", data.UniqueID)
        .Add("NAME", data.Name)
        .Add("LOGO", data.Logo)
        .Add("INTRODUCTION", data.Comment)
        .Add("TYPE", static_cast<int>(data.Type))
        .Add("REQUIRED_LEVEL", data.MinimumLevel);
}

// The count is the one in the guild data at the time of the call. For joining and leaving, whether
// the player is already counted depends on when the caller refreshes that data.
EventParameters MemberSet(const DataGuild& data) { return GuildSet(data).Add("MEMBER_COUNT", data.MemberCnt); }

// Tells the guild by id and name alone. An event built on it that needs the member count adds that
// field itself.
EventParameters ShortSet(const DataGuild& data) {
    return Player().Add("GUILD_ID", data.UniqueID).Add("NAME", data.Name);
}

}  // namespace

// Without a guild nothing is logged. The test has to come before the dereference, and the other
// guild events below keep the same rule.
void AnalyticsController::LogEvent_GUILD_CREATE(const DataGuild* data) {
    if (data) GuildSet(*data).Log("GUILD_CREATE");
}

void AnalyticsController::LogEvent_GUILD_DELETE(const DataGuild* data) {
    if (data) GuildSet(*data).Log("GUILD_DELETE");
}

void AnalyticsController::LogEvent_GUILD_JOIN(const DataGuild* data) {
    if (data) MemberSet(*data).Log("GUILD_JOIN");
}

void AnalyticsController::LogEvent_GUILD_EXIT(const DataGuild* data) {
    if (data) MemberSet(*data).Log("GUILD_EXIT");
}

// The JOIN_ fields hold the id and level passed in by the caller. They stay apart from the
// UserLevel() that Player() has already put in the table.
void AnalyticsController::LogEvent_GUILD_JOIN_ACCEPT(const DataGuild* data, const std::string& userID, int userLevel) {
    if (data) MemberSet(*data).Add("JOIN_UID", userID).Add("JOIN_USER_LEVEL", userLevel).Log("GUILD_JOIN_ACCEPT");
}

// Carries the same fields as the accepting event, so the two answers differ only by event name;
// change them together.
void AnalyticsController::LogEvent_GUILD_JOIN_REJECT(const DataGuild* data, const std::string& userID, int userLevel) {
    if (data) MemberSet(*data).Add("JOIN_UID", userID).Add("JOIN_USER_LEVEL", userLevel).Log("GUILD_JOIN_REJECT");
}

void AnalyticsController::LogEvent_GUILD_FORCED_OUT(const DataGuild* data, const std::string&, int) {
    if (data) MemberSet(*data).Log("GUILD_FORCED_OUT");
}

void AnalyticsController::LogEvent_GUILD_CHANGE_PROFILE(const DataGuild* data) {
    if (data) GuildSet(*data).Log("GUILD_CHANGE_PROFILE");
}

void AnalyticsController::LogEvent_GUILD_CHAT_DAY(const DataGuild* data) {
    if (data) GuildSet(*data).Log("GUILD_CHAT_DAY");
}

// The message goes into DETAIL just as it was passed in, and an empty one is still logged.
void AnalyticsController::LogEvent_GUILD_CHAT(const DataGuild* data, const std::string& message) {
    if (data) ShortSet(*data).Add("DETAIL", message).Log("GUILD_CHAT");
}

void AnalyticsController::LogEvent_GUILD_SELECT_SUB_LEADER(const DataGuild* data, const std::string& targetID,
                                                           int targetLevel) {
    // The test guards one chained statement without braces. A second statement added below it
    // would also run for a null guild.
    if (data)
        MemberSet(*data).Add("MEMBER_UID", targetID).Add("MEMBER_LEVEL", targetLevel).Log("GUILD_SELECT_SUB_LEADER");
}

void AnalyticsController::LogEvent_GUILD_CANCEL_SUB_LEADER(const DataGuild* data, const std::string& targetID,
                                                           int targetLevel) {
    if (data)
        MemberSet(*data).Add("MEMBER_UID", targetID).Add("MEMBER_LEVEL", targetLevel).Log("GUILD_CANCEL_SUB_LEADER");
}

// ShortSet has no member count, so it is added here. The data pointer is used twice, and both uses
// sit behind the same null test. Giving energy and the product bonus build the same fields.
void AnalyticsController::LogEvent_GUILD_ENERGY_REQUEST(const DataGuild* data) {
    if (data) ShortSet(*data).Add("MEMBER_COUNT", data->MemberCnt).Log("GUILD_ENERGY_REQUEST");
}

void AnalyticsController::LogEvent_GUILD_ENERGY_GIVE(const DataGuild* data) {
    if (data) ShortSet(*data).Add("MEMBER_COUNT", data->MemberCnt).Log("GUILD_ENERGY_GIVE");
}

void AnalyticsController::LogEvent_GUILD_ENERGY_PRODUCT_BONUS(const DataGuild* data) {
    if (data) ShortSet(*data).Add("MEMBER_COUNT", data->MemberCnt).Log("GUILD_ENERGY_PRODUCT_BONUS");
}

}  // namespace orvale
