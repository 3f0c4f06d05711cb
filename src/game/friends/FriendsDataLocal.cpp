/*
 * Keeps the saved side of the friends feature: lists by user id, neighbours' records, waiting
 * presents and the times of past exchanges. Lists from the server are reconciled with the saved
 * ones: missing entries go, the player's own id is skipped, and friends and sent requests keep
 * their existing records. Neighbours get a saved copy of their design when their status is first
 * set, which needs a living FriendsController. Times are stored as ticks of the game clock, and
 * the daily limits compare them by day.
 */
#include "game/friends/FriendsDataLocal.h"

#include "engine/core/Log.h"
#include "game/foundation/AppUtils.h"
#include "game/friends/FriendsController.h"
#include "game/net/UidController.h"

#include <unordered_set>

namespace orvale {
namespace {

int64_t Now() { return AppUtils::GetGameTime().Ticks(); }

// An empty id is never the player's own, even while the player's id is itself empty.
bool IsOwnId(const std::string& id) { return !id.empty() && id == UidController::Instance().Id(); }

using SavedList = ReactiveMap<std::string, std::shared_ptr<FriendData>>;

// An empty list from the server therefore clears the saved one.
void DropMissing(SavedList& saved, const FriendsDataLocal::FriendList& list) {
    std::unordered_set<std::string> kept;
    for (const auto& entry : list) kept.insert(entry->UniqueID);
    for (const std::string& id : saved.Keys()) {
        if (!kept.contains(id)) saved.Remove(id);
    }
}

/// Keeps the records that are already saved, so that their exchanges survive a reload.
void UpdateInPlace(SavedList& saved, const FriendsDataLocal::FriendList& list) {
    DropMissing(saved, list);
    for (const auto& entry : list) {
        if (IsOwnId(entry->UniqueID)) continue;
        // The existing object is updated rather than replaced, so lists already handed out keep
        // pointing at the live record.
        if (auto* existing = saved.Find(entry->UniqueID)) {
            (*existing)->Update(*entry);
        } else {
            saved.Add(entry->UniqueID, entry);
        }
    }
}

}  // namespace

// For a present that came through the server. The sender's details can be absent, which leaves the
// nickname empty.
FriendsPresent::FriendsPresent(const GiftRequestModel& gift)
    : requestKey(gift.RequestKey),
      senderId(gift.SenderID),
      senderNickname(gift.From ? gift.From->Name : ""),
      sendTime(gift.RegDate.Ticks()),
      expiredTime(gift.ExpireDate.Ticks()) {}

// For a present made on the device, which has no request key. It lasts until the next midnight of
// the game clock: sent at 15:00, it expires 9 hours later.
FriendsPresent::FriendsPresent(const IFriendData& sender)
    : senderId(sender.UniqueID),
      senderNickname(sender.Name),
      senderProfileImg(sender.ProfileImg),
      sendTime(Now()),
      expiredTime(AppUtils::GetGameTime().Date().AddDays(1).Ticks()) {}

void FriendsAppEventData::TryAddOpenCount() {
    // The day must be compared before the next line overwrites the last opening time. The first
    // opening of a new day ends with a count of 1.
    if (FlooredDayDifference(LatestPopupOpenTime) >= 1) PopupOpenCount = 0;
    LatestPopupOpenTime = Now();
    ++PopupOpenCount;
}

void FriendsAppEventData::ResetPresentTime() {
    LatestPresentResetTime = Now();
    SendPresentCountYesterday = 0;
    ReceivePresentCountYesterday = 0;
}

void FriendsDataLocal::SetMyList(const FriendList& list) { UpdateInPlace(MyList, list); }

void FriendsDataLocal::SetRequestList(const FriendList& list) { UpdateInPlace(RequestList, list); }

// Unlike the other two lists, a received entry replaces the saved record instead of updating it.
void FriendsDataLocal::SetReceivedList(const FriendList& list) {
    DropMissing(ReceivedList, list);
    for (const auto& entry : list) {
        if (!IsOwnId(entry->UniqueID)) ReceivedList.Set(entry->UniqueID, entry);
    }
}

void FriendsDataLocal::AddtoRequestList(const std::shared_ptr<FriendData>& friendData) {
    if (!IsOwnId(friendData->UniqueID)) RequestList.Set(friendData->UniqueID, friendData);
}

void FriendsDataLocal::RemoveReceivedList(const IFriendData& friendData) { ReceivedList.Remove(friendData.UniqueID); }

void FriendsDataLocal::SetFakeFriendStatus(const std::string& id, FakeFriendStatus status) {
    // The design is copied on first use, so later changes touch the saved record and not the
    // shared design. With no controller or an unknown id, nothing is saved.
    if (!FakeFriendSaveDatas.Contains(id)) {
        const FakeFriendData* design =
            FriendsController::Instance ? FriendsController::Instance->GetFakeFriendData(id) : nullptr;
        if (!design) {
            Log::Error("No neighbour " + id + " in the fake friends list");
            return;
        }
        FakeFriendSaveDatas.Add(id, std::make_shared<FakeFriendData>(*design));
    }
    (*FakeFriendSaveDatas.Find(id))->Status = status;
}

void FriendsDataLocal::SetFakeFriendImage(const std::string& id, int picture) {
    if (auto* saved = FakeFriendSaveDatas.Find(id)) (*saved)->ProfileImg = picture;
}

// The map is new but its records are the saved ones, so a status changed through it changes the
// saved data.
FriendMap FriendsDataLocal::GetFakeFriends(FakeFriendStatus status) const {
    FriendMap found;
    for (const auto& [id, fake] : FakeFriendSaveDatas) {
        if (fake->Status == status) found.Add(id, fake);
    }
    return found;
}

int FriendsDataLocal::CountFakeFriends(FakeFriendStatus status) const {
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& [id, fake] : FakeFriendSaveDatas) count += fake->Status == status;
    return count;
}

void FriendsDataLocal::SetPresentList(const std::vector<std::shared_ptr<GiftRequestModel>>& gifts) {
    std::unordered_set<std::string> senders;
    for (const auto& gift : gifts) senders.insert(gift->SenderID);
    for (const std::string& id : PresentList.Keys()) {
        // A present stored under an empty id is kept, whatever the server lists.
        if (!id.empty() && !senders.contains(id)) PresentList.Remove(id);
    }
    // One present is held for each sender: of two gifts from the same sender, the later in the
    // list stays.
    for (const auto& gift : gifts) PresentList.Set(gift->SenderID, std::make_shared<FriendsPresent>(*gift));
}

void FriendsDataLocal::AddPresent(const IFriendData& sender) {
    PresentList.Set(sender.UniqueID, std::make_shared<FriendsPresent>(sender));
}

// When nothing is found, the caller's pointer keeps its former value.
bool FriendsDataLocal::GetPresent(const std::string& uid, std::shared_ptr<FriendsPresent>& present) const {
    const auto* found = PresentList.Find(uid);
    if (!found) return false;
    present = *found;
    return true;
}

int FriendsDataLocal::GetPresentCount() const {
    int count = 0;
    for (const auto& [id, present] : PresentList) {
        // A neighbour's present counts only while the neighbour is a friend and the present can be
        // received. A player's needs an entry in MyList, and presents from anyone else are not
        // counted.
        if (const auto* fake = FakeFriendSaveDatas.Find(id)) {
            count += (*fake)->Status == FakeFriendStatus::Friend &&
                     (*fake)->CheckCanInteractionFriend(FriendsController::InteractionReceiveKey);
        } else if (const auto* mine = MyList.Find(id)) {
            count += (*mine)->CheckInteraction(FriendsController::InteractionReceiveKey, 1);
        }
    }
    return count;
}

void FriendsDataLocal::AddInteraction(const std::string& uid, const std::string& key) {
    // Old records are cleared before the new one is written, so the exchange noted below cannot be
    // swept away by the same call.
    for (const std::string& id : InteractionDatas.Keys()) {
        if (InteractionDatas.Find(id)->CheckCanRemove(key)) InteractionDatas.Remove(id);
    }
    InteractionDatas[uid].AddInteraction(key);
}

bool FriendsDataLocal::CheckInteraction(const std::string& uid, const std::string& key) const {
    const FriendInteractionData* entry = InteractionDatas.Find(uid);
    // No record means that the exchange is open. Otherwise it opens again once the day has changed
    // since the stored time, not after a full 24 hours.
    return !entry || FlooredDayDifference(entry->GetInteraction(key)) >= 1;
}

void FriendsDataLocal::TryTutorial(int value) {
    // The index only moves forward: at 3, a call with 2 changes nothing.
    if (CurrentTutorialIndex.Value() < value) CurrentTutorialIndex = value;
}

}  // namespace orvale
