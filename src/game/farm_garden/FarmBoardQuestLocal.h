#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "engine/core/Reactive.h"
#include "game/foundation/ItemType.h"
#include "game/foundation/ReactiveNumbers.h"

#include <memory>

namespace orvale {

/// One slot of a quest board.
struct DataFarmBoard {
    int Index = 0;
    int QuestID = 0;
    bool IsComplete = false;
    DateTime OpenTime;
    /// When the cool-down after delivery ends.
    DateTime NextQuestTime;
    bool isAdsCoolTime = false;
    /// Where the slot lies in the ranges of its quest row, from 0 to 1.
    float Rate = 0;
    ItemType RewardItemType{};
    ORVALE_FIELDS(Index, QuestID, IsComplete, OpenTime, NextQuestTime, isAdsCoolTime, Rate, RewardItemType)
};

/// The weekly quest board of the farm or of the flower garden.
struct FarmBoardQuestLocal {
    ReactiveInt Level{1};
    /// Items delivered toward the next level.
    ReactiveInt SendCount;
    ReactiveProperty<bool> IsNew;
    ReactiveProperty<int> OpenType;
    DateTime CompleteTime;
    ReactiveList<std::shared_ptr<DataFarmBoard>> Opened;
    int PlayCount = 0;
    DateTime AdsSeenLatestTime;
    int AdsSeenCount = 0;
    ORVALE_FIELDS(Level, SendCount, IsNew, OpenType, CompleteTime, Opened, PlayCount, AdsSeenLatestTime, AdsSeenCount)
};

struct FlowerBoardQuestLocal : FarmBoardQuestLocal {};

}  // namespace orvale
