/*
 * Looks up level rows by number or experience, falling back to the last row of the table, which
 * must therefore hold the highest level.
 */
#include "game/economy/LevelData.h"

#include "game/board/design/DataItem.h"

namespace orvale {
namespace {

const LevelDesign& LastLevel() {
    const auto& levels = Design::All<LevelDesign>();
    if (levels.empty()) throw DesignError("LevelDesign has no rows");
    return levels.back();
}

}  // namespace

std::vector<ItemType> LevelDesign::RewardItems() const {
    std::vector<ItemType> items;
    for (const std::string& name : Reward) {
        if (const ItemDesign* item = DataItem::GetDataByName(name)) items.push_back(item->ItemType());
    }
    return items;
}

const LevelDesign* LevelData::GetData(int level) { return Design::Find<LevelDesign>(level); }

const LevelDesign& LevelData::GetDataNextLevel(int level) {
    const LevelDesign* next = GetData(level + 1);
    return next ? *next : LastLevel();
}

const LevelDesign& LevelData::GetDataByExp(int exp) {
    for (const LevelDesign& level : Design::All<LevelDesign>()) {
        // Relies on rows sorted by rising Exp. With rows at 0, 100 and 150, 100 finds the row at
        // 100, but 120 finds the one at 150, not the level the player is in.
        if (level.Exp >= exp) return level;
    }
    return LastLevel();
}

}  // namespace orvale
