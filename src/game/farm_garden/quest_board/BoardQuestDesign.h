#pragma once

#include "engine/base/Design.h"

#include <string>
#include <vector>

namespace orvale {

/// One order of a quest board. A list of two values is a range that each slot draws its point in.
struct BoardQuestDesign {
    int Id = 0;
    /// Weight in the draw of a new quest.
    int AppearChance = 0;
    /// Not 0: a delivered slot of this quest may become an ad slot.
    int AdsChance = 0;
    /// The name of the item type asked for.
    std::string NeedItem;
    std::vector<int> NeedItemCount;
    /// The lowest and highest board level at which it may be drawn.
    std::vector<int> QuestLevel;
    std::vector<int> RewardXP;
    std::vector<int> RewardCoin;
    std::vector<int> RewardSeed;
    /// Minutes.
    std::vector<int> Cooltime;
    /// Diamonds.
    std::vector<int> RefreshCost;
    /// The slots it may appear in; empty for all.
    std::vector<int> AppearableBoard;
    ORVALE_FIELDS(Id, AppearChance, AdsChance, NeedItem, NeedItemCount, QuestLevel, RewardXP, RewardCoin, RewardSeed,
                  Cooltime, RefreshCost, AppearableBoard)
};

struct FarmBoardQuestDesign : BoardQuestDesign {
    /// Kept for the designers; the game does not read them.
    std::string ShownObject;
    std::string ShownObjectNameKey;
    ORVALE_FIELDS(Inherited<BoardQuestDesign>(this), ShownObject, ShownObjectNameKey)
};

struct FlowerBoardQuestDesign : BoardQuestDesign {
    ORVALE_FIELDS(Inherited<BoardQuestDesign>(this))
};

/// The level rows "1".."N", "Base", and the tuning rows "MaxAds", "AdsCooltime" and "2ndLevel".
struct BoardLevelDesign {
    /// Deliveries needed to complete the level before this one.
    int NeedExp = 0;
    std::vector<std::string> RewardItem;
    std::vector<int> RewardItemCount;
    int Var_0 = 0;
    int Var_1 = 0;
    /// Hours, of the "Base" row.
    int OpenTime = 0;
    int BreakTime = 0;
    ORVALE_FIELDS(NeedExp, RewardItem, RewardItemCount, Var_0, Var_1, OpenTime, BreakTime)
};

struct FarmBoardLevelDesign : BoardLevelDesign {
    ORVALE_FIELDS(Inherited<BoardLevelDesign>(this))
};

struct FlowerBoardLevelDesign : BoardLevelDesign {
    ORVALE_FIELDS(Inherited<BoardLevelDesign>(this))
};

/// A seed that a quest may pay, and its weight in the draw.
struct SeedsDesign {
    std::string Name;
    int AppearChance = 0;
    ORVALE_FIELDS(Name, AppearChance)
};

struct FarmSeedsDesign : SeedsDesign {
    ORVALE_FIELDS(Inherited<SeedsDesign>(this))
};

struct FlowerSeedsDesign : SeedsDesign {
    ORVALE_FIELDS(Inherited<SeedsDesign>(this))
};

}  // namespace orvale
