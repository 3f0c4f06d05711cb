/*
 * Turns an item type into the amount it gives, by using its level as an index into a short table.
 */
#include "game/board/design/CalcItem.h"

#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"

#include <algorithm>
#include <span>

namespace orvale {
namespace {

constexpr int Worth[] = {1, 3, 8, 20, 50, 120};
constexpr int EnergyWorth[] = {1, 5, 15, 40, 100};

// The levels argument is the only upper bound on the index, so it must not exceed the table's
// length. Gold of level 3 gives worth[2], which is 8; level 0 or 7 gives 0.
int WorthIn(ItemCategory category, int levels, ItemType type, std::span<const int> worth = Worth) {
    const int level = DataItem::GetLevel(type);
    return DataItem::GetCategory(type) == category && level >= 1 && level <= levels ? worth[level - 1] : 0;
}

}  // namespace

int CalcItem::GetGold(ItemType type) { return WorthIn(ItemCategory::Gold, 6, type); }

int CalcItem::GetExp(ItemType type) { return WorthIn(ItemCategory::XP, 5, type); }

int CalcItem::GetJewel(ItemType type) { return WorthIn(ItemCategory::Jewel, 4, type); }

int CalcItem::GetEnergy(ItemType type) { return WorthIn(ItemCategory::huoli, 5, type, EnergyWorth); }

int CalcItem::GetLobbyEventExp(ItemType type) {
    // A type has one category, so at most one term is not 0. The design row is consulted only when
    // all three are 0.
    const int fixed = WorthIn(ItemCategory::wanshengjie_jingyanzhi, 5, type) +
                      WorthIn(ItemCategory::dongtian_21_jingyanzhi, 5, type) +
                      WorthIn(ItemCategory::chuntian_22_jingyanzhi, 3, type);
    const ItemDesign* row = DataItem::GetData(type);
    return fixed > 0 || !row || !row->ItemTap ? fixed : std::max(0, row->ItemTap->LobbyEventXP);
}

}  // namespace orvale
