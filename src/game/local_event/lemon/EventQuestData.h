#pragma once

#include "engine/base/Fields.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/foundation/Enums.h"

#include <string>
#include <vector>

namespace orvale {

/// An order of an event board, as the board's customers and quests read it.
struct IDesignEventQuest {
    virtual ~IDesignEventQuest() = default;
    virtual const std::string& Key() const = 0;
    virtual int Id() const = 0;
    virtual const std::vector<int>& CompleteOpenQuest() const = 0;
    virtual int RewardEventCoin() const = 0;
    virtual int RewardEventXP() const = 0;
    /// Item names; an order asks for items of the board only.
    virtual const std::vector<std::string>& NeedItem() const = 0;
    virtual const std::vector<int>& NeedItemCount() const = 0;
    /// The term the customer says when served.
    virtual const std::string& CompleteDialogue() const = 0;
    virtual const std::string& Actor() const = 0;
};

/// An order of the lemon grove.
struct EventQuestLemonTreeDesign final : IDesignEventQuest {
    std::string key;
    int id = 0;
    std::vector<int> completeOpenQuest;
    int rewardEventCoin = 0;
    int rewardEventXP = 0;
    std::vector<std::string> needItem;
    std::vector<int> needItemCount;
    std::string completeDialogue;
    std::string actor;
    ORVALE_FIELDS(Renamed("Key", key), Renamed("Id", id), Renamed("CompleteOpenQuest", completeOpenQuest),
                  Renamed("RewardEventCoin", rewardEventCoin), Renamed("RewardEventXP", rewardEventXP),
                  Renamed("NeedItem", needItem), Renamed("NeedItemCount", needItemCount),
                  Renamed("CompleteDialogue", completeDialogue), Renamed("Actor", actor))

    const std::string& Key() const override { return key; }
    int Id() const override { return id; }
    const std::vector<int>& CompleteOpenQuest() const override { return completeOpenQuest; }
    int RewardEventCoin() const override { return rewardEventCoin; }
    int RewardEventXP() const override { return rewardEventXP; }
    const std::vector<std::string>& NeedItem() const override { return needItem; }
    const std::vector<int>& NeedItemCount() const override { return needItemCount; }
    const std::string& CompleteDialogue() const override { return completeDialogue; }
    const std::string& Actor() const override { return actor; }
};

namespace EventQuestData {

/// Null for an id without a row. Throws std::out_of_range, naming "ident", for a board without orders.
const IDesignEventQuest* GetData(MergeBoardIdent ident, int id);
/// One entry for each need that names an item, in the row's order; empty for an id without a row.
std::vector<ItemCount> GetNeedItem(MergeBoardIdent ident, int id);

}  // namespace EventQuestData

}  // namespace orvale
