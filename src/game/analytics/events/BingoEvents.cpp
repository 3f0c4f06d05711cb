// What the player does on the guild's bingo card.
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/analytics/EventParameters.h"
#include "game/data/UserData.h"
#include "game/guild/GuildRecords.h"
#include "game/guild/bingo/GuildBingoRecords.h"

#include <cmath>

namespace orvale {
namespace {

// Takes the guild by reference, so callers must have checked their pointer before they come here.
// The bingo key travels as SEQUENCE, and the item is sent by its name.
EventParameters MissionSet(const DataGuild& data, int bingoKey, ItemType itemType) {
    return EventParameters::Common()
        .UserLevel()
        .EverPaid()
        .ConnectedDays()
        .Add("GUILD_ID", data.UniqueID)
        .Add("NAME", data.Name)
        .Add("MEMBER_COUNT", data.MemberCnt)
        .Add("SEQUENCE", bingoKey)
        .Add("OBJ_NAME", std::string(EnumName(itemType)));
}

// The entries shared by the events that go out through LogAppEvent_Ta. They name the card and the
// guild but add nothing about the player beyond the common entries.
EventParameters CardSet(const GuildBingoData& bingoData, const DataGuild& guild) {
    return EventParameters::Common()
        .Add("event_id", bingoData.EventId())
        .Add("club_name", guild.Name)
        .Add("guild_id", guild.UniqueID);
}

}  // namespace

void AnalyticsController::LogEvent_GUILD_MISSION_BINGO(const DataGuild* data, int bingoKey, Vec2 cellIndex,
                                                       ItemType itemType) {
    if (!data) return;
    // The cell is sent as column and row text: (2, 3) becomes "2X3". Rounding matters because the
    // coordinates are floats; a plain cast would turn 1.9999 into 1.
    MissionSet(*data, bingoKey, itemType)
        .Add("CELL",
             Format("{0}X{1}", static_cast<int>(std::lround(cellIndex.x)), static_cast<int>(std::lround(cellIndex.y))))
        .Log("GUILD_MISSION_BINGO");
}

void AnalyticsController::LogEvent_GUILD_MISSION_BINGO_REWARD(const DataGuild* data, int bingoKey, int cellIndex,
                                                              ItemType itemType) {
    // CELL is a single number here, while GUILD_MISSION_BINGO sends two coordinates as text, so
    // the two cannot be compared directly.
    if (data) MissionSet(*data, bingoKey, itemType).Add("CELL", cellIndex).Log("GUILD_MISSION_BINGO_REWARD");
}

void AnalyticsController::LogEvent_GUILD_MISSION_BINGO_RANK_REWARD(const DataGuild* data, int bingoKey,
                                                                   const std::string& reward, int rank,
                                                                   int bingoPoint) {
    if (!data) return;
    // Spelled out in place of MissionSet, because OBJ_NAME holds the text of the reward here and
    // not an item type.
    EventParameters::Common()
        .UserLevel()
        .EverPaid()
        .ConnectedDays()
        .Add("GUILD_ID", data->UniqueID)
        .Add("NAME", data->Name)
        .Add("MEMBER_COUNT", data->MemberCnt)
        .Add("SEQUENCE", bingoKey)
        .Add("OBJ_NAME", reward)
        .Add("RANK", rank)
        .Add("POINT", bingoPoint)
        .Log("GUILD_MISSION_BINGO_RANK_REWARD");
}

void AnalyticsController::LogEvent_BINGO_START(const GuildBingoData& bingoData, const DataGuild* guild) {
    if (!guild || !UserData::Instance || !UserData::Instance->AppEventData) return;
    auto& counters = *UserData::Instance->AppEventData;
    const std::string key = bingoData.EventId();
    // The start is reported once for each event id. GetCountOnly looks at the count, and a value
    // other than 0 means that the start was already sent from this save.
    if (counters.GetCountOnly(key) != 0) return;
    // Called for its effect on the count, its result dropped. Without it the check above would let
    // the start through again.
    counters.GetCount(key);
    LogAppEvent_Ta("bingo_start", CardSet(bingoData, *guild));
}

// The step goes out as item_id, beside the player's own points.
void AnalyticsController::LogEvent_BINGO_PROGRESS(const GuildBingoData& bingoData, const DataGuild* guild, int step) {
    if (!guild) return;
    LogAppEvent_Ta("bingo_progress",
                   CardSet(bingoData, *guild).Add("bingo_points", bingoData.my_point).Add("item_id", step));
}

// Sends the player's own points and the guild's total side by side, so that the share of one in
// the other can be worked out.
void AnalyticsController::LogEvent_BINGO_END(const GuildBingoData& bingoData, const DataGuild* guild) {
    if (!guild) return;
    LogAppEvent_Ta(
        "bingo_end",
        CardSet(bingoData, *guild).Add("bingo_points", bingoData.my_point).Add("club_points", bingoData.total_point));
}

}  // namespace orvale
