/*
 * Turns currencies and amounts into text keys, sprite names and board item icons. Amounts pass
 * through one step counter that gives a size from 1 up; the size then ends either in the name of a
 * shop sprite or as the level of an item chain whose icon is looked up. The parser stands apart
 * and turns two parallel lists into typed amounts.
 */
#include "game/economy/CurrenciesData.h"

#include "game/board/design/DataItem.h"
#include "game/data/AtlasConfig.h"
#include "game/foundation/AppUtils.h"

namespace orvale::CurrenciesData {
namespace {

/// 1, plus one for each step that the amount reaches.
int SizeOf(int count, std::initializer_list<int> steps) {
    // With the steps 2, 4, 9 and 21, an amount of 4 reaches two of them and gives 3; zero or a
    // negative amount reaches none and gives 1.
    return 1 + static_cast<int>(std::count_if(steps.begin(), steps.end(), [count](int step) { return count >= step; }));
}

std::string ItemIcon(ItemCategory chain, int level) { return AtlasConfig::GetItemIcon(DataItem::TypeOf(chain, level)); }

int ExperienceSize(int count) { return SizeOf(count, {2, 4, 9, 21}); }

}  // namespace

std::string GetLocalizeKey(Currencies currency) {
    switch (currency) {
        case Currencies::Coin: return "CurrencyName_Gold";
        case Currencies::Diamond: return "CurrencyName_Jewel";
        case Currencies::XP: return "CurrencyName_XP";
        case Currencies::Energy: return "CurrencyName_Energy";
        case Currencies::EventCoin: return "CurrencyName_EventCoin";
        default: return {};
    }
}

std::string GetLocalize(Currencies currency) {
    const std::string term = GetLocalizeKey(currency);
    // An empty key goes back as it is, so the formatter is not asked for a term that does not
    // exist.
    return term.empty() ? term : AppUtils::LocFormat(term);
}

bool CheckCurrency(std::string_view key) { return key == "Diamond" || key == "Coin" || key == "Energy"; }

std::string GetCurrencyIcon(Currencies currency, int count) {
    switch (currency) {
        // Coins and diamonds get the shop heaps here, while XP gets the icon of a board item.
        case Currencies::Coin: return GetCoinShopIcon(count);
        case Currencies::Diamond: return GetDiamondShopIcon(count);
        case Currencies::XP: return GetXPIcon(count);
        case Currencies::Energy: return GetEnergyIcon();
        case Currencies::EventCoin: return GetEventCoinShopIcon();
        default: return {};
    }
}

std::string GetCoinShopIcon(int count) {
    // 1590 coins still give size 1, 1591 give size 2, and 10626 or more give size 6.
    return Format("yingbi_dengji_{0}", SizeOf(count, {1591, 3251, 5341, 7821, 10626}));
}

std::string GetDiamondShopIcon(int count) {
    return Format("zuanshi_dengji_{0}", SizeOf(count, {126, 331, 801, 1661, 3101}));
}

std::string GetCoinIcon(int count) { return ItemIcon(ItemCategory::Gold, SizeOf(count, {4, 9, 21, 51, 121})); }

std::string GetDiamondIcon(int count) { return ItemIcon(ItemCategory::Jewel, SizeOf(count, {2, 4, 9})); }

std::string GetXPIcon(int count) { return ItemIcon(ItemCategory::XP, ExperienceSize(count)); }

std::string GetHalloweenXPIcon(int count) {
    return ItemIcon(ItemCategory::wanshengjie_jingyanzhi, ExperienceSize(count));
}

std::vector<std::pair<Currencies, int>> Parser(const std::vector<std::string>& names, const std::vector<int>& counts) {
    std::vector<std::pair<Currencies, int>> amounts;
    for (size_t i = 0; i < std::min(names.size(), counts.size()); ++i) {
        // A dropped name takes its count with it, so later pairs stay matched. A repeated name
        // gives a pair each time; nothing is summed.
        if (const auto currency = EnumFromName<Currencies>(names[i], true)) amounts.emplace_back(*currency, counts[i]);
    }
    return amounts;
}

}  // namespace orvale::CurrenciesData
