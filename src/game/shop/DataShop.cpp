/*
 * Looks up the shop's design rows and wraps them as entries, and translates between tabs, boards,
 * currencies, shop keys and product ids. Each lookup builds new entry objects, so a caller that
 * rewrites an entry's TabID or Cost changes only its own. Searches run in table order and the
 * first match wins, which decides the result wherever two rows share a product.
 */
#include "game/shop/DataShop.h"

#include "game/data/UserData.h"
#include "game/local_event/EventDataLocal.h"
#include "game/local_event/LocalEventDesign.h"
#include "game/ui/ViewDB.h"

namespace orvale::DataShop {
namespace {

constexpr std::pair<LocalEvent, MergeBoardIdent> EventBoards[] = {{LocalEvent::Lemon, MergeBoardIdent::LemonTree},
                                                                  {LocalEvent::CityMan, MergeBoardIdent::CityMan},
                                                                  {LocalEvent::Fortress, MergeBoardIdent::Fortress}};

template <class Row>
void AppendAll(std::vector<ShopData>& entries) {
    for (const Row& row : Design::All<Row>()) entries.push_back(std::make_shared<BaseShopData>(row));
}

}  // namespace

bool IsLimitedTimeTab(std::string_view tab) { return std::ranges::count(LimitedTimeTabKeys, tab) > 0; }
bool IsFlashSaleTab(std::string_view tab) { return std::ranges::count(FlashSaleTabKeys, tab) > 0; }
bool IsSeasonPassTab(std::string_view tab) { return std::ranges::count(SeasonPassTabKeys, tab) > 0; }
// "EventSale_Lemon" qualifies. "EventSpecialSale" does not, as "EventSale" is not an unbroken part
// of it.
bool IsLocalEventSaleTab(std::string_view tab) { return tab != EventSale && Strings::Contains(tab, EventSale); }

MergeBoardIdent GetBoardType(std::string_view tabID) {
    for (const auto& [event, board] : EventBoards) {
        if (GetBoardID(board) == tabID) return board;
    }
    // The event boards come first; a tab that matches nothing belongs to the Main board.
    if (tabID == FlowerSeedFlash) return MergeBoardIdent::FlowerGarden;
    return tabID == Winter21Flash ? MergeBoardIdent::Season : MergeBoardIdent::Main;
}

std::string GetBoardID(MergeBoardIdent board) {
    for (const auto& [event, eventBoard] : EventBoards) {
        const auto* row = eventBoard == board ? Design::Find<LocalEventDesign>(event) : nullptr;
        if (row) return row->ShopTabKey;
    }
    return {};
}

PurchaseType GetPurchaseType(PurchaseType otherwise, Currencies type) {
    // Only coins and diamonds have a counterpart on both sides. For the rest the caller's
    // `otherwise` comes back unchanged, here and in GetCurrencies.
    return type == Currencies::Coin      ? PurchaseType::Coin
           : type == Currencies::Diamond ? PurchaseType::Diamond
                                         : otherwise;
}

Currencies GetCurrencies(Currencies otherwise, PurchaseType type) {
    return type == PurchaseType::Coin      ? Currencies::Coin
           : type == PurchaseType::Diamond ? Currencies::Diamond
                                           : otherwise;
}

ShopData GetData(std::string_view key) {
    // A key present in both tables yields the ShopDesign row.
    if (const auto* row = Design::Find<ShopDesign>(key)) return std::make_shared<BaseShopData>(*row);
    if (const auto* row = Design::Find<Shop_InAppDesign>(key)) return std::make_shared<BaseShopData>(*row);
    return nullptr;
}

ShopData Require(std::string_view key) {
    if (ShopData entry = GetData(key)) return entry;
    throw DesignError("The shop has no entry " + std::string(key));
}

std::vector<ShopData> GetAllShopDatas() {
    std::vector<ShopData> entries;
    AppendAll<ShopDesign>(entries);
    return entries;
}

std::vector<ShopData> GetAllDatas() {
    std::vector<ShopData> entries = GetAllShopDatas();
    AppendAll<Shop_InAppDesign>(entries);
    return entries;
}

std::string InappKeyToKey(std::string_view productId) {
    // Local events may share a product, each under a key of its own.
    const std::string& runningEvent = UserData::Instance->EventDataLocal->EventKey.Value();
    for (const auto& row : Design::All<Shop_InAppDesign>()) {
        if (row.InAppKey == productId && std::ranges::count(row.LocalEvents, runningEvent) > 0) return row.Key;
    }
    // With no row for the running event, the first row that has the product decides, whichever
    // events it lists.
    const auto* row = ShopInAppData::GetDataByProductId(productId);
    return row ? row->Key : "Error";
}

// For a periodical pass only the season counts: "PeriodicalPass_1_3" gives
// "EventPassPurchase_Botanical_3", since the cut is made at the last underscore and keeps it.
std::string GetShopDetailPopup(std::string_view key) {
    if (key == EnergyBooster) return ViewDB::BuyEnergyBooster;
    if (key == "WinterSeasonPass_0") return ViewDB::SeasonPassPurchase;
    if (key == "SpringSeasonPass_0") return ViewDB::EventPassPurchase_Spring_0;
    if (key == "EasterSeasonPass_0") return ViewDB::EventPassPurchase_Easter_0;
    // PeriodicalPass_<tier>_<season>
    if (key.starts_with(PeriodicalPass + "_"))
        return "EventPassPurchase_Botanical" + std::string(key.substr(key.rfind('_')));
    return {};
}

}  // namespace orvale::DataShop

namespace orvale::ShopInAppData {

const Shop_InAppDesign* GetDataByProductId(std::string_view productId) {
    for (const auto& row : Design::All<Shop_InAppDesign>()) {
        // Without the test for an empty id, a row that has no InAppKey would match it. The result
        // points into the table, so the loop must take its rows by reference.
        if (!productId.empty() && row.InAppKey == productId) return &row;
    }
    return nullptr;
}

std::vector<const Shop_InAppDesign*> GetSubsribeDatas() {
    std::vector<const Shop_InAppDesign*> rows;
    for (const auto& row : Design::All<Shop_InAppDesign>()) {
        if (row.ProductType == "Subscription") rows.push_back(&row);
    }
    return rows;
}

int TotalUSD_Ceil(const std::vector<std::string>& productIds) {
    int total = 0;
    for (const std::string& id : productIds) {
        const auto* row = GetDataByProductId(id);
        // Rounding comes before adding: 4.50 and 0.50 make 5 + 1 = 6, not 5. An unknown id adds
        // nothing, and an id listed twice counts twice.
        if (row && row->ProductType != "Subscription") total += static_cast<int>(std::ceil(row->InAppUSD));
    }
    return total;
}

}  // namespace orvale::ShopInAppData
