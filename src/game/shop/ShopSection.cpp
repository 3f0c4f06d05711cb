/*
 * Turns the flat list of goods on sale into the ordered sections that the shop shows. Build reads
 * the tab order for the place the shop was opened from, gathers the entries of each listed tab and
 * hands them to the constructor, which packs them into rows. A tab that the order does not list
 * gets no section, even when it has goods on sale.
 */
#include "game/shop/ShopSection.h"

#include "game/shop/DataShop.h"
#include "game/shop/Shop_BaseDesign.h"
#include "game/ui/scroll/ScrollerCellDataSet.h"

namespace orvale {
namespace {

constexpr int RowCapacity = 3;

const char* TabOrderKey(ShopFrom from) {
    switch (from) {
        case ShopFrom::MissionGameEvent: return "TabOrder_Event";
        case ShopFrom::MissionGameFlower: return "TabOrder_Flower";
        case ShopFrom::MissionGameCityMan: return "TabOrder_CityMan";
        case ShopFrom::MissionGameSeason: return "TabOrder_Winter21";
        case ShopFrom::MissionGameFortress: return "TabOrder_Fortress";
        default: return "TabOrder";
    }
}

}  // namespace

ShopSection::List ShopSection::Build(ShopFrom from) {
    const std::vector<ShopData> onSale = DataShop::GetAppearedDatas();
    const auto& order = Design::Get<Shop_BaseDesign>(TabOrderKey(from));
    List sections;
    for (const std::string& key : order.Var_1) {
        // A tab listed twice would give two sections with the same entries.
        if (std::ranges::count(order.Var_1, key) > 1) throw DesignError(order.Key + " lists the tab " + key + " twice");
        std::vector<ShopData> entries = onSale;
        std::erase_if(entries, [&](const ShopData& entry) { return KeyOf(entry->TabID) != key; });
        if (!entries.empty()) sections.push_back(std::make_shared<ShopSection>(std::move(entries)));
    }
    return sections;
}

std::string ShopSection::KeyOf(const std::string& tab) {
    return DataShop::IsLocalEventSaleTab(tab) ? DataShop::EventSale : tab;
}

ShopSection::ShopSection(std::vector<ShopData> entries) {
    // A tab's entries may stand in the tables of several features.
    std::ranges::stable_sort(entries, {}, &BaseShopData::Index);
    ScrollerCellDataSet<ShopData> grid(RowCapacity);
    for (const ShopData& entry : entries) grid.SetLastOrAdd(entry, entry->ShopItemSize);
    for (const auto& row : grid) _rows.emplace_back(row.begin(), row.end());
    // Sorted while the null cells are still in, so a row of one entry and two nulls counts as
    // three cells, not one. Rows of equal length keep their order.
    std::ranges::stable_sort(_rows, {}, &Row::size);
    for (Row& row : _rows) std::erase(row, nullptr);
    // First() needs an entry, so `entries` must not be empty; Build skips such tabs.
    _tab = First().TabID;
}

std::vector<ShopData> ShopSection::Entries() const {
    std::vector<ShopData> entries;
    for (const Row& row : _rows) entries.insert(entries.end(), row.begin(), row.end());
    return entries;
}

void ShopSection::SetNewItem(bool isNew) {
    for (const ShopData& entry : Entries()) entry->IsNewItem = isNew;
}

}  // namespace orvale
