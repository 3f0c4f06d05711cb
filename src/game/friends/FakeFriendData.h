#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/core/OrderedMap.h"
#include "game/friends/FriendData.h"

#include <string>

namespace orvale {

ORVALE_ENUM(AppearTimingType, QuestCleared = 1, LevelAchievement = 2);
ORVALE_ENUM(AppearType, Recommended = 1, Received = 2);
ORVALE_ENUM(GrowType, None = 0, EXPRatio = 1);
ORVALE_ENUM(RemovableType, Always = 0, Cant = 1);
ORVALE_ENUM(SendGiftType, None = 0, Number = 1, SteadyPeriod = 2, SteadyTime = 3);
ORVALE_ENUM(FakeFriendStatus, None = 0, Recommended = 1, Request = 2, Received = 3, Reject = 4, Friend = 5);

/// A neighbour whom the game plays: when they appear, how they grow and give, and their state as a friend.
struct FakeFriendData {
    std::string CurrentName;
    int CurrentImage = 0;
    orvale::AppearTimingType AppearTimingType = orvale::AppearTimingType::LevelAchievement;
    int AppearTimingValue = 0;
    orvale::AppearType AppearType = orvale::AppearType::Recommended;
    orvale::GrowType GrowType = orvale::GrowType::EXPRatio;
    float GrowValue = 1;
    orvale::RemovableType RemovableType{};
    orvale::SendGiftType SendGiftType = orvale::SendGiftType::SteadyPeriod;
    int SendGiftValue = 1;
    FakeFriendStatus Status{};
    std::string Name;
    std::string UniqueID;
    int Level = 0;
    int ProfileImg = 0;
    int64_t LatestAccessTime = 0;
    OrderedMap<std::string, int64_t> InteractionDatas;
    OrderedMap<std::string, int64_t> InteractedDatas;
    OrderedMap<std::string, int> InteractionCount;
    orvale::FriendState FriendState{};
    int presentUID = 0;
    orvale::FriendRequestType FriendRequestType{};
    ORVALE_FIELDS(CurrentName, CurrentImage, AppearTimingType, AppearTimingValue, AppearType, GrowType, GrowValue,
                  RemovableType, SendGiftType, SendGiftValue, Status, Name, UniqueID, Level, ProfileImg,
                  LatestAccessTime, InteractionDatas, InteractedDatas, InteractionCount, FriendState, presentUID,
                  FriendRequestType)
};

}  // namespace orvale
