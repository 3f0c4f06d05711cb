// Friends and their presents.
#include "engine/base/DateTime.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/EventParameters.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/friends/FriendsDataLocal.h"

namespace orvale {
namespace {

// Reads as false when the save or its friends data is missing. The tests run left to right and
// stop at the first null, so their order has to stay as it is.
bool EverFull() {
    return UserData::Instance && UserData::Instance->FriendsData &&
           UserData::Instance->FriendsData->AppEventData.FullOfFriendsType == 1;
}

// Sending and receiving share this table, so a field added here reaches both events. CATEGORY is
// derived from the count: 0 gives the no side and 3 the yes side, while NUMBER keeps the count
// itself.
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

// Adds the real list and the fake friends whose status is Friend: 12 in MyList and 3 such fakes
// make 15. Without a save the answer is 0, the same as for a player with no friends.
int FriendCount() {
    if (!UserData::Instance || !UserData::Instance->FriendsData) return 0;
    const FriendsDataLocal& friends = *UserData::Instance->FriendsData;
    return friends.MyList.Count() + friends.CountFakeFriends(FakeFriendStatus::Friend);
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

void AnalyticsController::LogEvent_FRIENDS_SEND_REQUEST(bool fromSearch) {
    EventParameters::Common()
        .UserLevel()
        .Add("CATEGORY", fromSearch ? "Search" : "Recommendation")
        .EverPaid()
        .ConnectedDays()
        .Log("FRIENDS_SEND_REQUEST");
}

// NUMBER is read during the call, so whether it already holds the accepted friend depends on when
// the caller changes the list.
void AnalyticsController::LogEvent_FRIENDS_RESPOND(bool isAccept) {
    EventParameters::Common()
        .UserLevel()
        .Add("NUMBER", FriendCount())
        .EverPaid()
        .ConnectedDays()
        .Add("CATEGORY", isAccept ? "Agree" : "Reject")
        .Log("FRIENDS_RESPOND");
}

void AnalyticsController::LogEvent_FRIENDS_DELETE(int64_t date) {
    // The date has to be in ticks on the same clock as the game time. Both divisions drop the
    // remainder, so LAST_DAYS counts full days: 1439 minutes give 0 and 3000 minutes give 2.
    const int64_t minutes = (AppUtils::GetGameTime().Ticks() - date) / TimeSpan::TicksPerMinute;
    EventParameters::Common()
        .UserLevel()
        .Add("NUMBER", FriendCount())
        .EverPaid()
        .ConnectedDays()
        .Add("LAST_DAYS", minutes / 1440)
        .Log("FRIENDS_DELETE");
}

// NUMBER is this round of presents, TOTAL_NUMBER the whole friend count with fakes included, so
// the two may differ.
void AnalyticsController::LogEvent_FRIENDS_GIFT_EVERYONE(int sendCount) {
    EventParameters::Common()
        .UserLevel()
        .EverPaid()
        .ConnectedDays()
        .Add("NUMBER", sendCount)
        .Add("TOTAL_NUMBER", FriendCount())
        .Log("FRIENDS_GIFT_EVERYONE");
}

void AnalyticsController::LogEvent_FRIENDS_GET_REWARD(const std::string& rewardKey, int rewardCount) {
    EventParameters::Common()
        .UserLevel()
        .EverPaid()
        .ConnectedDays()
        .YesNo("TYPE", EverFull())
        .Add("CATEGORY", rewardKey)
        .Add("NUMBER", rewardCount)
        .Log("FRIENDS_GET_REWARD");
}

}  // namespace orvale
