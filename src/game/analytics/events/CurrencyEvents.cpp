// Coins, diamonds ("gems" in the reports) and VIP points.
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/AnalyticsTexts.h"
#include "game/analytics/AppEventDataLocal.h"
#include "game/analytics/EventParameters.h"
#include "game/analytics/GameFacts.h"
#include "game/board/design/DataItem.h"
#include "game/data/UserData.h"
#include "game/shop/ShopDesign.h"
#include "game/shop/ShopLocal.h"

namespace orvale {

using namespace AnalyticsTexts;

namespace {

enum class Change { Obtain, Consume };

// The caller gives the balance after the change, and the one before is worked out from it. Earning
// 50 with 150 after gives 100 before; spending 50 with 100 after gives 150 before. So the balance
// must be updated before the event is logged, or both numbers are off by the count.
void TrackItemChange(const char* type, Change change, int count, int after, const std::string& reason) {
    const bool obtained = change == Change::Obtain;
    auto table = EventParameters::Common();
    table.Add("change_type", type).Add("obtain_or_consume", obtained ? "obtain" : "consume").Add("change_num", count);
    table.Add("change_before", obtained ? after - count : after + count).Add("change_after", after);
    table.Add("change_reason", reason).Track("item_change");
}

void LogEvent_NoConsume(int count, const char* type, const std::string& reason) {
    // Only the count needs the save; the event itself is sent without one too.
    if (UserData::Instance) UserData::Instance->AppEventData->GetCount("NoConsume");
    auto table = EventParameters::Common();
    table.Add("change_type", type).Add("change_num", count).Add("change_reason", reason).Track("no_consume");
}

// Callers may pass fewer arguments than an event has entries for; each missing one becomes the
// fallback.
std::string ArgumentText(const FormatArgs& args, size_t index, const char* fallback) {
    return index < args.size() ? args[index].Text() : fallback;
}

// The entry is left out away from the board screen, where the currency was not earned or spent on
// a board.
void AddBoardIfOnOne(EventParameters& table) {
    if (GameFacts::IsOnBoardScreen()) table.Add("TYPE", GameFacts::CurrentBoard());
}

// Sorts by the category of the item that produced the coin, not by the coin itself. Categories
// without a case of their own count as ETC.
CoinGenerated SourceOfGold(ItemType producer) {
    switch (DataItem::GetCategory(producer)) {
        case ItemCategory::lansede_xiongbu: return CoinGenerated::Blue_Chest;
        case ItemCategory::jinzi_xiongbu: return CoinGenerated::Gold_Chest;
        case ItemCategory::Bank: return CoinGenerated::Bank;
        default: return CoinGenerated::ETC;
    }
}

/// A reason counts as the use of the same name, where there is one.
template <NamedEnum Reason>
CurrencyUsed UseOf(Reason reason) {
    // The link between the enums is the spelling of their names alone. Renaming a value on one
    // side raises no error; its uses are then reported as ETC.
    return EnumFromName<CurrencyUsed>(EnumName(reason)).value_or(CurrencyUsed::ETC);
}

// Tells whether the purchased product contains the currency that this use takes, so that a coin
// purchase is not credited with a use of diamonds.
bool ProductPaysFor(const Shop_InAppDesign& product, CurrencyUsed use) {
    using enum CurrencyUsed;
    const auto gives = [&](const char* key) { return std::ranges::count(product.ItemKey, key) > 0; };
    // Both tests compare positions in CurrencyUsed, so the order of that enum matters: a value
    // inserted between Inventory and Boxes counts as a use of coins, and one placed up to
    // ShopRefresh as a use of diamonds.
    const bool takesCoins = use >= Inventory && use <= Boxes;
    const bool takesDiamonds = use <= ShopRefresh || use == Flash_Sale || use == FlowerGardenFactory_Unlock;
    return (takesCoins && gives("Coin")) || (takesDiamonds && gives("Diamond"));
}

// Ties the last purchase to the first use that it could have paid for. A use that does not fit,
// such as coins after a purchase of diamonds only, returns early and leaves the purchase waiting
// for a later one.
void LogFirstUse(CurrencyUsed use, const char* currency, int amount) {
    if (!UserData::Instance) return;
    ShopLocal& shop = *UserData::Instance->Shop;
    const auto* product = Design::Find<Shop_InAppDesign>(shop.LastPayItem);
    if (!product || !ProductPaysFor(*product, use)) return;

    auto table = EventParameters::Common();
    // The exchange hands out the product's id and empties it in the save in one step, so later
    // uses no longer find this purchase. It must come after the checks above, or a use that does
    // not fit would use the purchase up.
    table.Add("PRICE_IN_DOLLAR", product->InAppUSD).Add("PRODUCT_NAME", std::exchange(shop.LastPayItem, ""));
    // Counts the connected days up to the time of payment, not of this use.
    table.Platform().UserLevel().ConnectedDays(shop.LastPayTime).Add("PLAYER_TOTAL_PURCHASED_COUNT", shop.PayCount);
    table.Add("HOW_MANY_GEMS", shop.LastPayJewel).Add("HOW_MANY_COINS", shop.LastPayCoin);
    table.Add("CATEGORY", GetCurrencyUsedStr(use)).Add("TYPE", currency).Add("AMOUNT", amount);
    table.Log("CURRENCY_USED_AFTER_PURCHASE");
}

}  // namespace

CoinSpent AnalyticsController::GetCoinSpentTypeBy(SpentBy spentBy) {
    if (spentBy == SpentBy::QuestOrder) return CoinSpent::QuestOrder;
    return spentBy == SpentBy::Quest ? CoinSpent::Quest : CoinSpent::ETC;
}

// A skipped quest order has a name of its own for jewels, SubscribeQuestOrderSkip, where coins use
// QuestOrder.
JewelSpent AnalyticsController::GetJewelSpentTypeBy(SpentBy spentBy) {
    if (spentBy == SpentBy::QuestOrder) return JewelSpent::SubscribeQuestOrderSkip;
    return spentBy == SpentBy::Quest ? JewelSpent::Quest : JewelSpent::Etc;
}

void AnalyticsController::LogEvent_Currency_CoinEarned(int count, CoinEarnedBy earnedBy) {
    if (!UserData::Instance) return;
    const std::string reason = GetEarnedByStr(earnedBy);
    auto table = EventParameters::Common();
    table.Add("valueToSum", count).UserLevel().Add("REWARD_TYPE", reason).Add("HOW_MANY_COINS", count);
    table.ConnectedDays().EverPaid().Log("COIN_EARNED");
    // The same change goes out a second time, to the analytics service and with the balance. Gold
    // must already hold the new coins here.
    TrackItemChange("Coin", Change::Obtain, count, UserData::Instance->Gold.Value(), reason);
}

void AnalyticsController::LogEvent_Currency_CoinSpent(int count, CoinSpent spent) {
    if (!UserData::Instance) return;
    const std::string reason = GetSpentStr(spent);
    auto table = EventParameters::Common();
    table.Add("valueToSum", count).Add("HOW_MANY_COINS", count).Add("CATEGORY", reason);
    table.UserLevel().ConnectedDays().EverPaid().Log("COIN_SPENT");
    TrackItemChange("Coin", Change::Consume, count, UserData::Instance->Gold.Value(), reason);
}

void AnalyticsController::LogEvent_Currency_JewelEarned(int count, JewelEarnedBy earnedBy, const FormatArgs& args) {
    if (!UserData::Instance) return;
    const std::string reason = GetEarnedByStr(earnedBy);
    auto table = EventParameters::Common();
    table.Add("valueToSum", count).UserLevel().Add("EARNED_BY", reason).Add("HOW_MANY_GEMS", count);
    table.ConnectedDays().EverPaid().Add("CATEGORY_DETAIL", ArgumentText(args, 0, "-"));
    // Only these two sources are tied to a board; for the others the board is not looked up.
    if (earnedBy == JewelEarnedBy::FlowerBoardQuest || earnedBy == JewelEarnedBy::Missiongame_Board) {
        AddBoardIfOnOne(table);
    }
    table.Log("GEM_EARNED");
    TrackItemChange("Gem", Change::Obtain, count, UserData::Instance->Jewel.Value(), reason);
}

void AnalyticsController::LogEvent_Currency_JewelSpent(int count, JewelSpent spent, const FormatArgs& args) {
    if (!UserData::Instance) return;
    const std::string reason = GetSpentStr(spent);
    auto table = EventParameters::Common();
    table.Add("valueToSum", count).Add("HOW_MANY_GEMS", count).Add("CATEGORY", reason);
    table.UserLevel().ConnectedDays().EverPaid().Add("CATEGORY_DETAIL", ArgumentText(args, 0, "-"));
    // The comparison covers each value up to FlowerBoardQuest_Refresh in the order of JewelSpent,
    // so a new value placed before it gets the board as well.
    if (spent <= JewelSpent::FlowerBoardQuest_Refresh || spent == JewelSpent::FarmFactory_Unlock)
        AddBoardIfOnOne(table);
    // A time skip passes three arguments: the detail, the time and the remaining time. With fewer,
    // the two times are left out.
    if (spent == JewelSpent::Time_Skip && args.size() > 2) {
        // The argument is turned into text without decimals so that it can be read as a whole
        // number; text that is not a number gives 0.
        const auto seconds = [&](size_t index) { return Strings::TryParseInt(args[index].Text("F0")).value_or(0); };
        table.Add("TIME", seconds(1)).Add("REMAIN_TIME", seconds(2));
    }
    table.Log("GEM_SPENT");
    TrackItemChange("Gem", Change::Consume, count, UserData::Instance->Jewel.Value(), reason);
}

// The points in the save must already include the gain: 120 points after a gain of 20 are sent as
// 100 before and 120 after. Without a VIP controller the level is sent as 0.
void AnalyticsController::LogEvent_Currency_VIPPointEarned(int count, VipPointEarnedBy earnedBy) {
    if (!UserData::Instance) return;
    const int points = UserData::Instance->VipPoint.Value();
    const auto vip = GameFacts::VipState();
    auto table = EventParameters::Common();
    table.Add("vippoint_source", GetEarnedByStr(earnedBy)).Add("vippoint_before", points - count);
    table.Add("vippoint_after", points).Add("gain_vippoint", count).Add("current_VIPlevel", vip ? vip->Level : 0);
    table.Track("vippoint_change");
}

void AnalyticsController::LogEvent_NoConsume_CoinSpent_Ta(int count, CoinSpent spent) {
    LogEvent_NoConsume(count, "Coin", GetSpentStr(spent));
}

void AnalyticsController::LogEvent_NoConsume_JewelSpent_Ta(int count, JewelSpent spent) {
    LogEvent_NoConsume(count, "Gem", GetSpentStr(spent));
}

void AnalyticsController::LogEvent_NoConsume_EnergySpent_Ta(int count, EnergySpent spent) {
    LogEvent_NoConsume(count, "Energy", GetSpentStr(spent));
}

void AnalyticsController::TryLogEvent_Currency_CoinGenerated(ItemType fromType, ItemType itemType) {
    // Called for produced items of many kinds; only the coins from Gold_01 to Gold_06 pass. The
    // range relies on these six standing together in ItemType.
    if (itemType < ItemType::Gold_01 || itemType > ItemType::Gold_06) return;
    // The worth comes from the design of the coin item, as the gold that tapping it gives, while
    // the source comes from its producer.
    LogEvent_Currency_CoinGenerated(DataItem::Require(itemType).ItemTap->Gold, SourceOfGold(fromType));
}

// Needs no save check and sends no balance change, because coins lying on the board are not yet in
// the player's gold.
void AnalyticsController::LogEvent_Currency_CoinGenerated(int count, CoinGenerated generated) {
    auto table = EventParameters::Common();
    table.Add("valueToSum", count).Add("HOW_MANY_COINS", count).Add("CATEGORY", GetGeneratedStr(generated));
    table.UserLevel().ConnectedDays().Log("COIN_GENERATED");
}

void AnalyticsController::LogEvent_CURRENCY_LACK(std::string_view resource, int amount, const FormatArgs& args) {
    // Two resources are renamed to the words the other currency events use, "Diamonds" to "Gem"
    // and "Coins" to "Coin". Other names, such as "Energy", pass through as they are.
    const std::string_view type = resource == "Diamonds" ? "Gem" : resource == "Coins" ? "Coin" : resource;
    auto table = EventParameters::Common();
    table.UserLevel().EverPaid().ConnectedDays().Add("DEVICE_ID", GameFacts::DeviceId());
    table.Add("UID", GameFacts::PlayerId()).Add("CATEGORY", ArgumentText(args, 0, ""));
    table.Add("CATEGORY_DETAIL", ArgumentText(args, 1, ""))
        .Add("TYPE", type)
        .Add("AMOUNT", amount)
        .Log("CURRENCY_LACK");
}

// Reports nothing unless the last purchase gave a currency that fits this use.
void AnalyticsController::LogEvent_CURRENCY_USED_AFTER_PURCHASE(CoinSpent coinSpent, int used) {
    LogFirstUse(UseOf(coinSpent), "Coin", used);
}

void AnalyticsController::LogEvent_CURRENCY_USED_AFTER_PURCHASE(JewelSpent jewelSpent, int used) {
    LogFirstUse(UseOf(jewelSpent), "Gem", used);
}

}  // namespace orvale
