/*
 * Makes the random choices of a quest board from its design tables. A quest draw narrows the rows
 * by level, then by slot, then by the item asked for last, and picks among the rest by weight. The
 * seed draw weighs its whole table, and the ad check compares a slot with the limits in the record
 * and the level table.
 */
#include "game/farm_garden/quest_board/BoardTaskDataUtils.h"

#include "game/data/UserData.h"
#include "game/farm_garden/FarmBoardQuestLocal.h"
#include "game/farm_garden/quest_board/BoardQuestDesign.h"
#include "game/farm_garden/quest_board/QuestBoardKind.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/CollectionUtils.h"

#include <algorithm>

namespace orvale {

// Only a reference to the kind is kept; the tables are read at each call.
const BoardTaskDataUtils FarmBoardTaskDataUtils{QuestBoardKind::Farm};
const BoardTaskDataUtils FlowerBoardTaskDataUtils{QuestBoardKind::Flower};

namespace {

using Rows = std::vector<const BoardQuestDesign*>;

/// The level must lie in the row's range, both ends included.
bool FitsLevel(const BoardQuestDesign& row, int level) {
    // A short range is a data error and throws, rather than reading past the end of the list. With
    // 2 and 5, levels 2 to 5 fit and 6 does not.
    if (row.QuestLevel.size() < 2)
        throw DesignError("quest " + std::to_string(row.Id) + " needs two entries in QuestLevel");
    return row.QuestLevel[0] <= level && level <= row.QuestLevel[1];
}

bool FitsSlot(const BoardQuestDesign& row, int slotIndex) {
    return row.AppearableBoard.empty() ||
           std::ranges::find(row.AppearableBoard, slotIndex) != row.AppearableBoard.end();
}

/// Leaves out the quests that ask for the item of the one before, unless that would leave nothing.
Rows WithoutRepeat(const Rows& candidates, const BoardQuestDesign* before) {
    if (!before || candidates.size() < 2) return candidates;
    Rows others;
    // Compares items, not ids, so another quest for the same item is left out too.
    std::ranges::copy_if(candidates, std::back_inserter(others),
                         [before](const BoardQuestDesign* row) { return row->NeedItem != before->NeedItem; });
    return others.empty() ? candidates : others;
}

}  // namespace

int BoardTaskDataUtils::GetNewQuestID(int slotIndex, int beforeId) const {
    const Rows all = _kind.Quests();
    Rows candidates = all;
    // Without user data there is no level to test, and quests of all levels stay in the draw.
    if (UserData::Instance) {
        const int level = _kind.Record(*UserData::Instance).Level.Value();
        std::erase_if(candidates, [level](const BoardQuestDesign* row) { return !FitsLevel(*row, level); });
    }
    std::erase_if(candidates, [slotIndex](const BoardQuestDesign* row) { return !FitsSlot(*row, slotIndex); });
    // Must come before the draw, which needs at least one weight.
    if (candidates.empty()) return 0;

    if (beforeId != 0) {
        // Searched in all rows, not in the candidates: the last quest may no longer fit the level,
        // yet its item should still be avoided.
        const auto before = std::ranges::find_if(all, [beforeId](const auto* row) { return row->Id == beforeId; });
        candidates = WithoutRepeat(candidates, before == all.end() ? nullptr : *before);
    }
    std::vector<int> weights;
    // Weights are pushed in candidate order, so the drawn index points back to its row.
    for (const BoardQuestDesign* row : candidates) weights.push_back(row->AppearChance);
    return candidates.at(AppUtils::RandomWeightedList(weights))->Id;
}

ItemType BoardTaskDataUtils::GetRandomSeeds() const {
    const auto seeds = _kind.Seeds();
    if (seeds.empty()) throw DesignError("the quest board's seed table has no rows");
    std::vector<int> weights;
    for (const SeedsDesign* seed : seeds) weights.push_back(seed->AppearChance);
    // The row's name is converted to an item type, so it must be spelled as the enum has it.
    return AppCommonUtils::ToEnumString<ItemType>(seeds.at(AppUtils::RandomWeightedList(weights))->Name);
}

const BoardQuestDesign* BoardTaskDataUtils::GetData(int questId) const { return _kind.Quest(questId); }

bool BoardTaskDataUtils::IsAdsType(const DataFarmBoard& slot, const FarmBoardQuestLocal& record) const {
    const BoardQuestDesign* row = slot.GetData(_kind);
    // AdsChance is only a switch here: 1 and 50 act alike.
    if (!row || row->AdsChance == 0) return false;
    if (!record.CanSeeAds()) return false;
    // The limit itself is excluded: with Var_0 at 3, a count of 2 passes and 3 does not.
    return record.GetCurrentAdsQuests(slot.Index) < _kind.LevelRow("MaxAds").Var_0;
}

}  // namespace orvale
