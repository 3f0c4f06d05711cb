#pragma once

#include "engine/base/Fields.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reactive.h"
#include "game/foundation/ReactiveNumbers.h"
#include "game/friends/FakeFriendData.h"
#include "game/friends/FriendData.h"

#include <memory>
#include <string>
#include <vector>

namespace orvale {

/// A present that waits to be taken.
struct FriendsPresent {
    FriendsPresent() = default;
    /// A present from a friend on the server.
    explicit FriendsPresent(const GiftRequestModel& gift);
    /// A present from a neighbour of the town, until tomorrow.
    explicit FriendsPresent(const IFriendData& sender);

    /// The server's notification; empty for a fake friend's present.
    std::string requestKey;
    std::string senderId;
    std::string senderNickname;
    int senderProfileImg = 0;
    int64_t sendTime = 0;
    int64_t expiredTime = 0;
    ORVALE_FIELDS(requestKey, senderId, senderNickname, senderProfileImg, sendTime, expiredTime)
};

struct FriendInteractionData {
    OrderedMap<std::string, int64_t> InteractionDatas;
    ORVALE_FIELDS(InteractionDatas)

    void AddInteraction(const std::string& key);
    int64_t GetInteraction(const std::string& key) const { return InteractionDatas.GetOr(key, 0); }
    /// Nothing under the key, or only from an earlier day.
    bool CheckCanRemove(const std::string& key) const;
};

/// The analytics counters of the friends feature.
struct FriendsAppEventData {
    int FullOfFriendsType = 0;
    int64_t LatestPresentResetTime = 0;
    int64_t LatestPopupOpenTime = 0;
    int SendPresentCountYesterday = 0;
    int ReceivePresentCountYesterday = 0;
    int PopupOpenCount = 0;
    int RewardReceiveCount = 0;
    ORVALE_FIELDS(FullOfFriendsType, LatestPresentResetTime, LatestPopupOpenTime, SendPresentCountYesterday,
                  ReceivePresentCountYesterday, PopupOpenCount, RewardReceiveCount)

    /// Counts an opening of the friends popup, from 0 on a new day.
    void TryAddOpenCount();
    void ResetPresentTime();
};

/// The player's friends, requests and presents, by user id.
struct FriendsDataLocal {
    ReactiveMap<std::string, std::shared_ptr<FriendData>> MyList;
    ReactiveMap<std::string, std::shared_ptr<FriendData>> ReceivedList;
    ReactiveMap<std::string, std::shared_ptr<FriendData>> RequestList;
    ReactiveMap<std::string, std::shared_ptr<FakeFriendData>> FakeFriendSaveDatas;
    ReactiveMap<std::string, std::shared_ptr<FriendsPresent>> PresentList;
    ReactiveInt CurrentPresentCount;
    ReactiveInt CurrentPresentIndex;
    ReactiveInt CurrentTutorialIndex;
    OrderedMap<std::string, FriendInteractionData> InteractionDatas;
    FriendsAppEventData AppEventData;
    ORVALE_FIELDS(MyList, ReceivedList, RequestList, FakeFriendSaveDatas, PresentList, CurrentPresentCount,
                  CurrentPresentIndex, CurrentTutorialIndex, InteractionDatas, AppEventData)

    using FriendList = std::vector<std::shared_ptr<FriendData>>;

    // The lists as the server last gave them; the player's own id is never stored.
    void SetMyList(const FriendList& list);
    void SetRequestList(const FriendList& list);
    void SetReceivedList(const FriendList& list);
    void AddtoRequestList(const std::shared_ptr<FriendData>& friendData);
    bool CheckRequestList(const std::string& uid) const { return RequestList.Contains(uid); }
    void RemoveReceivedList(const IFriendData& friendData);

    /// Saves a copy of the neighbour's template when it first appears.
    void SetFakeFriendStatus(const std::string& id, FakeFriendStatus status);
    void SetFakeFriendImage(const std::string& id, int picture);
    FriendMap GetFakeFriends(FakeFriendStatus status) const;
    int CountFakeFriends(FakeFriendStatus status) const;

    /// Keeps one present per sender of the list, and the neighbours' presents.
    void SetPresentList(const std::vector<std::shared_ptr<GiftRequestModel>>& gifts);
    void AddPresent(const IFriendData& sender);
    bool GetPresent(const std::string& uid, std::shared_ptr<FriendsPresent>& present) const;
    /// The presents that can be taken now.
    int GetPresentCount() const;

    /// Logs a present given today; the log keeps only today's.
    void AddInteraction(const std::string& uid, const std::string& key);
    bool CheckInteraction(const std::string& uid, const std::string& key) const;

    /// Moves the friends tutorial on, never back.
    void TryTutorial(int value);
    void TryTutorial_Force(int value) { CurrentTutorialIndex = value; }
};

}  // namespace orvale
