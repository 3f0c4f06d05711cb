#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/core/OrderedMap.h"
#include "game/friends/UserModel.h"

#include <memory>
#include <string>

namespace orvale {

ORVALE_ENUM(FriendType, Real = 1, Fake = 2, Separator = 3);
ORVALE_ENUM(FriendRequestType, None = 0, RequestReceived = 1, RequestSent = 2);
ORVALE_ENUM(FriendState, None = 0, MyFriend = 1, Unfriend = 2);

/// A friend on the game server, or a request from or to one. Times are game-clock ticks.
struct FriendData {
    std::string Name;
    std::string UniqueID;
    int Level = 0;
    int ProfileImg = 0;
    int64_t LatestAccessTime = 0;
    std::shared_ptr<UserModel> User;
    /// The player's last exchange of each kind.
    OrderedMap<std::string, int64_t> InteractionDatas;
    OrderedMap<std::string, int64_t> InteractedDatas;
    OrderedMap<std::string, int> InteractionCount;
    orvale::FriendType FriendType = orvale::FriendType::Real;
    int presentUID = 0;
    orvale::FriendRequestType FriendRequestType{};
    ORVALE_FIELDS(Name, UniqueID, Level, ProfileImg, LatestAccessTime, User, InteractionDatas,
                  OmitEmpty(InteractedDatas), InteractionCount, FriendType, presentUID, FriendRequestType)
};

}  // namespace orvale
