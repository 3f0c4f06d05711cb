/*
 * Logs how a player fares in a local event: tasks, experience, currency and the ways a story event
 * ends. It also holds the day and hour arithmetic that the lobby event loggers share. The progress
 * figure is chosen by the kind of event in the save, and the end events of a story finish their
 * tables through one common helper. Missing save data mostly turns into 0, so the event is still
 * sent.
 */
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AnalyticsTexts.h"
#include "game/analytics/EventParameters.h"
#include "game/analytics/GameFacts.h"
#include "game/board/design/DataItem.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/dialogue/LocalEventDialogueController.h"
#include "game/local_event/lemon/EventQuestData.h"
#include "game/quests/QuestLocal.h"

namespace orvale {
namespace {

// The save owns the data and may be missing. Callers test for null and keep the pointer no longer
// than their own call.
const EventDataLocal* Event() { return UserData::Instance ? UserData::Instance->EventDataLocal.get() : nullptr; }

int PastCompleteCount(std::string_view eventKey) {
    const EventDataLocal* event = Event();
    return event ? event->GetPastCompleteCount(std::string(eventKey)) : 0;
}

/// How far the held event has gone: the lemon grove's completed orders, or a story's cleared quests.
int TaskSequence() {
    const EventDataLocal* event = Event();
    if (!event) return 0;
    if (event->CheckEventKey(LocalEvent::Lemon)) return event->Quest->Completed.Count();
    // Without a dialogue controller the answer is 0, the same as for a story with no quest cleared
    // yet.
    const auto& chain = LocalEventDialogueController::Instance;
    return chain ? chain->GetPastClearQuests() : 0;
}

/// What every end of a story event tells.
EventParameters& StoryEnd(EventParameters& table, std::string_view eventKey) {
    // Adds to the caller's own table and returns that same table so that Log can follow. The
    // caller has to keep the table in a local variable until then.
    table.EverPaid().Add("TASK_SEQUENCE", TaskSequence()).Add("EVENT_PAST", PastCompleteCount(eventKey));
    return table.EventTime().Add("EVENT_KEY", eventKey).ConnectedDays();
}

bool IsEventExperience(ItemType type) {
    // Compares enum numbers with both ends included. This holds only while the five types stand
    // together in order in ItemType; another type placed between them would count as event
    // experience.
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(ItemType::shijian_jingyanzhi_01) &&
           value <= static_cast<int>(ItemType::shijian_jingyanzhi_05);
}

}  // namespace

// Both times are cut down to their day first, so this counts day changes and not spans of 24
// hours. With days turning at midnight, a start at 23:00 and a call at 01:00 the next day give 1.
// A start on a later day gives a negative number.
int AnalyticsController::GetEventStartDays(DateTime startTime) {
    return static_cast<int>((AppUtils::GetFlooredGameTime_Day() - AppUtils::GetFlooredTime_Day(startTime)).TotalDays());
}

// Counts full hours without cutting to the day, and the cast drops the rest: 90 minutes give 1.
int AnalyticsController::GetEventStartTime(DateTime startTime) {
    return static_cast<int>((AppUtils::GetGameTime() - startTime).TotalHours());
}

void AnalyticsController::LogEvent_EVENT_TASK(MergeBoardIdent boardIdent, int questID) {
    const IDesignEventQuest* row = EventQuestData::GetData(boardIdent, questID);
    auto table = EventParameters::Common();
    table.UserLevel().Add("CATEGORY", questID).EverPaid();
    // A quest without a design row is still logged, with 0 as its coin reward.
    table.Add("TASK_SEQUENCE", TaskSequence()).Add("TASK_EVENTCOIN", row ? row->RewardEventCoin() : 0);
    table.Add("EVENT_PAST", PastCompleteCount(""));
    table.EventTime().ConnectedDays().Log("EVENT_TASK");
}

void AnalyticsController::LogEvent_EVENT_EXP(ItemType itemType) {
    const ItemDesign* item = DataItem::GetData(itemType);
    const bool isEvent = IsEventExperience(itemType);
    int amount = 0;
    // An event item gives its Event_XP and any other item its XP. An item without design or tap
    // data keeps the amount 0. EXP_TYPE follows the same flag, so type and amount always agree.
    if (item && item->ItemTap) amount = isEvent ? item->ItemTap->Event_XP : item->ItemTap->XP;
    auto table = EventParameters::Common();
    table.Add("CATEGORY", static_cast<int>(itemType)).EverPaid().UserLevel();
    table.Add("EXP_TYPE", isEvent ? "Event" : "Main")
        .Add("EXP_AMOUNT", amount)
        .Add("EVENT_PAST", PastCompleteCount(""));
    table.EventTime().ConnectedDays().Log("EVENT_EXP");
}

void AnalyticsController::LogEvent_EVENT_CURRENCY(std::string_view eventKey, int totalCount) {
    auto table = EventParameters::Common();
    table.Add("EVENT_COUNT", totalCount).EverPaid().Add("UID", GameFacts::PlayerId()).UserLevel().ConnectedDays();
    // EVENT_COUNT is the total that the caller passes in, while AMOUNT is the coin balance in the
    // save at this moment.
    table.Add("EVENT_KEY", eventKey).Add("AMOUNT", UserData::Instance ? UserData::Instance->EventCoin.Value() : 0);
    table.Log("EVENT_CURRENCY");
}

void AnalyticsController::LogEvent_CITYEVENT_PLAYTIME(std::string_view eventKey, std::string_view quest) {
    auto table = EventParameters::Common();
    table.UserLevel().Add("CATEGORY", quest).EverPaid();
    table.Add("TASK_SEQUENCE", TaskSequence()).Add("EVENT_PAST", PastCompleteCount(eventKey));
    table.EventTime().ConnectedDays().Add("EVENT_KEY", eventKey).Log("CITYEVENT_PLAYTIME");
}

void AnalyticsController::LogEvent_CITYEVENT_ENDLOG(std::string_view eventKey) {
    auto table = EventParameters::Common();
    // UserLevel() hands back the table itself, so StoryEnd adds to the local variable above.
    StoryEnd(table.UserLevel(), eventKey).Log("CITYEVENT_ENDLOG");
}

void AnalyticsController::LogEvent_CITYEVENT_ENDPOPUP(std::string_view eventKey, CityEventButton cityEventButton) {
    auto table = EventParameters::Common();
    table.UserLevel().Add("CATEGORY", AnalyticsTexts::GetCityEventButtonStr(cityEventButton));
    StoryEnd(table, eventKey).Log("CITYEVENT_ENDPOPUP");
}

void AnalyticsController::LogEvent_CITYEVEMT_ONCEPOPUP(std::string_view eventKey,
                                                       CityEventOncePopup cityEventOncePopup) {
    auto table = EventParameters::Common();
    table.UserLevel().Add("CATEGORY", AnalyticsTexts::GetCityEventOncePopupStr(cityEventOncePopup));
    StoryEnd(table, eventKey).Log("CITYEVEMT_ONCEPOPUP");
}

void AnalyticsController::LogEvent_STORY_EVENT_QUEST_CLEAR(std::string_view eventKey, int questID) {
    auto table = EventParameters::Common();
    table.UserLevel().Add("UID", GameFacts::PlayerId()).EverPaid().ConnectedDays();
    table.Add("EVENT_TIME", GameFacts::EventHours());
    // The open time belongs to the event in the save, so the days are added only when its key
    // matches the given one. Otherwise EVENT_RETENTION is left out, not sent as 0, which would
    // mean the first day.
    if (const EventDataLocal* event = Event(); event && event->CheckEventKey(eventKey))
        table.Add("EVENT_RETENTION", GetEventStartDays(event->OpenTime.Value()));
    table.Add("EVENT_KEY", eventKey).Add("QUEST_ID", questID).Log("STORY_EVENT_QUEST_CLEAR");
}

}  // namespace orvale
