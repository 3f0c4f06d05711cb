#pragma once

#include "engine/base/Fields.h"
#include "game/foundation/ItemType.h"

namespace orvale {

/// One player level.
struct LevelDesign {
    int Level = 0;
    /// The total experience at which it begins.
    int Exp = 0;
    /// Names of the items that reaching it gives.
    std::vector<std::string> Reward;
    ORVALE_FIELDS(Level, Exp, Reward)

    /// Without the names that are no item.
    std::vector<ItemType> RewardItems() const;
};

namespace LevelData {

/// Null for a level without a row.
const LevelDesign* GetData(int level);
/// These two give the last row when there is no such one.
const LevelDesign& GetDataNextLevel(int level);
/// The first level that begins at or above `exp`.
const LevelDesign& GetDataByExp(int exp);

}  // namespace LevelData
}  // namespace orvale
