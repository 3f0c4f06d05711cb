#pragma once

#include "engine/base/Enum.h"
#include "engine/core/OrderedMap.h"
#include "game/friends/UserModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvale {

ORVALE_ENUM(FriendType, Real = 1, Fake = 2, Separator = 3);
ORVALE_ENUM(FriendRequestType, None = 0, RequestReceived = 1, RequestSent = 2);
ORVALE_ENUM(FriendState, None = 0, MyFriend = 1, Unfriend = 2);
ORVALE_ENUM(FakeFriendStatus, None = 0, Recommended = 1, Request = 2, Received = 3, Reject = 4, Friend = 5);

/// One row of a friend list: a player on the server, a neighbour whom the game plays, or a heading. Times are ticks
/// of the game clock; 0 means never.
struct IFriendData {
    std::string Name;
    /// The server's user id; the town's neighbours use "-1", "-2", ...
    std::string UniqueID;
    int Level = 0;
    int ProfileImg = 0;
    int64_t LatestAccessTime = 0;
    std::shared_ptr<UserModel> User;
    orvale::FriendType FriendType = orvale::FriendType::Real;
    /// The player's last exchange of each kind.
    OrderedMap<std::string, int64_t> InteractionDatas;
    /// When the friend last gave of each kind; read by the neighbours' present rules.
    OrderedMap<std::string, int64_t> InteractedDatas;
    OrderedMap<std::string, int> InteractionCount;
    int presentUID = 0;
    orvale::FriendRequestType FriendRequestType{};

    virtual ~IFriendData() = default;

    virtual bool CheckCanInteractionFriend(const std::string& key) const { return CheckInteraction(key, 1); }
    /// No exchange yet, or the last lies at least that many calendar days back.
    virtual bool CheckInteraction(const std::string& key, int coolTimeDays) const;
    virtual void AddInteraction(const std::string& key, bool checker);
    virtual void AddInteractionCount(const std::string& key, int count);
    virtual int GetInteractionCount(const std::string& key) const;
    virtual void Update(const IFriendData& /*friend*/) {}
    virtual bool CheckCanAppear() const { return false; }
    virtual void TryAppear() {}
    virtual bool CheckCanRemove() const { return true; }
    virtual bool CheckCanSendGift() const { return true; }
    virtual void TrySendGift() {}
    virtual int GetCurrentLevel() const { return Level; }
    virtual FakeFriendStatus GetFakeFriendStatus() const { return FakeFriendStatus::None; }
    virtual void SetFakeFriendStatus(FakeFriendStatus /*status*/) {}
    virtual int GetFamiliarity() const = 0;
};

/// Rows by user id, in the order they were added.
using FriendMap = OrderedMap<std::string, std::shared_ptr<IFriendData>>;

/// Calendar days from the day of `ticks` to today by the game clock: 1 means yesterday, however late.
double FlooredDayDifference(int64_t ticks);

/// 1 + 2 + ... + count, the familiarity that so many exchanges are worth.
int64_t ExchangeScore(int count);

}  // namespace orvale
