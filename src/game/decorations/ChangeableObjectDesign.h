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

    /// Null, after an error, for a kind without a row.
    static const ChangeableObjectDesign* Require(std::string_view kind);

    /// Variants that cost items come first; the rest need a decoration.
    bool IsItemVariant(int variant) const;
    /// Empty unless it is an item variant.
    std::string_view ItemOf(int variant) const;
    /// Empty unless it is a decoration variant.
    std::string DecorationOf(int variant) const;
    /// -1 for a decoration that the kind does not list.
    int VariantOf(std::string_view decoration) const;
    bool IsAlwaysListed(int variant) const;
    /// 0 for a variant that lasts.
    int MinutesOf(int variant) const;
    /// 0 for none.
    int FirstDialogueOf(int variant) const;
    /// Whether the player has completed the quests that the slot waits for.
    bool IsOpen() const;
    /// Whether its decorations are held as copies that run out.
    bool IsCounted() const;

    /// What follows when a variant's time is over: its own entry, else the first, else nothing.
    std::string GetAfterImage(int variant) const;
    std::string GetAfterFX(int variant) const;
    int GetAfterCustomQuest(int variant) const;
};

}  // namespace orvale
