/*
 * Plain data that ties a profile picture to the conditions that unlock it. ORVALE_FIELDS names the
 * members a second time, so a member that is added or renamed in the struct has to be changed in
 * that list as well.
 */
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace orvale {

ORVALE_ENUM(ProfileCondition, None = 0, NeedLevel = 1, NeedCompleteQuests = 2, NeedItems = 3, NeedLobbyObjects = 4,
            NeedLocalEvents = 5, NeedCompleteArea = 6, NeedVipLevel = 7);

/// A profile picture and what unlocks it.
struct ProfileImageDesign {
    std::string Key;
    int Index = 0;
    int Order = 0;
    std::string NameKey;
    std::string NeedDescKey;
    /// All must hold.
    std::vector<ProfileCondition> ConditionList;
    int NeedLevel = 0;
    std::vector<int> NeedCompleteQuests;
    std::vector<std::string> NeedItems;
    std::vector<std::string> NeedLobbyObjects;
    std::vector<std::string> NeedLocalEvents;
    std::vector<std::string> NeedCompleteArea;
    // Above zero, the picture's cell also shows the VIP icon.
    int NeedVipLevel = 0;
    ORVALE_FIELDS(Key, Index, Order, NameKey, NeedDescKey, ConditionList, NeedLevel, NeedCompleteQuests, NeedItems,
                  NeedLobbyObjects, NeedLocalEvents, NeedCompleteArea, NeedVipLevel)
};

}  // namespace orvale
