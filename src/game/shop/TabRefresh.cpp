/*
 * Works out what rerolling a shop tab costs and how many rerolls are left, from two design rows
 * and the stored count of refreshes made. Buy builds its terms afresh through Of, then checks,
 * charges, counts and rerolls in that order, so a refused payment changes neither the count nor
 * the goods.
 */
#include "game/shop/TabRefresh.h"

#include "game/data/UserData.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/ShopSection.h"
#include "game/shop/Shop_BaseDesign.h"

namespace orvale {
namespace {

// The reduction is rounded up: with a ShopPriceReduce of 15, a price of 50 loses (750 + 99) / 100
// = 8 and becomes 42.
int AfterVipDiscount(int price) {
    const VipLevelDesign* vip =
        SubscribeVIPController::Instance ? SubscribeVIPController::Instance->ActivePrivileges() : nullptr;
    return vip ? price - (price * vip->ShopPriceReduce + 99) / 100 : price;
}

}  // namespace

std::optional<TabRefresh> TabRefresh::Of(const std::string& tab) {
    const auto* terms = Design::Find<Shop_BaseDesign>("TabRefresh_" + tab);
    if (!terms) return {};
    const auto* limit = Design::Find<Shop_BaseDesign>("TabRefreshCount_" + tab);
    const int made = UserData::Instance->Shop->GetRefreshCount(tab);

    TabRefresh refresh{.PaidWith = EnumFromName<PurchaseType>(terms->Var_0).value_or(PurchaseType::None),
                       .Max = limit ? limit->Var_3 : 0};
    // Held at zero in case more refreshes were made than the limit allows. Without a limit row Max
    // is 0, so Buy refuses.
    refresh.Left = std::max(0, refresh.Max - made);
    if (refresh.PaidWith == PurchaseType::None) throw DesignError(terms->Key + " names no way to pay");
    if (refresh.PaidWith == PurchaseType::Coin) refresh.Price = refresh.FullPrice = terms->Var_3;
    if (refresh.PaidWith == PurchaseType::Diamond) {
        if (terms->Var_2.empty()) throw DesignError(terms->Key + " has no prices");
        // Each refresh made moves one price along, and the last price repeats: with prices 10, 20
        // and 30, the sixth refresh has made = 5, is held to index 2 and costs 30.
        refresh.FullPrice = terms->Var_2[std::min<size_t>(made, terms->Var_2.size() - 1)];
        refresh.Price = AfterVipDiscount(refresh.FullPrice);
    }
    return refresh;
}

Task<bool> TabRefresh::Buy(Ref<ShopController> shop, std::shared_ptr<ShopSection> section) {
    const std::string tab = section->Tab();
    const std::optional<TabRefresh> refresh = Of(tab);
    if (!refresh || refresh->Left == 0) co_return false;
    if (!co_await shop->CheckCanPurchase(refresh->PaidWith, refresh->Price, RewardAdsType::etc, {"RefreshButton"}))
        co_return false;
    shop->DeductCost(refresh->PaidWith, refresh->Price, JewelSpent::ShopRefresh, {tab});
    UserData::Instance->Shop->AddRefreshCount(tab, 1);
    section->Reroll();
    co_return true;
}

}  // namespace orvale
