// Main quests and orders.
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/EventParameters.h"
#include "game/analytics/GameFacts.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/QuestDesign.h"
#include "game/quests/QuestLocal.h"

namespace orvale {
namespace {

using PassRate = QuestPassRateDataLocal::Data;

constexpr const char* Coin = "Coin";
/// A quest that asks for this level or more opens a new area.
constexpr int NewAreaLevel = 2;

// Matched by exact count: the 6th quest sends quest_06_complete and then quest_cleared, while the
// 7th sends quest_cleared alone.
constexpr std::pair<int, AttributionEvent> QuestMilestones[] = {{1, AttributionEvent::quest_01_complete},
                                                                {6, AttributionEvent::quest_06_complete},
                                                                {10, AttributionEvent::quest_10_complete},
                                                                {16, AttributionEvent::quest_16_complete}};

// There are just two outcomes for the events here: any status other than Start is reported as
// completed.
bool IsStart(const PassRate& data) { return data.Status == QuestPassRateDataLocal::Status::Start; }

std::vector<std::pair<std::string, int>> Pairs(const std::vector<std::string>& keys, const std::vector<int>& counts) {
    std::vector<std::pair<std::string, int>> pairs;
    // Stops at the shorter list, so three keys with two counts give two pairs and the third key is
    // dropped, not read out of range.
    for (size_t i = 0; i < std::min(keys.size(), counts.size()); ++i) pairs.emplace_back(keys[i], counts[i]);
    return pairs;
}

void LogEvent_Ta_New_Area(const QuestDesign& quest, bool isStart) {
    // Quests asking for level 1 or less send nothing. From level 2 on, the start of the quest
    // sends the preview and its completion the unlock.
    if (quest.NeedLevel < NewAreaLevel) return;
    EventParameters::Common().Add("task_id", quest.Id).Track(isStart ? "new_area_previews" : "new_area_unlock");
}

void LogEvent_Ta_QuestPassRate(const PassRate& data, const QuestDesign& quest) {
    auto table = EventParameters::Common();
    table.Add("task_id", data.Id).Add("task_category", data.Category);
    for (const auto& [key, count] : Pairs(quest.NeedItem, quest.NeedItemCount)) {
        // Only the first Coin entry is reported. A quest that needs no coins leaves
        // required_gold_num out instead of sending 0.
        if (key != Coin) continue;
        table.Add("required_gold_num", count);
        break;
    }
    if (!IsStart(data)) {
        const auto text = [](const auto& reward) { return Format("{0}: {1}", reward.first, reward.second); };
        // Each reward becomes "key: count" and they are joined with "; ", so Coin 50 and Gem 5
        // read "Coin: 50; Gem: 5".
        table.Add("reward", JoinTexts(Pairs(quest.Reward, quest.RewardCount), "; ", text));
        // Whole days since the start. A record without a start date gives -1, which keeps it apart
        // from 0, a quest finished within its first day.
        const int days = data.StartDate.IsSet() ? static_cast<int>(AppUtils::GetFlooredDiffDays(data.StartDate)) : -1;
        table.Add("complete_times", days);
    }
    table.Track(IsStart(data) ? "task_trigger" : "task_completed");
    LogEvent_Ta_New_Area(quest, IsStart(data));
}

void LogEvent_Ta_QuestOrderPassRate(const PassRate& data, const QuestOrderDesign& order) {
    auto table = EventParameters::Common();
    table.Add("taskorder_id", data.Id).Add("task_category", data.Category);
    table.Add("require_items", JoinTexts(order.NeedItem, ", "));
    table.Add("request_items_num", JoinTexts(order.NeedItemCount, ", "));
    // A started order ends here, so the reward fields below belong to the completed event only.
    if (IsStart(data)) return table.Track("taskorder_trigger");

    bool extraBonus = false;
    for (const auto& [key, count] : Pairs(order.Reward, order.RewardCount)) {
        if (key == Coin) table.Add("coin_num", count);
        // Any reward besides coins sets the flag and later coins don't clear it. Coin 100 with Gem
        // 5 gives coin_num 100 and true; coins alone, or no rewards, give false.
        extraBonus |= key != Coin;
    }
    table.Add("is_extraBonus", extraBonus).Track("taskorder_completed");
}

}  // namespace

void AnalyticsController::LogEvent_MAIN_TASK(int questID, std::string_view areaKey, std::string_view fold,
                                             int progress) {
    // The bookmark below is read from the save, so without one neither of the two events is sent.
    if (!UserData::Instance) return;
    auto table = EventParameters::Common();
    table.UserLevel().Add("CATEGORY", questID).EverPaid().QuestsDone().ConnectedDays().Add("ZONE", areaKey);
    table.Add("FAVORITES", UserData::Instance->Quest->BookmarkKey).Add("FOLD", fold).Add("PROGRESS", progress);
    table.Log("MAIN_TASK");
    // The second event starts from an empty table, not from Common(), and carries just these three
    // fields.
    EventParameters()
        .Add("area_id", areaKey)
        .Add("area_progress", progress)
        .Add("task_id", questID)
        .Track("area_state");
}

void AnalyticsController::LogEvent_QUEST_LIST_ACTION(std::string_view type, std::string_view areaKey,
                                                     const std::vector<int>& quests) {
    auto table = EventParameters::Common();
    table.UserLevel().EverPaid().QuestsDone().ConnectedDays().Add("CATEGORY", areaKey).Add("TYPE", type);
    table.Add("QUEST_LIST", JoinTexts(quests, ";")).Log("QUEST_LIST_ACTION");
}

void AnalyticsController::LogEvent_QuestPassRate(int categoryCount, const PassRate& data) {
    auto table = EventParameters::Common();
    // IsFirstPlay_V2 is no plain getter: it can write the preferences and mark the save, so this
    // report may change both.
    table.Add("ov_uid", GameFacts::PlayerId()).Add("first_time", IsFirstPlay_V2() ? 1 : 0);
    // UTC time with the T quoted as a literal; the text itself carries no zone.
    table.Add("device_wdate_key", DateTime::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss"));
    table.Add("quest_id", data.Id).Add("quest_category", data.Category).Add("retention", GetConnectedDays());
    table.Add("start_or_clear", IsStart(data) ? 1 : 2).Add("quest_repeat_count", data.RepeatCount);
    table.Add("connect_count", data.ConnectCount).Add("quest_category_repeat_count", categoryCount);
    table.UserLevel().ConnectedDays().EverPaid().Log("QUEST_PASS_RATE");

    // The category decides which design table the id is looked up in. Other categories, and ids
    // without a design, stop at QUEST_PASS_RATE.
    if (data.Category == MergeBoardIdent::MainOrder) {
        if (const auto* order = Design::Find<QuestOrderDesign>(data.Id)) LogEvent_Ta_QuestOrderPassRate(data, *order);
    } else if (data.Category == MergeBoardIdent::Main) {
        if (const auto* quest = Design::Find<QuestDesign>(data.Id)) LogEvent_Ta_QuestPassRate(data, *quest);
    }
}

void AnalyticsController::LogEvent_MissionGame_QuestClear(int count) {
    auto table = EventParameters::Common();
    table.Counted("QUEST_CLEARED")
        .Add("QUEST_ORDER", count)
        .EverPaid()
        .UserLevel()
        .ConnectedDays()
        .Log("QUEST_CLEARED");
    for (const auto& [cleared, milestone] : QuestMilestones) {
        if (cleared == count) LogAttributionEvent(milestone);
    }
    LogAttributionEvent(AttributionEvent::quest_cleared);
}

void AnalyticsController::ReportQuestFinished(int questId) {
    if (questId == Define::LemonTree_QuestId) LogAppEvent_Attribution("first_openrestaurant");
    if (questId == Define::FlowerGarden_QuestId) LogAppEvent_Attribution("open_flowershop");
}

void AnalyticsController::LogEvent_RESTAURANT_STARTS(const QuestDesign* data) {
    if (!data || !UserData::Instance) return;
    // Read as the number of runs before this one, so the event must be sent before the counter is
    // raised. With 0 stored, open_times is 1 and is_first_open is true.
    const int earlierRuns = UserData::Instance->EventDataLocal->LemonActivityNum;
    auto table = EventParameters::Common();
    // The empty check comes first because front() on an empty vector is undefined behaviour.
    table.Add("event_id", data->Id).Add("item_id", data->NeedItem.empty() ? "" : data->NeedItem.front());
    table.Add("open_times", earlierRuns + 1).Add("is_first_open", earlierRuns == 0).Track("restaurant_starts");
}

void AnalyticsController::LogEvent_RESTAURANT_END(int level, int id) {
    const auto& save = UserData::Instance;
    // Fetches the running event's id and clears it at once, so a second call for the same run
    // finds 0 and sends nothing. The id that is sent is the argument, not the stored one.
    if (!save || std::exchange(save->EventDataLocal->CurrentLemonActivityId, 0) == 0) return;
    EventParameters::Common().Add("event_level", level).Add("event_id", id).Track("restaurant_end");
}

}  // namespace orvale
