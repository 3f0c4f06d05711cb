#include "game/analytics/AnalyticsController.h"
#include "game/analytics/EventParameters.h"

namespace orvale {

void AnalyticsController::LogEvent_EVENT_POINT_EARNED(std::string_view eventKey, int value, int questID,
                                                      EventPointEarnedCategory category) {
    auto table = EventParameters::Common();
    table.Add("EVENT_KEY", eventKey).Add("AMOUNT", value).Add("QUEST_ID", questID).Add("CATEGORY", category);
    table.UserLevel().EverPaid().ConnectedDays().Log("EVENT_POINT_EARNED");
}

void AnalyticsController::LogEvent_EVENT_POINT_EARNED(std::string_view eventKey, int value, std::string_view productID,
                                                      EventPointEarnedCategory category) {
    auto table = EventParameters::Common();
    table.Add("EVENT_KEY", eventKey).Add("AMOUNT", value).Add("PRODUCT_ID", productID).Add("CATEGORY", category);
    table.UserLevel().EverPaid().ConnectedDays().Log("EVENT_POINT_EARNED");
}

void AnalyticsController::LogEvent_EVENT_POINT_SPENT(std::string_view eventKey, int value, std::string_view shopItem,
                                                     EventPointSpentCategory category) {
    auto table = EventParameters::Common();
    table.Add("EVENT_KEY", eventKey).Add("AMOUNT", value).Add("ITEM", shopItem).Add("CATEGORY", category);
    table.UserLevel().EverPaid().ConnectedDays().Log("EVENT_POINT_SPENT");
}

}  // namespace orvale
