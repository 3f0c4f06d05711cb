/*
 * Keeps the state of the one event run that is held, and a history for each event that outlives
 * its runs. SetEvent opens a run, and a non-empty EventKey marks it as held. The date and level
 * checks then tell whether it still goes on or is due to end. TryFinishEvent writes the run into
 * DetailLocals and only then clears the key and times, because the history is built from them.
 */
#include "game/local_event/EventDataLocal.h"

#include "engine/base/Design.h"
#include "game/analytics/AnalyticsController.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/EventLevelData.h"
#include "game/local_event/LocalEventDesign.h"

namespace orvale {
namespace {

/// An event that ends at its last level, and is there.
bool HasEndedAtLastLevel(const EventDataLocal& run) {
    const LocalEventDesign* event = run.GetData();
    return event && event->EventEndType == LocalEventDesign::EndsAtLastLevel && run.IsCurrentReachMaxLevel();
}

// Hands out a copy, with levels of 1 and a count of 0 for an unknown key, so that a mere question
// adds no entry to DetailLocals.
EventDataDetailLocal HistoryOf(const EventDataLocal& data, const std::string& key) {
    const auto detail = data.DetailLocals.GetOr(key);
    return detail ? *detail : EventDataDetailLocal();
}

}  // namespace

const LocalEventDesign* EventDataLocal::GetData() const {
    const std::string& key = EventKey.Value();
    return key.empty() ? nullptr : Design::Find<LocalEventDesign>(key);
}

bool EventDataLocal::IsCurrentReachMaxLevel() const {
    // GetMaxLevel gives 1 for an event without rows, so such an event counts as being at its last
    // level from level 1 on.
    return !EventKey.Value().empty() && Level.Value() >= EventLevelData::GetMaxLevel(EventKey.Value());
}

bool EventDataLocal::IsProgressDate() const {
    const DateTime now = AppUtils::GetGameTime();
    return !EventKey.Value().empty() && now >= OpenTime.Value() && now <= EndTime.Value();
}

bool EventDataLocal::IsProgress() const { return IsProgressDate() && !HasEndedAtLastLevel(*this); }

bool EventDataLocal::CheckGetReward() const {
    // The end itself still belongs to the run: IsProgressDate includes it, and only a later time
    // makes the run due.
    return !EventKey.Value().empty() && (AppUtils::GetGameTime() > EndTime.Value() || HasEndedAtLastLevel(*this));
}

// Exp and Level are not touched here; a new run relies on TryFinishEvent having brought them back
// to their start.
void EventDataLocal::SetEvent(const LocalEventDesign& event, int questId) {
    EventKey = event.Key;
    OpenTime = AppUtils::GetGameTime();
    EndTime = OpenTime.Value().AddHours(event.OpenPeriod);
    ProgressQuestID = questId;
    Quest = std::make_shared<QuestLocal>();
}

int EventDataLocal::TryFinishEvent() {
    const std::string key = EventKey.Value();
    if (key.empty()) return 0;
    // The history comes before the resets below: these calls read the level, and
    // AddPastCompleteCount copies the open and end times.
    SetMaxLevel(key, Level.Value());
    SetReachMaxLevel(key, Level.Value());
    AddPastCompleteCount(key);
    const int questId = ProgressQuestID.Value();
    // Experience first, while the key still says whose levels it follows.
    Exp = 0;
    ProgressQuestID = 0;
    DialogueQuestID = 0;
    DialogueSelectionPassed.Clear();
    CustomKeyList.Clear();
    EventKey = std::string();
    OpenTime = DateTime();
    EndTime = DateTime();
    NextDialogueQuestID = 0;
    AppEventData = {};
    LemonActivityNum = 0;
    CurrentLemonActivityId = 0;
    ActivityEventData = {};
    return questId;
}

// Creates the entry on first use, and also fills one that holds a null pointer, so callers can
// write to the result at once.
EventDataDetailLocal& EventDataLocal::Detail(const std::string& key) {
    auto& detail = DetailLocals[key];
    if (!detail) detail = std::make_shared<EventDataDetailLocal>();
    return *detail;
}

void EventDataLocal::SetMaxLevel(const std::string& key, int level) {
    auto& detail = Detail(key);
    // A lower level leaves the record alone: with 7 stored, 5 keeps 7 and 9 makes it 9.
    detail.MaxLevel = std::max(detail.MaxLevel, level);
}

void EventDataLocal::SetReachMaxLevel(const std::string& key, int level) {
    auto& detail = Detail(key);
    detail.ReachMaxLevel = std::max(detail.ReachMaxLevel, level);
}

void EventDataLocal::AddPastCompleteCount(const std::string& key) {
    auto& detail = Detail(key);
    ++detail.PastCompleteCount;
    detail.StartTime = OpenTime.Value();
    detail.EndTime = EndTime.Value();
    detail.FinishedTime = AppUtils::GetGameTime();
}

int EventDataLocal::GetPastCompleteCount(const std::string& key) const {
    const std::string& which = key.empty() ? EventKey.Value() : key;
    return which.empty() ? 0 : HistoryOf(*this, which).PastCompleteCount;
}

void EventDataLocal::ExpandEndTime(int minutes) {
    const DateTime now = AppUtils::GetGameTime();
    // With 30 minutes at 12:00, an end of 10:00 becomes 12:30, while an end of 13:00 becomes
    // 13:30.
    const DateTime base = EndTime.Value() < now ? now : EndTime.Value();
    EndTime = base.AddMinutes(minutes);
}

int EventDataLocal::GetMaxLevel(const std::string& key) const { return HistoryOf(*this, key).MaxLevel; }

int EventDataLocal::GetReachMaxLevel(const std::string& key) const { return HistoryOf(*this, key).ReachMaxLevel; }

DateTime EventDataLocal::GetLatestFinishedTime(const std::string& key) const {
    return HistoryOf(*this, key).FinishedTime;
}

void EventDataLocal::TryAddActivityData(const std::string& key, DateTime start, DateTime end,
                                        const std::string& price) {
    auto& windows = ActivityEventData.EventActivityEventDic;
    if (auto* known = windows.Find(key)) {
        // A window that still covers the new start is left as it is and not reported again. If it
        // ends at 10:00, a start at 10:00 is ignored, while one at 10:01 moves the end and is
        // reported.
        if (!known->endTime.IsSet() || known->endTime >= start) return;
        known->endTime = end;
    } else {
        windows[key] = {key, start, end};
    }
    AnalyticsController::LogEvent_TRIGGER_OFFER(key, price);
}

}  // namespace orvale
