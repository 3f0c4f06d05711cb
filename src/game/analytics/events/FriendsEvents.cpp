// Friends and their presents.
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/EventParameters.h"
#include "game/data/UserData.h"
#include "game/friends/FriendsDataLocal.h"

namespace orvale {
namespace {

bool EverFull() {
    return UserData::Instance && UserData::Instance->FriendsData &&
           UserData::Instance->FriendsData->AppEventData.FullOfFriendsType == 1;
}

void LogPresents(const char* eventName, int count) {
    EventParameters::Common()
        .UserLevel()
        .EverPaid()
        .ConnectedDays()
        .YesNo("TYPE", EverFull())
        .YesNo("CATEGORY", count > 0)
        .Add("NUMBER", count)
        .Log(eventName);
}

}  // namespace

void AnalyticsController::LogEvent_FRIENDS_FIRST_20_PEOPLE() {
    EventParameters::Common().UserLevel().EverPaid().ConnectedDays().Log("FRIENDS_FIRST_20_PEOPLE");
}

void AnalyticsController::LogEvent_FRIENDS_SEND_GIFT(int sendCount) { LogPresents("FRIENDS_SEND_GIFT", sendCount); }

void AnalyticsController::LogEvent_FRIENDS_GET_GIFT(int getCount) { LogPresents("FRIENDS_GET_GIFT", getCount); }

void AnalyticsController::LogEvent_FRIENDS_REPEAT_POPUP(int count) {
    EventParameters::Common().Add("NUMBER", count).YesNo("TYPE", EverFull()).Log("FRIENDS_REPEAT_POPUP");
}

}  // namespace orvale
