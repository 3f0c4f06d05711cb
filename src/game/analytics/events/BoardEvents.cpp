// Merges, products, sales, the inventory and energy.
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/analytics/EventParameters.h"
#include "game/analytics/GameFacts.h"
#include "game/data/UserData.h"
#include "game/quests/QuestLocal.h"

namespace orvale {
namespace {

using CategoryCounts = OrderedMap<std::string, int>;

// Null when there is no save or the save has no counters, so callers check the result before using
// it.
AppEventDataLocal* Counters() { return UserData::Instance ? UserData::Instance->AppEventData.get() : nullptr; }

// Takes the table by value and can add to it without touching the caller's. The connected days are
// those of the given day and not of the moment of sending, because the count belongs to that day.
void LogDay(EventParameters table, const char* eventName, const std::string& board, int count, DateTime day) {
    table.EverPaid().UserLevel().Add("TYPE", board).ConnectedDays(day).Add("COUNT", count).Log(eventName);
}

// Counted raises the count saved under this event name, so a sale, an undone sale and a popup
// answer each have their own number. It changes the save, so it must run once per event. Without
// an answer there is no CATEGORY.
void LogSale(const char* eventName, const FormatArg& itemName, const char* answer = nullptr) {
    auto table = EventParameters::Common();
    table.Counted(eventName).Add("OBJ_NAME", itemName.Text());
    if (answer) table.Add("CATEGORY", answer);
    table.EverPaid().UserLevel().Add("TYPE", GameFacts::CurrentBoard()).EventTime().ConnectedDays().Log(eventName);
}

// Packs all counts into one event as two parallel lists: 3 of A and 1 of B give OBJ_NAME "A, B"
// and COUNT "3, 1". Both lists walk the same ordered map, which keeps the positions paired. An
// empty map or a missing save sends nothing.
void LogEarlyCounts(const char* eventName, const CategoryCounts& counts, std::optional<int> webCount) {
    if (counts.empty() || !UserData::Instance) return;
    auto table = EventParameters::Common();
    table.Add("OBJ_NAME", JoinTexts(counts.Keys(), ", "));
    table.Add("COUNT", JoinTexts(counts, ", ", [](const auto& entry) { return entry.second; }));
    table.UserLevel().PlayTime().ConnectedDays().EverPaid().Add("ENERGY_COUNT", UserData::Instance->Energy.Value());
    // Only the report on merges passes a web count; the one on generated items leaves the entry
    // out.
    if (webCount) table.Add("WEB_COUNT", *webCount);
    table.QuestsDone("QUEST_CLEAR_COUNT").Log(eventName);
}

}  // namespace

// Sends nothing, only adds to the counters in the save. The merge is noted twice: by item name and
// board, and by item type with 1 merge and, if it was a web merge, 1 web merge as well.
void AnalyticsController::LogEvent_MissionGame_Merged(ItemType itemType, bool isWeb) {
    if (!Counters()) return;
    Counters()->AddObjectMerged(EnumName(itemType), GameFacts::CurrentBoard());
    Counters()->AddItemMergedCount(itemType, 1, isWeb ? 1 : 0);
}

// Kept by board and by whether the target cell was empty; the item itself is not noted.
void AnalyticsController::LogEvent_MissionGame_Moved(bool moveToEmpty) {
    if (Counters()) Counters()->AddObjectMoved(GameFacts::CurrentBoard(), moveToEmpty);
}

// Notes the product twice, as merges are: by name and board, and by item type.
void AnalyticsController::LogEvent_MissionGame_Product(ItemType itemType) {
    if (!Counters()) return;
    Counters()->AddObjectGenerated(EnumName(itemType), GameFacts::CurrentBoard());
    Counters()->AddItemGeneratedCount(itemType, 1);
}

// Name, board and count come from the stored record and not from the current board, which may have
// changed since that day.
void AnalyticsController::LogEvent_MissionGame_MergedDay(const MissionGameObjectData& data, DateTime time) {
    auto table = EventParameters::Common().Add("OBJ_NAME", data.ObjectName);
    LogDay(table, "OBJ_MERGED_DAY", data.BoardType, data.Count, time);
}

void AnalyticsController::LogEvent_MissionGame_MovedDay(const MissionGameObjectMovedData& data, DateTime time) {
    auto table = EventParameters::Common().Add("BOARD_BLANK", data.ToEmpty ? 0 : 1);
    LogDay(table, "OBJ_MOVED_DAY", data.BoardType, data.Count, time);
}

void AnalyticsController::LogEvent_MissionGame_ProductDay(const MissionGameObjectData& data, DateTime time) {
    auto table = EventParameters::Common().Add("OBJ_NAME", data.ObjectName);
    LogDay(table, "OBJ_GENERATED_DAY", data.BoardType, data.Count, time);
}

void AnalyticsController::LogEvent_MissionGame_Sale(const FormatArg& itemName) { LogSale("OBJ_SELLED", itemName); }

void AnalyticsController::LogEvent_MissionGame_UndoSale(const FormatArg& itemName) {
    LogSale("OBJ_UNDO_SELLED", itemName);
}

// The popup's answer has its own event name, so it does not raise the counts of OBJ_SELLED or
// OBJ_UNDO_SELLED.
void AnalyticsController::LogEvent_MissionGame_SaleConform(const FormatArg& itemName, bool yes) {
    LogSale("OBJ_SELLED_POPUP", itemName, yes ? "SELL" : "UNDO");
}

// One event for both directions: CATEGORY is IN for an item that enters the inventory and OUT for
// one that leaves it. The board comes from the caller.
void AnalyticsController::LogEvent_OBJ_INVENTORY(MergeBoardIdent boardIdent, ItemType itemType, bool isIn) {
    auto table = EventParameters::Common();
    table.Add("OBJ_NAME", itemType).UserLevel().PlayTime().Add("TYPE", boardIdent).ConnectedDays().EverPaid();
    table.Add("CATEGORY", isIn ? "IN" : "OUT").Log("OBJ_INVENTORY");
}

void AnalyticsController::LogEvent_OBJ_GENERATED_EARLY(const CategoryCounts& counts) {
    LogEarlyCounts("OBJ_GENERATED_EARLY", counts, std::nullopt);
}

void AnalyticsController::LogEvent_OBJ_MERGED_EARLY(const CategoryCounts& counts, int webCount) {
    LogEarlyCounts("OBJ_MERGED_EARLY", counts, webCount);
}

void AnalyticsController::LogEvent_OBJ_CHEST_INFO(ItemType itemType, bool isEnd, bool isTutorial) {
    // These details are wanted only from the early game; later calls end here.
    if (!IsEarlyGame()) return;
    auto table = EventParameters::Common();
    table.Add("OBJ_NAME", itemType).UserLevel().PlayTime().ConnectedDays().EverPaid();
    table.Add("CATEGORY", isEnd ? "END" : "START").YesNo("IS_TUTORIAL", isTutorial);
    table.Add("ENERGY_COUNT", UserData::Instance->Energy.Value()).QuestsDone("QUEST_CLEAR_COUNT").Log("OBJ_CHEST_INFO");
}

void AnalyticsController::LogEvent_ItemRemoveByTap(ItemType itemType) {
    EventParameters::Common().Add("itemType", itemType).Track("remove_item_by_tap");
}

void AnalyticsController::LogEvent_ENERGY_CONSUME(MergeBoardIdent board, int amount) {
    auto table = EventParameters::Common();
    table.UserLevel().EverPaid().ConnectedDays().Add("AMOUNT", amount).Add("TYPE", board).Log("ENERGY_CONSUME");
}

void AnalyticsController::LogEvent_CHARGE_ENERGY(MergeBoardIdent boardIdent, std::string_view key, int amount) {
    auto table = EventParameters::Common();
    // Counted must run once per charge, since each call raises the saved count. The key tells
    // where the energy came from and is sent as it stands.
    table.Counted("CHARGE_ENERGY").UserLevel().EverPaid().Add("CATEGORY", key).Add("AMOUNT", amount);
    table.EventPast().EventTime().ConnectedDays().Add("TYPE", boardIdent).Log("CHARGE_ENERGY");
}

void AnalyticsController::LogEvent_ZERO_ENERGE(MergeBoardIdent boardIdent, ItemType itemType) {
    if (!UserData::Instance) return;
    auto table = EventParameters::Common();
    table.Counted("ZERO_ENERGE").UserLevel().YesNo("MAIN_BOARD", boardIdent == MergeBoardIdent::Main).EverPaid();
    // CATEGORY lists the ids of the open quests, so open quests 12 and 15 give "12,15". There is
    // no space after the comma, unlike in the early counts.
    table.Add("CATEGORY", JoinTexts(UserData::Instance->Quest->Opened, ",")).Add("OBJ_NAME", itemType);
    table.EventPast().EventTime().ConnectedDays().Log("ZERO_ENERGE");
}

}  // namespace orvale
