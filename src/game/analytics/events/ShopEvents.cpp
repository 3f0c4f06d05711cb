// The shop and the store.
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/EventParameters.h"
#include "game/analytics/GameFacts.h"
#include "game/board/design/DataItem.h"
#include "game/board/records/MergeBoardLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/EventDataLocal.h"
#include "game/shop/BaseShopData.h"
#include "game/shop/PurchaseDataLocal.h"
#include "game/shop/ShopDesign.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/SpendGroup.h"
#include "platform/Attribution.h"

namespace orvale {
namespace {

// The base for the shop events, so they share the same player fields; callers add their own and
// send it.
EventParameters Shopper() { return EventParameters::Common().UserLevel().EverPaid().ConnectedDays(); }

void LogView(const char* eventName, std::string_view category) {
    auto table = Shopper();
    table.Add("DEVICE_ID", GameFacts::DeviceId()).Add("OV_UID", GameFacts::PlayerId());
    table.Add("CATEGORY", category).Log(eventName);
}

// Kinds not listed come back unchanged as a view of the argument, so the caller's text has to
// outlive the result.
std::string_view ProductKind(std::string_view serverPurchaseType) {
    if (serverPurchaseType == "cash") return "Gem";
    if (serverPurchaseType == "coin") return "Coin";
    return serverPurchaseType == "package" ? "Package" : serverPurchaseType;
}

/// The number of empty cells. A board that was never opened counts as it would begin.
int GetRemainCount(const UserData& save, MergeBoardIdent ident) {
    auto board = save.FindBoard(ident);
    if (!board) board = MergeBoardLocal::EventBoard(ident);
    // With no board to be had from either source, every cell of the full-size grid counts as
    // empty.
    if (!board) return Define::BoardCol * Define::BoardRowMax;
    return static_cast<int>(std::ranges::count(board->BoardItems, nullptr));
}

MergeBoardIdent BoardOfEvent(const EventDataLocal& event) {
    // The first match wins, so the order matters if more than one key should match. With none, the
    // main board is measured.
    if (event.CheckEventKey(LocalEvent::Lemon)) return MergeBoardIdent::LemonTree;
    if (event.CheckEventKey(LocalEvent::CityMan)) return MergeBoardIdent::CityMan;
    return event.CheckEventKey(LocalEvent::Fortress) ? MergeBoardIdent::Fortress : MergeBoardIdent::Main;
}

void LogEvent_PURCHASED_MAIN_BOARD(const UserData& save) {
    // One text serves as the counter's name, the event's name and the attribution milestone, so
    // changing it changes all three.
    constexpr const char* Name = "PURCHASED_MAIN_BOARD";
    auto table = EventParameters::Common();
    table.Counted(Name).UserLevel().EverPaid().Add("NUMBER_OF_FIELD", GetRemainCount(save, MergeBoardIdent::Main));
    table.ConnectedDays().Log(Name);
    AnalyticsController::LogAppEvent_Attribution(Name);
}

void LogEvent_PURCHASED_EVENT_BOARD(const UserData& save) {
    constexpr const char* Name = "PURCHASED_EVENT_BOARD";
    auto table = EventParameters::Common();
    table.Counted(Name).YesNo("START_EVENT", save.EventDataLocal->IsProgress());
    // The main board counts as expanded either through the shop's own check or through the forced
    // flag being 1.
    table.YesNo("HAS_MAIN_BOARD", save.Shop->CheckBoardExpand() || save.MainBoardForceExpand.Value() == 1).EverPaid();
    table.Add("NUMBER_OF_FIELD", GetRemainCount(save, BoardOfEvent(*save.EventDataLocal)));
    table.EventPast().EventTime().ConnectedDays().Log(Name);
}

/// One of the six plain packs, `prefix`0 to `prefix`5.
bool IsCurrencyPack(std::string_view shopKey, std::string_view prefix) {
    // The length is compared first, which also keeps back() off an empty key. With "Diamonds_",
    // "Diamonds_3" passes, "Diamonds_6" fails on its digit and "Diamonds_10" on its length.
    return shopKey.size() == prefix.size() + 1 && shopKey.starts_with(prefix) && shopKey.back() >= '0' &&
           shopKey.back() <= '5';
}

void LogPurchased(const UserData& save, const Shop_InAppDesign& product, int group) {
    auto table = EventParameters::Common();
    table.Add("valueToSum", product.InAppUSD).Add("PRICE_IN_DOLLAR", product.InAppUSD);
    table.Add("PRODUCT_NAME", product.InAppKey).Platform().UserLevel().ConnectedDays();
    // Counts from the pay time now in the save, so this has to run before the present payment
    // overwrites it.
    table.Add("PLAYER_DAYS_SINCE_LAST_PURCHASE",
              static_cast<int>(AppUtils::GetFlooredDiffDays(save.Shop->LastPayTime)));
    table.Add("HELP_SHIFT_COUNT", save.HelpShiftConversationStartedCount).Add("AFTER_GROUP", group);
    const int current = GameFacts::SpendGroup(), before = SpendGroup::SyncBeforeData();
    // If the current group already equals the new one, the change has been applied and the earlier
    // value comes from SyncBeforeData. Current 3 with group 3 and earlier 2 sends 2; current 2
    // with group 3 sends 2 as well.
    table.Add("BEFORE_GROUP", current == group ? before : current).Log("PURCHASED");
}

EventParameters Goods(const BaseShopData& entry) {
    auto table = EventParameters::Common();
    // Only an entry with exactly one item is reported as that item. None or several make it a
    // pack, or an ad, named by the shop key and counted as 1.
    if (entry.ItemKey.size() != 1) {
        return table.Add("goods_type", entry.PurchaseType == PurchaseType::AD ? "ad" : "pack")
            .Add("goods_id", entry.Key)
            .Add("num", 1);
    }
    const std::string& key = entry.ItemKey[0];
    const auto item = EnumFromName<ItemType>(key);
    // A key that is no ItemType has no category, so the key itself stands as the type.
    return table.Add("goods_type", item ? EnumName(DataItem::GetCategory(*item)) : key)
        .Add("goods_id", key)
        .Add("num", entry.ItemCount.at(0));
}

void UpdatePayerProfile(const Shop_InAppDesign& product, bool isFirstPay) {
    // Taken once, so that a first payment's first and last pay times are identical.
    const DateTime now = DateTime::UtcNow();
    if (isFirstPay) AnalyticsController::LogAppEvent_Ta_UserSet(EventParameters().Add("first_pay_time", now), true);
    AnalyticsController::LogAppEvent_Ta_UserAdd(
        EventParameters().Add("total_purchase_time", 1).Add("total_revenue", product.InAppUSD));
    EventParameters last;
    last.Add("last_pay_time", now).Add("last_pay_price", product.InAppUSD).Add("last_pay_content", product.Key);
    AnalyticsController::LogAppEvent_Ta_UserSet(last);
}

}  // namespace

// Sends nothing unless the product has a design and a save is loaded. Call it while the save still
// shows the state before this payment, since both the days since the last purchase and the
// first-payment flag are read from it.
void AnalyticsController::LogEvent_Currency_Purchased(const Payment& payment, int group) {
    const auto& save = UserData::Instance;
    const auto* product = Design::Find<Shop_InAppDesign>(payment.ShopKey);
    if (!product || !save) return;
    LogPurchased(*save, *product, group);

    // Kept in a local so that the event and the payer's profile use the same answer.
    const bool isFirstPay = !save->Shop->IsPayUser;
    Attribution::TrackPurchase(payment.ShopKey, product->InAppUSD);
    EventParameters table;
    // The amount is the design's dollar price even when pay_type names another currency.
    table.Add("order_id", payment.OrderId).Add("pay_type", payment.CurrencyCode).Add("pay_amount", product->InAppUSD);
    table.Add("pay_reason", payment.ShopKey).Add("is_first_pay", isFirstPay);
    // The size of the list at this moment: this payment is included only if the caller has already
    // stored it.
    table.Add("total_purchase_count", save->PurchaseData->Datas.size()).Track("recharge_success");
    UpdatePayerProfile(*product, isFirstPay);
}

void AnalyticsController::LogEvent_Recharge(const std::string& shopKey, std::string_view currencyCode) {
    const auto* product = Design::Find<Shop_InAppDesign>(shopKey);
    if (!product || !UserData::Instance) return;
    auto table = EventParameters::Common();
    table.Add("pay_type", currencyCode).Add("pay_amount", product->InAppUSD).Add("pay_reason", shopKey);
    // Read from the save at the time of the call, as in LogEvent_Currency_Purchased, but with no
    // order id and no change to the payer's profile.
    table.Add("is_first_pay", !UserData::Instance->Shop->IsPayUser).Track("recharge");
}

void AnalyticsController::LogEvent_VIEW_SHOP_PREV_PAY(const std::string& shopKey) {
    const auto* product = Design::Find<Shop_InAppDesign>(shopKey);
    if (!product) return;
    auto table = Shopper();
    table.Add("UID", GameFacts::PlayerId())
        .Add("CATEGORY", shopKey)
        .Add("TYPE", ProductKind(product->ServerPurchaseType));
    table.Add("PRODUCT_PRICE", product->InAppUSD).Log("VIEW_SHOP_PREV_PAY");
}

void AnalyticsController::LogEvent_StroeBuy(const BaseShopData& shopData, std::string_view from, int cost) {
    // In-app purchases are left out, so store_buy covers only the other ways to pay, ads among
    // them.
    if (shopData.PurchaseType == PurchaseType::InApp) return;
    auto table = Goods(shopData);
    table.Add("cost_type", EnumName(shopData.PurchaseType))
        .Add("cost_num", cost)
        .Add("store_type", from)
        .Track("store_buy");
}

void AnalyticsController::LogEvent_PURCHASE_OFFER(const BaseShopData& shopData) {
    EventParameters::Common()
        .Add("offer_id", shopData.Key)
        .Add("price", ToText(shopData.InAppUSD))
        .Track("purchase_offer");
}

void AnalyticsController::LogEvent_TRIGGER_OFFER(std::string_view key, std::string_view price) {
    EventParameters::Common().Add("offer_id", key).Add("price", price).Track("Trigger_offer");
}

// Keys are matched whole, apart from the two numbered currency packs, and the first match ends the
// chain. Any other key, such as "StarterPack_0", sends nothing.
void AnalyticsController::LogEvent_PURCHASED(std::string_view shopKey) {
    if (!UserData::Instance) return;
    if (shopKey == "BoardExpand_0") LogEvent_PURCHASED_MAIN_BOARD(*UserData::Instance);
    else if (shopKey == "EventBoardExpand_0") LogEvent_PURCHASED_EVENT_BOARD(*UserData::Instance);
    else if (shopKey == "StarterPack_1") LogAppEvent_Attribution("purchase_newbiegiftpack");
    else if (shopKey == "BoosterPack_0") LogAppEvent_Attribution("purchase_showcase_offer");
    else if (IsCurrencyPack(shopKey, "Diamonds_")) LogAppEvent_Attribution("purchase_gem");
    else if (IsCurrencyPack(shopKey, "Coins_")) LogAppEvent_Attribution("purchase_coin");
}

void AnalyticsController::LogEvent_VIEW_SHOP_POPUP(std::string_view category) { LogView("VIEW_SHOP_POPUP", category); }

void AnalyticsController::LogEvent_VIEW_SHOP_PACKAGE(std::string_view package) {
    LogView("VIEW_SHOP_PACKAGE", package);
}

void AnalyticsController::LogEvent_VIEW_SHOP_TIME(int time) {
    // The player id goes under "UID" here, while LogView sends it as "OV_UID".
    Shopper().Add("UID", GameFacts::PlayerId()).Add("TIME", time).Log("VIEW_SHOP_TIME");
}

}  // namespace orvale
