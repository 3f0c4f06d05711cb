/*
 * Draws the pair of items a factory asks for from its design table. Rows are grouped by item name
 * once per table state; a draw shuffles the groups and takes a random row from each of the first
 * two, so the pair has two different names.
 */
#include "game/farm_garden/factories/FactoryQuestData.h"

#include "game/board/design/DataItem.h"
#include "game/foundation/LinqAssistant.h"

#include <algorithm>

namespace orvale {
namespace {

template <class Row>
ItemType ItemOf(const Row& row) {
    const ItemDesign* item = DataItem::FindByName(row.NeedItem);
    if (!item) throw DesignError(std::string(Row::TableName) + " asks for an unknown item " + row.NeedItem);
    return item->ItemType();
}

}  // namespace

template <class Row>
FactoryQuestData<Row>::Groups::Groups() {
    std::vector<std::string> names;
    for (const Row& row : Design::All<Row>()) {
        // The position in names is also the position in groups, so both lists must grow together.
        const auto found = std::ranges::find(names, row.NeedItem);
        if (found == names.end()) {
            names.push_back(row.NeedItem);
            groups.push_back({&row});
        } else {
            groups[found - names.begin()].push_back(&row);
        }
    }
}

template <class Row>
FactoryRequest FactoryQuestData<Row>::GetRandom() {
    // Shuffled in place, as the order carries over to the next draw.
    auto& groups = const_cast<Groups&>(Design::Derived<Groups>()).groups;
    if (groups.size() < 2) {
        throw DesignError(std::string(Row::TableName) + " needs rows of at least two different items");
    }
    LinqAssistant::Shuffle(groups);
    const Row& one = *LinqAssistant::Random(groups[0]);
    const Row& two = *LinqAssistant::Random(groups[1]);
    // Time and skip price are sums: rows of 300 and 420 seconds make a request of 720 seconds.
    return {ItemOf(one), ItemOf(two), TimeSpan::FromSeconds(one.Time + two.Time),
            one.TimeSkipJewel + two.TimeSkipJewel};
}

template class FactoryQuestData<FarmFactoryQuestDesign>;
template class FactoryQuestData<FlowerGardenFactoryQuestDesign>;

}  // namespace orvale
