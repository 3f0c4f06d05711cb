#pragma once

#include "engine/base/Fields.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Reactive.h"
#include "game/foundation/ReactiveNumbers.h"
#include "game/friends/FakeFriendData.h"
#include "game/friends/FriendData.h"

#include <memory>
#include <string>

namespace orvale {

/// A present that waits to be taken.
struct FriendsPresent {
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
};

}  // namespace orvale
