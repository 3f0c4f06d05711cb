// The random choices that fill the flash sales' slots.
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/quests/QuestController.h"
#include "game/shop/DataShop.h"

namespace orvale::DataShop {
namespace {

/// The rows that are not taken, or all of them when every one is.
template <class Row, class Taken>
std::vector<const Row*> PreferFresh(const std::vector<const Row*>& rows, Taken isTaken) {
    // The filter works on a copy, so that the full list is still there to fall back on.
    std::vector<const Row*> fresh = rows;
    std::erase_if(fresh, isTaken);
    return fresh.empty() ? rows : fresh;
}

std::vector<const FlashSaleDesign*> Goods(std::string_view tab, std::optional<int> group, const RolledGoods& taken) {
    const int level = UserData::Instance->Level.Value();
    std::vector<const FlashSaleDesign*> goods;
    for (const auto& row : Design::All<FlashSaleDesign>()) {
        // An AppearMaxLevel of 0 lifts both bounds, the start level included.
        const bool eligible = row.AppearMaxLevel == 0 || (row.AppearStartLevel <= level && level <= row.AppearMaxLevel);
        if (eligible && row.TabID == tab && (!group || row.GroupIndex == *group)) goods.push_back(&row);
    }
    // Thrown before the taken goods are set aside. The result is therefore never empty, and the
    // callers may index it and divide by its size.
    if (goods.empty()) throw DesignError(Format("The flash sale {0} has no good for level {1}", tab, level));
    return PreferFresh(goods, [&](const FlashSaleDesign* good) { return taken.Contains(good->ItemKey); });
}

/// Coins until the roll has one good for coins; after that either currency at even odds.
RolledGood Priced(const FlashSaleDesign& good, const RolledGoods& taken) {
    const bool hasCoinGood =
        std::ranges::any_of(taken, [](const auto& other) { return other.second == Currencies::Coin; });
    // A good without a coin price costs diamonds, and one without a diamond price costs coins. If
    // it has both, say 50 coins or 5 diamonds, it costs 50 coins while no other slot sells for
    // coins; after that a toss of 0 or 1 decides.
    const bool forDiamonds =
        good.CoinCost <= 0 || (good.DiamondCost > 0 && hasCoinGood && AppUtils::RandomRange(0, 2) == 1);
    if (forDiamonds) return {good.ItemKey, Currencies::Diamond, good.DiamondCost};
    return {good.ItemKey, Currencies::Coin, good.CoinCost};
}

}  // namespace

RolledGood GetRandomItemKey(std::string_view tabID, const RolledGoods& notOverlapped) {
    const auto goods = Goods(tabID, {}, notOverlapped);
    return Priced(*goods[AppUtils::RandomRange(0, static_cast<int>(goods.size()))], notOverlapped);
}

RolledGood GetNextGroupItemKey(std::string_view tabID, std::string_view currentKey, int groupIndex,
                               const RolledGoods& notOverlapped) {
    const auto goods = Goods(tabID, groupIndex, notOverlapped);
    const auto current = std::ranges::find(goods, currentKey, &FlashSaleDesign::ItemKey);
    // Wraps around: with three goods and the current one at position 2, (2 + 1) % 3 leads back to
    // 0. A current good that is not in the list, perhaps because another slot has taken it, also
    // leads to 0.
    const size_t next = current == goods.end() ? 0 : (current - goods.begin() + 1) % goods.size();
    return Priced(*goods[next], notOverlapped);
}

std::string GetRandomInAppFlashSaleItemKey(std::string_view tabID, const std::vector<std::string>& notOverlapped) {
    std::vector<const InAppFlashSaleDesign*> packs;
    for (const auto& row : Design::All<InAppFlashSaleDesign>()) {
        if (row.TabID == tabID) packs.push_back(&row);
    }
    packs = PreferFresh(
        packs, [&](const InAppFlashSaleDesign* pack) { return std::ranges::count(notOverlapped, pack->Key) > 0; });
    std::vector<int> weights;
    // The weights keep the order of `packs`, since the rolled index is used on that list.
    for (const auto* pack : packs) weights.push_back(pack->AppearChance);
    return packs.empty() ? "" : packs[AppUtils::RandomWeightedList(weights)]->Key;
}

// Searches backwards from the needed items, one merge step per pass. If A merges into B and B into
// C, a need for C finds B, then A, and then nothing, which ends the loop. As no name is added
// twice, even a circle of merges comes to an end.
std::vector<std::string> GetQuestNeedSubItems() {
    std::vector<std::string> found, wanted;
    for (const auto& [type, count] : QuestController::GetQuestNeedList()) wanted.push_back(DataItem::GetName(type));
    while (!wanted.empty()) {
        const size_t known = found.size();
        for (const auto& item : Design::All<ItemDesign>()) {
            if (std::ranges::count(wanted, item.Merge) > 0 && std::ranges::count(found, item.Name) == 0)
                found.push_back(item.Name);
        }
        // Only the names found in this pass are looked for in the next.
        wanted.assign(found.begin() + known, found.end());
    }
    return found;
}

}  // namespace orvale::DataShop
