/*
 * Turns a row of either shop table into one entry with parsed enums, a card width and date
 * windows. Both constructors call ReadTexts, which goes on to SetHeight and SetDates, so the text
 * columns have to be filled before it runs. Has and IsAvailableDate then work on the parsed values
 * alone.
 */
#include "game/shop/BaseShopData.h"

#include "game/foundation/AppUtils.h"

namespace orvale {

BaseShopData::BaseShopData(const ShopDesign& row) : ShopDesign(row), ShopItemSize(1) { ReadTexts(); }

BaseShopData::BaseShopData(const Shop_InAppDesign& row) : StoreProductColumns(row) {
    // Copies only the columns that both tables share; those of ShopDesign alone keep their
    // defaults.
    static_cast<ShopEntryDesign&>(*this) = row;
    ReadTexts();
    // The three values come as a set: with fewer, both keys stay empty and the count stays 0.
    if (LobbyEventShopOpened.size() < 3) return;
    LobbyEventShopOpenedEventKey = LobbyEventShopOpened[0];
    LobbyEventShopOpenedShopKey = LobbyEventShopOpened[1];
    LobbyEventShopOpenedPurchasedCount = Strings::ParseInt(LobbyEventShopOpened[2]);
}

void BaseShopData::ReadTexts() {
    for (const std::string& name : ShopEntryDesign::SaleTypes) {
        const SaleType type = EnumFromName<SaleType>(name).value_or(SaleType::None);
        // An unknown sale type ends the construction, while an unknown purchase type just leaves
        // PurchaseType at None.
        if (type == SaleType::None) throw DesignError("Shop entry " + Key + " has the unknown sale type " + name);
        SaleTypes.push_back(type);
    }
    using enum orvale::PurchaseType;
    constexpr std::pair<std::string_view, orvale::PurchaseType> Means[] = {
        {"Free", Free}, {"Coins", Coin}, {"Diamonds", Diamond}, {"IA", InApp}, {"AD", AD}};
    for (const auto& [text, type] : Means) {
        if (text == ShopEntryDesign::PurchaseType) PurchaseType = type;
    }
    SetHeight();
    SetDates();
}

void BaseShopData::SetHeight() {
    constexpr std::pair<std::string_view, float> Widths[] = {{"ShopLimitedTimeItemView", 3},
                                                             {"ShopItemViewExpandBoard", 3},
                                                             {"ShopItemViewExpandEventBoard", 3},
                                                             {"ShopItemViewEnergyBooster", 2},
                                                             {"ShopItemView2", 1}};
    if (PrefabName.empty()) PrefabName = "ShopItemView";
    // A card that is not listed keeps the width its constructor gave it.
    for (const auto& [card, width] : Widths) {
        if (card == PrefabName) ShopItemSize = width;
    }
}

void BaseShopData::SetDates() {
    for (size_t i = 0; i < std::min(StartDate.size(), EndDate.size()); ++i) {
        StartDateParse.push_back(AppUtils::GetDateParse(StartDate[i]));
        // The end day counts in full: a date parsed as 10 June 00:00:00 becomes 10 June 23:59:59.
        EndDateParse.push_back(AppUtils::GetDateParse(EndDate[i]).AddDays(1).AddSeconds(-1));
    }
}

bool BaseShopData::Has(SaleType type) const { return std::ranges::count(SaleTypes, type) > 0; }

bool BaseShopData::IsAvailableDate() const {
    const DateTime now = AppUtils::GetGameTime();
    for (size_t i = 0; i < StartDateParse.size(); ++i) {
        if (StartDateParse[i] <= now && now <= EndDateParse[i]) return true;
    }
    // An entry without a complete pair of dates is available at any time.
    return StartDateParse.empty();
}

}  // namespace orvale
