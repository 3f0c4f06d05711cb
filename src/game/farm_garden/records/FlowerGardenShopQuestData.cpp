/*
 * Looks up the flower garden's shop quest rows by id and draws item quests by weight; a saved item
 * quest resolves its row on first use.
 */
#include "game/farm_garden/records/FlowerGardenShopQuestData.h"

#include "engine/base/Design.h"
#include "engine/base/Random.h"
#include "game/board/random/RandomSeedTools.h"
#include "game/farm_garden/FarmLocal.h"

#include <climits>
#include <utility>
#include <vector>

namespace orvale {

const FlowerGardenShopQuestDesign* FlowerGardenShopQuestData::GetData(int id) {
    const auto& rows = Design::All<FlowerGardenShopQuestDesign>();
    if (rows.empty()) return nullptr;
    if (id < 1) return &rows.front();
    const auto* row = Design::Find<FlowerGardenShopQuestDesign>(id);
    // An id without a row falls to the last one: with rows 1 to 5, id 9 gives row 5.
    return row ? row : &rows.back();
}

const FlowerGardenShopItemQuestDesign* FlowerGardenShopItemQuestData::GetData(int id) {
    return Design::Find<FlowerGardenShopItemQuestDesign>(id);
}

const FlowerGardenShopItemQuestDesign* FlowerGardenShopItemQuestData::GetRandom(int seed) {
    const auto& rows = Design::All<FlowerGardenShopItemQuestDesign>();
    if (rows.empty()) return nullptr;
    // Seed 0 asks for a fresh random seed; other seeds go to the draw unchanged.
    if (seed == 0) seed = Random::Shared().Range(INT_MIN, INT_MAX);
    std::vector<std::pair<const FlowerGardenShopItemQuestDesign*, float>> weighted;
    for (const auto& row : rows) {
        if (row.Ratio != 0) weighted.emplace_back(&row, row.Ratio);
    }
    // A table without weights is a content error, not a crash.
    if (weighted.empty()) return nullptr;
    return RandomSeedTools::RandomSelectByWeight(weighted, seed);
}

const FlowerGardenShopItemQuestDesign* FlowerGardenShopQuestItemLocal::Data() const {
    // The exchange sets the flag and returns its old value, so the table is searched once, even
    // when the result is null.
    if (!std::exchange(_looked, true)) _data = FlowerGardenShopItemQuestData::GetData(TableId);
    return _data;
}

}  // namespace orvale
