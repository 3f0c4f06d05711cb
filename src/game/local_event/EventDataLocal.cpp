#include "game/local_event/EventDataLocal.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "game/analytics/AnalyticsController.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/LocalEventDesign.h"

namespace orvale {
namespace {

bool HasEndedAtLastLevel(const EventDataLocal& run) {
    const auto* event = Design::Find<LocalEventDesign>(run.EventKey.Value());
    return event && event->EventEndType == LocalEventDesign::EndsAtLastLevel &&
           !Design::Find<LocalEventLevelDesign>(Format("{0}_{1}", event->Key, run.Level.Value() + 1));
}

EventDataDetailLocal HistoryOf(const EventDataLocal& data, const std::string& key) {
    const auto detail = data.DetailLocals.GetOr(key);
    return detail ? *detail : EventDataDetailLocal();
}

}  // namespace

bool EventDataLocal::IsProgress() const {
    const DateTime now = AppUtils::GetGameTime();
    return !EventKey.Value().empty() && now >= OpenTime.Value() && now <= EndTime.Value() &&
           !HasEndedAtLastLevel(*this);
}

bool EventDataLocal::CheckGetReward() const {
    return !EventKey.Value().empty() && (AppUtils::GetGameTime() > EndTime.Value() || HasEndedAtLastLevel(*this));
}

void EventDataLocal::SetEvent(const LocalEventDesign& event, int questId) {
    EventKey = event.Key;
    OpenTime = AppUtils::GetGameTime();
    EndTime = OpenTime.Value().AddHours(event.OpenPeriod);
    ProgressQuestID = questId;
    Quest = std::make_shared<QuestLocal>();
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
        if (!known->endTime.IsSet() || known->endTime >= start) return;
        known->endTime = end;
    } else {
        windows[key] = {key, start, end};
    }
    AnalyticsController::LogEvent_TRIGGER_OFFER(key, price);
}

}  // namespace orvale
