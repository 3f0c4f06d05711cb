#pragma once

#include "engine/base/Design.h"

namespace orvale {

/// A kind of decoration slot, keyed by its ChangeableType. The lists run in the order of its variants.
struct ChangeableObjectDesign {
    std::string Key;
    int Index = 0;
    /// All must be completed before the slot takes a decoration.
    std::vector<int> NeedCompleteQuest;
    int NeedVipLevel = 0;
    std::vector<std::string> NeedLobbyObjects;
    std::vector<std::string> NeedItemTypes;
    std::vector<int> NeedItemCounts;
    std::vector<int> ShowAlways;
    /// Minutes; 0 is for ever.
    std::vector<int> ItemDurations;
    std::vector<int> AfterFirstSetDialogue;
    std::vector<std::string> DefaultAfterImages;
    std::vector<int> AfterCustomQuest;
    std::vector<std::string> AfterFX;
    std::string BaseLobbyObject;
    ORVALE_FIELDS(Key, Index, NeedCompleteQuest, NeedVipLevel, NeedLobbyObjects, NeedItemTypes, NeedItemCounts,
                  ShowAlways, ItemDurations, AfterFirstSetDialogue, DefaultAfterImages, AfterCustomQuest, AfterFX,
                  BaseLobbyObject)
};

}  // namespace orvale
