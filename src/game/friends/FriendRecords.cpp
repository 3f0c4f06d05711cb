/*
 * Keeps the exchange records of friends: when each kind last happened, how often, and the
 * familiarity that the counts add up to. `AddInteraction` stamps the time and raises the count,
 * and `CheckInteraction` reads the stamp to say whether the wait is over. `FriendData` is filled
 * from a server user and also writes presents given to a log in the save.
 */
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/friends/FriendData.h"
#include "game/friends/FriendsController.h"
#include "game/friends/FriendsDataLocal.h"

#include <algorithm>

namespace orvale {
namespace {

constexpr int64_t FamiliarityCap = 99999;

int64_t Now() { return AppUtils::GetGameTime().Ticks(); }

}  // namespace

// Both sides lose their time of day, so this counts midnights: from 23:50 to 00:10 is 1 day, from
// 00:10 to 23:50 is 0. A date after today gives a negative number.
double FlooredDayDifference(int64_t ticks) {
    const DateTime today = AppUtils::GetGameTime().Date();
    return (today - DateTime::FromTicks(ticks).Date()).TotalDays();
}

// The nth exchange is worth n, so 4 of them give 1 + 2 + 3 + 4 = 10.
int64_t ExchangeScore(int count) {
    // The sum is kept in single precision, as the familiarity always was.
    const float sum = static_cast<float>(count) * static_cast<float>(count + 1) / 2.0f;
    return static_cast<int64_t>(sum);
}

bool IFriendData::CheckInteraction(const std::string& key, int coolTimeDays) const {
    const int64_t last = InteractionDatas.GetOr(key, 0);
    return last == 0 || FlooredDayDifference(last) >= coolTimeDays;
}

void IFriendData::AddInteraction(const std::string& key, bool checker) {
    if (!checker) {
        // Zero reads as never in `CheckInteraction`, so the wait ends at once; the count stays.
        InteractionDatas[key] = 0;
        return;
    }
    InteractionDatas[key] = Now();
    AddInteractionCount(key, 1);
}

void IFriendData::AddInteractionCount(const std::string& key, int count) { InteractionCount[key] += count; }

int IFriendData::GetInteractionCount(const std::string& key) const { return InteractionCount.GetOr(key, 0); }

FriendData::FriendData(const UserModel& user) {
    User = std::make_shared<UserModel>(user);
    Name = user.Name;
    UniqueID = user.Id;
    Level = user.Level;
    // Every friend used to show the first picture: the server's choice is the one to show.
    ProfileImg = user.ProfileImage;
    LatestAccessTime = user.SaveTimestamp.Ticks();
    presentUID = -1;
}

void FriendData::AddInteraction(const std::string& key, bool checker) {
    IFriendData::AddInteraction(key, checker);
    if (key == FriendsController::InteractionGiveKey && UserData::Instance && UserData::Instance->FriendsData) {
        UserData::Instance->FriendsData->AddInteraction(UniqueID, key);
    }
}

// `User`, `presentUID` and `FriendRequestType` keep their old values as well.
void FriendData::Update(const IFriendData& friendData) {
    Name = friendData.Name;
    UniqueID = friendData.UniqueID;
    Level = friendData.Level;
    ProfileImg = friendData.ProfileImg;
    LatestAccessTime = friendData.LatestAccessTime;
}

int FriendData::GetFamiliarity() const {
    const int give = GetInteractionCount(FriendsController::InteractionGiveKey);
    const int take = GetInteractionCount(FriendsController::InteractionReceiveKey);
    // 447 already scores 100128, above the cap, so larger counts need no sum; the final `min`
    // trims the total. 3 given and 2 taken make 6 + 3 = 9.
    const int64_t g = give > 447 ? FamiliarityCap : ExchangeScore(give);
    const int64_t r = take >= 448 ? FamiliarityCap : ExchangeScore(take);
    return static_cast<int>(std::min(FamiliarityCap, g + r));
}

namespace UserModelExtension {

std::vector<std::shared_ptr<FriendData>> ConvertData(const std::vector<std::shared_ptr<UserModel>>& users) {
    std::vector<std::shared_ptr<FriendData>> list;
    list.reserve(users.size());
    for (const auto& user : users) list.push_back(std::make_shared<FriendData>(*user));
    return list;
}

std::vector<std::shared_ptr<FriendData>> ConvertData(const std::vector<std::shared_ptr<UserModel::Friend>>& users) {
    std::vector<std::shared_ptr<FriendData>> list;
    list.reserve(users.size());
    for (const auto& user : users) list.push_back(std::make_shared<FriendData>(*user));
    return list;
}

}  // namespace UserModelExtension

void FriendInteractionData::AddInteraction(const std::string& key) { InteractionDatas[key] = Now(); }

// A key with no entry can go at once; one stamped today must stay until the date changes.
bool FriendInteractionData::CheckCanRemove(const std::string& key) const {
    const int64_t* last = InteractionDatas.Find(key);
    return !last || FlooredDayDifference(*last) >= 1;
}

}  // namespace orvale
