/*
 * Buys shop entries for coins, diamonds, a watched ad or store money, and hands out what they
 * hold. TryPurchase books the entry's key as in flight and then splits. Other prices are checked,
 * deducted and granted there, while a store price goes to billing and is granted once
 * PruchasedMsgProduct gets the receipt. Both paths, and PurchasedMsg_Force, meet in
 * PurchasedMsg_Base, which grants, counts, applies effects bound to a key, saves and then
 * publishes. Prices and limits come from the design table and the counts kept in ShopLocal. The
 * closed shop's notice is worded and withdrawn here too.
 */
#include "game/shop/ShopController.h"

#include "game/offers/piggy_bank/PiggyBankController.h"
#include "game/offers/views/VIPBubbleupNoticeView.h"

#include "engine/base/Random.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "game/ads/AdGiftController.h"
#include "game/ads/AdsController.h"
#include "game/board/MergeBoardController.h"
#include "game/data/GameBaseData.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/economy/EnergyController.h"
#include "game/economy/FundController.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/TimeUtil.h"
#include "game/guild/ChatController.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/local_event/EventDataLocal.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestMessages.h"
#include "game/quests/QuestOrderController.h"
#include "game/quests/views/BoardTaskItemInfo.h"
#include "game/quests/views/BoardTaskPopup.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/season/season_pass/SeasonPassController.h"
#include "game/shop/BillingController.h"
#include "game/shop/GuildShop.h"
#include "game/shop/PurchaseDataLocal.h"
#include "game/shop/ShopCurrency.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/SpendGroup.h"
#include "game/shop/views/ShopPopup.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/BasePopup.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <string_view>

namespace orvale {
namespace {

constexpr int StarterPackSlots = 5;
constexpr int MysteryIslandQuest = 22000;
/// Buying it makes the season's pass VIP.
constexpr const char* SeasonPassKey = "WinterSeasonPass_0";

// Only labels the spending for the diamond books. A tab with no reason of its own counts as Shop.
JewelSpent DiamondReason(const std::string& tab) {
    if (tab == DataShop::Energy) return JewelSpent::Energy;
    if (tab == DataShop::PeriodicalPass) return JewelSpent::PeriodicalPass;
    return DataShop::IsSeasonPassTab(tab) ? JewelSpent::SeasonPass : JewelSpent::Shop;
}

// Coins spent on any tab but these three are booked as ETC.
CoinSpent CoinReason(const std::string& tab) {
    if (tab == DataShop::FlashSale) return CoinSpent::Flash_Sale;
    if (tab == DataShop::DailyDeals) return CoinSpent::Daily_Deals;
    return tab == DataShop::Boxes ? CoinSpent::Boxes : CoinSpent::ETC;
}

/// The tab that sells what the price is in.
const std::string& TabSelling(PurchaseType price) {
    return price == PurchaseType::Coin ? DataShop::Coins : DataShop::Diamonds;
}

// The two prices the game deducts itself. Ads, free entries and store products fall outside, so
// GetPrice gives 0 for them and DeductCost takes nothing.
bool IsInGamePrice(PurchaseType type) { return type == PurchaseType::Coin || type == PurchaseType::Diamond; }

// Only the first reward of an entry is reported. An entry without rewards is reported only if it
// is the ad that prolongs the event.
void ReportWatchedAd(const BaseShopData& entry) {
    const RewardAdsType ad = AnalyticsController::GetRewardAdsTypeFromShopKey(entry.Key);
    if (!entry.ItemKey.empty())
        AnalyticsController::LogEvent_REWARD_AD_WATCHING_COMPLETED(ad, entry.ItemKey[0], entry.ItemCount.at(0));
    else if (entry.Key == DataShop::EventProlong_Ads) AnalyticsController::LogEvent_REWARD_AD_WATCHING_COMPLETED(ad);
}

// Runs before the grant, under Guarded. The group is worked out once, so that both events carry
// the same one.
void ReportPayment(const BaseShopData& entry, const StoreReceipt& receipt) {
    const int group = SpendGroup::GetNextGroup(entry, true);
    AnalyticsController::LogEvent_Currency_Purchased(
        {.ShopKey = entry.Key, .OrderId = receipt.orderId, .CurrencyCode = "USD"}, group);
    AnalyticsController::LogEvent_STATE_INFO(group);
    if (entry.TabID == DataShop::FlashSale) AnalyticsController::LogDBEvent(AppEventType::buy_flash_sale);
    if (entry.TabID == DataShop::Diamonds) AnalyticsController::LogDBEvent(AppEventType::buy_jewel);
    if (entry.TabID == DataShop::Coins) AnalyticsController::LogDBEvent(AppEventType::buy_coin);
}

// The closed shop's notice: the orders left and the next of them, by what it asks for. Where another order on the
// counter asks for one of the same things, by what it pays too, as its card shows it, or, where that is the same
// too, by its place at the counter; the customers' faces have no names that the player is shown.
constexpr const char* ClosedTerm = "ShopClosed_NextNotOnCounter";
// Takes the count, the items and the coins paid. It is also the fallback when a place cannot be
// named.
constexpr const char* ClosedByPayTerm = "Test_Version030Key_02";
constexpr const char* ClosedByPlaceTerm = "ShopClosed_NextByPlace";
// Places 1 to 6 can be named; ClosedText goes back to the pay for any other.
constexpr int MostPlacesNamed = 6;

/// Whether a text is the closed shop's notice, with any count and any order named.
bool IsClosedText(const std::string& text) {
    // The term's words around the count and the names, the only parts that vary, as marks stand in for them.
    constexpr char Count = '\x1f', Name = '\x1e';
    for (const char* term : {ClosedTerm, ClosedByPayTerm, ClosedByPlaceTerm}) {
        // Each term gets the same three values, though ClosedText fills ClosedTerm with only two,
        // so the last is spare there. The words are taken from the live term, which keeps this
        // test in step with what ClosedText writes.
        const std::string words =
            AppUtils::LocFormat(term, std::string(1, Count), std::string(1, Name), std::string(1, Name));
        // Signs that mean something in a regex are escaped, so the term's own full stops and
        // brackets match only themselves. A term worded "Fill {0}: {1}." would become "Fill
        // [0-9]+: .+\.", which matches "Fill 3: Cup.".
        std::string pattern;
        for (const char c : words) {
            if (c == Count) pattern += "[0-9]+";
            else if (c == Name) pattern += ".+";
            else if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) pattern += {'\\', c};
            else pattern += c;
        }
        // The whole text must match, so a longer notice that merely contains these words is not
        // taken for this one.
        if (std::regex_match(text, std::regex(pattern))) return true;
    }
    return false;
}

/// What an order asks for, as its card shows it: its items' names.
std::string WhatItAsksFor(int order) {
    // Stays empty for an order without a design row.
    std::string names;
    if (const QuestOrderDesign* design = QuestOrderData::GetData(order))
        for (const std::string& item : design->NeedItem) {
            if (!names.empty()) names += ", ";
            names += AppUtils::LocFormat("ItemName_" + item);
        }
    return names;
}

}  // namespace

// The shop record is bound here once, by reference, so UserData must keep the same Shop object for
// as long as this controller lives. The other references must outlive it as well.
ShopController::ShopController(UserData& userData, FundController& funds, EnergyController& energy,
                               RewardController& rewards, Lazy<BillingController> billing, IContentPossible& gates)
    : _userData(userData),
      _userDataShop(*userData.Shop),
      _funds(funds),
      _energy(energy),
      _rewards(rewards),
      _billing(billing),
      _gates(gates) {
    Instance = this;
}

void ShopController::Initialize() {
    // A closed notice still on show when an order is given would count one that is gone, or speak of a shop that is
    // open now: it goes, and the next tap says what holds then.
    _userData.QuestOrder->Completed.ObserveCountChanged().Subscribe(this, [this] { WithdrawStaleClosedText(); });
    // So does one that names the next order by its place when the customers change places as the player rests.
    MessageBus::Receive<OrderCounterReordered>().Subscribe(this, [this] { WithdrawStaleClosedText(); });
    // Goes through the weekly entries at the start and on the day's tick, so that a count from a
    // past week is restarted even if no one asks IsPurchasable about the entry.
    TimeUtil::IntervalDay().StartWith().Subscribe(this, [this] {
        for (const ShopData& entry : DataShop::GetAllDatas()) {
            if (entry->Has(SaleType::WeeklyPurchase)) _userDataShop.CheckWeeklyPurchase(entry->Key);
        }
    });
}

// ScrollIfOpen returns false when there is no open shop to scroll, and only then is a new view
// shown.
void ShopController::ShowShop(const std::string& tab) {
    if (!ShopPopup::ScrollIfOpen(tab)) UIViewController::ShowView(ViewDB::Shop, {tab});
}

// The price before the tutorial's exception. A flash sale entry brings its own rolled cost; for
// the others the table's cost counts, whatever the passed entry says. Without IncreaseCost the cap
// below does not apply.
int ShopController::GetCost(const BaseShopData& baseData) const {
    const ShopData table = DataShop::Require(baseData.Key);
    double price = baseData.Has(SaleType::FlashSale) ? baseData.Cost : table->Cost;
    if (!table->Has(SaleType::IncreaseCost)) return static_cast<int>(price);
    const double bought = GetPurchaseCount(baseData.Key);
    // A step of 1 or more is added per purchase, else the price is multiplied. From 10, after 3
    // purchases, a step of 5 gives 10 + 15 = 25, while a multiple of 2 gives 10 * 8 = 80.
    if (table->Cost_IncreasedValue >= 1) price += bought * table->Cost_IncreasedValue;
    else price *= std::pow(static_cast<double>(table->Cost_IncreasedMultiple), bought);
    // A cap of 0 means none, and the largest int stands in for it. The sum is kept in double until
    // it is clamped, since casting a larger value to int would be undefined. The cast cuts
    // fractions off: 22.5 becomes 22.
    const double cap = table->Cost_MaxValue != 0 ? table->Cost_MaxValue : std::numeric_limits<int>::max();
    return static_cast<int>(std::max(0.0, std::min(cap, price)));
}

// Anything not paid in coins or diamonds costs 0 here. So does the first flash sale entry until
// IsFirstBuyFlashSaleItem is set, which DeductCost does.
int ShopController::GetPrice(const BaseShopData& baseData) const {
    const bool isTutorialGift = baseData.Key == DataShop::FlashSale0 && !_userDataShop.IsFirstBuyFlashSaleItem;
    return IsInGamePrice(baseData.PurchaseType) && !isTutorialGift ? GetCost(baseData) : 0;
}

// The dollars are rounded up before the factor is applied: 4.99 counts as 5, so a factor of 10
// would give 50 points. Subscriptions earn none, just as they are left out of the recorded total.
int ShopController::VipPointsFor(const BaseShopData& product) {
    if (product.ProductType == "Subscription") return 0;
    return static_cast<int>(std::ceil(product.InAppUSD)) * GameBaseData::GetRegularID("VipPoint_ConversionFactor");
}

int ShopController::GetPurchaseCount(const std::string& shopKey) const {
    return _userDataShop.GetPurchaseCount(shopKey);
}

// Two ad entries take their daily limit from AdGiftController instead of the table. For the rest a
// limit below 1 means no limit. The result never falls below 0: a limit of 3 with 5 purchases
// counted leaves 0.
int ShopController::GetPurchasableCount(const std::string& shopKey) const {
    int limit = DataShop::Require(shopKey)->PurchaseCount;
    if (shopKey == DataShop::DailyDeals2) limit = AdGiftController::GetDailyAdsShowMax(AdsType::DailyAds);
    else if (shopKey == DataShop::AdsStorage) limit = AdGiftController::GetDailyAdsShowMax(AdsType::MissionAds);
    else if (limit < 1) return 1;
    return std::max(limit - GetPurchaseCount(shopKey), 0);
}

bool ShopController::IsPurchasable(const BaseShopData& baseData) const {
    // First, since it is what restarts the count in a new week.
    if (baseData.Has(SaleType::WeeklyPurchase) && !_userDataShop.CheckWeeklyPurchase(baseData.Key)) return false;
    // The entry's own PurchaseCount decides whether a limit is looked at, so an entry with 0 there
    // skips this test.
    if (baseData.PurchaseCount >= 1 && GetPurchasableCount(baseData.Key) <= 0) return false;
    // A weekly ticket only while its pass runs and is not yet VIP: never charge for one that gives nothing.
    if (baseData.Has(SaleType::PeriodicalEventPass) &&
        !(PeriodicalEventController::Instance && PeriodicalEventController::Instance->IsVipPurchasable(baseData.Key)))
        return false;
    // CheckLimitedPurchase answers whether the entry is held back now, hence the negation.
    return !baseData.Has(SaleType::LimitedPurchase) ||
           !_userDataShop.CheckLimitedPurchase(baseData.Key, baseData.LimitedInfo_Cooltime);
}

// Leaves out the weekly test and the pass test, and asks the out-of-stock form of the limited
// check. A used-up count still refuses.
bool ShopController::IsPurchasableOutOfStock(const BaseShopData& baseData) const {
    if (baseData.PurchaseCount >= 1 && GetPurchasableCount(baseData.Key) <= 0) return false;
    return !baseData.Has(SaleType::LimitedPurchase) ||
           !_userDataShop.CheckLimitedPurchaseOutOfStock(baseData.Key, baseData.LimitedInfo_Cooltime);
}

// Names the next order in the fewest words that single it out: by its items, then with its pay,
// then with its place. The text depends on the live counter, so it can go stale while on show;
// WithdrawStaleClosedText compares it with a fresh one.
std::string ShopController::ClosedText() {
    // It counts only the orders on the way to the one that opens the shop, so it names the next of them: a player
    // who fills others sees why the count stands still.
    const int opener = GameBaseData::GetRegularID("QuestIdShopOpen");
    const auto& orders = QuestOrderController::Instance;
    // At least 1, so the notice never says that no orders are left while the shop is still closed.
    const int left = std::max(orders ? orders->OrdersLeftUntil(opener) : 0, 1);
    const std::optional<int> next = orders ? orders->NextOrderUntil(opener) : std::nullopt;
    // With no next order known, the order that opens the shop is named itself.
    const int order = next.value_or(opener);
    const std::string asks = WhatItAsksFor(order);
    if (!orders || !orders->IsQuestOrderOpen(order)) return AppUtils::LocFormat(ClosedTerm, left, asks);
    // Two orders at the counter may ask for the same thing: what tells them apart is said too.
    const QuestOrderDesign* design = QuestOrderData::GetData(order);
    // One shared item is enough to make two orders alike. An order without a design row is like no
    // other.
    const auto sharesANeed = [&](int other) {
        const QuestOrderDesign* row = QuestOrderData::GetData(other);
        if (!design || !row) return false;
        return std::ranges::any_of(row->NeedItem, [&](const std::string& need) {
            return std::ranges::find(design->NeedItem, need) != design->NeedItem.end();
        });
    };
    std::vector<int> alike;
    // The order itself is left out, since it would share its needs with itself and the short form
    // would never be used.
    for (const int other : orders->QuestOrderOpened().Items())
        if (other != order && sharesANeed(other)) alike.push_back(other);
    if (alike.empty()) return AppUtils::LocFormat(ClosedTerm, left, asks);
    // The pay helps only if no similar order pays the same. If the next order pays 40 and the
    // similar ones 30 and 55, the pay is named; if one of them also pays 40, the place is needed.
    const int pays = BoardTaskItemInfo::CoinsShown(order);
    if (std::ranges::none_of(alike, [pays](int other) { return BoardTaskItemInfo::CoinsShown(other) == pays; }))
        return AppUtils::LocFormat(ClosedByPayTerm, left, asks, pays);
    // Where the counter stands, its places as they are drawn; else as the player will find them on the board.
    const bool onTheBoard = BoardTaskPopup::Instance && BoardTaskPopup::Instance->ActiveInHierarchy();
    // Place 0 means unknown and leads to the pay form below.
    int place = onTheBoard ? BoardTaskPopup::Instance->PlaceOf(order) : 0;
    // Places count from 1, so the order at index 2 is third. One that is not in the list stays at
    // 0.
    if (!onTheBoard) {
        const auto rows = orders->GetQuestOrders();
        const auto found = std::ranges::find(rows, order, [](const auto& row) { return row->Id; });
        if (found != rows.end()) place = static_cast<int>(found - rows.begin()) + 1;
    }
    // The pay is still said here, although a similar order pays the same, because there is no name
    // for the place.
    if (place < 1 || place > MostPlacesNamed) return AppUtils::LocFormat(ClosedByPayTerm, left, asks, pays);
    return AppUtils::LocFormat(ClosedByPlaceTerm, left, asks,
                               AppUtils::LocFormat(Format("Text_PlaceFromLeft_{0}", place)));
}

void ShopController::WithdrawStaleClosedText() const {
    if (!BubbleupNoticeView::Instance) return;
    // With the shop open nothing holds, so the empty text makes every closed notice stale.
    // Otherwise only a notice that differs from the one due now is taken back.
    const std::string holds = _gates.PossibleShopSale() ? std::string() : ClosedText();
    for (const std::string& live : BubbleupNoticeView::Instance->LiveTexts())
        if (live != holds && IsClosedText(live)) BubbleupNoticeView::Withdraw(live);
}

// Answers and also tells the player when the answer is no, so call it only for a real attempt to
// buy.
bool ShopController::Afford(const BaseShopData& baseData) const {
    if (GetPrice(baseData) <=
        ShopCurrency::GetCurrentCurrency(DataShop::GetCurrencies(Currencies::None, baseData.PurchaseType)))
        return true;
    // The dialog leads to a shop tab, which is no use while the shop is closed; then the notice
    // says how to open it.
    if (_gates.PossibleShopSale())
        FundController::DialogNotEnoughResourceShop(TabSelling(baseData.PurchaseType), baseData.Cost, {baseData.Key});
    else BubbleupNoticeView::Toast(ClosedText());
    return false;
}

// The entry's limits are tested before an ad is played, so no one watches an ad for something that
// cannot be granted. For an ad entry the result is whether the ad was seen through.
Task<bool> ShopController::CheckCanPurchase(ShopData baseData) {
    if (!baseData || baseData->PurchaseType == PurchaseType::None || !IsPurchasable(*baseData)) co_return false;
    if (baseData->PurchaseType != PurchaseType::AD) co_return Afford(*baseData);
    co_return co_await AdsController::Instance().AsyncShowRewardAd(
        AnalyticsController::GetRewardAdsTypeFromShopKey(baseData->Key));
}

// Takes nothing: the caller does its work and then calls the matching DeductCost. Here there are
// no limits to test, since no entry is involved.
Task<bool> ShopController::CheckCanPurchase(PurchaseType purchaseType, int count, RewardAdsType ad,
                                            FormatArgs lackReport) {
    if (purchaseType == PurchaseType::AD) co_return co_await AdsController::Instance().AsyncShowRewardAd(ad);
    // Of the prices that are neither an ad, coins nor diamonds, only Free passes; a store price is
    // refused, as it must go through TryPurchase.
    if (!IsInGamePrice(purchaseType)) co_return purchaseType == PurchaseType::Free;
    if (count <= ShopCurrency::GetCurrentCurrency(DataShop::GetCurrencies(Currencies::None, purchaseType)))
        co_return true;
    FundController::DialogNotEnoughResourceShop(TabSelling(purchaseType), count, lackReport);
    co_return false;
}

// The parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once the calling view is gone.
Task<bool> ShopController::TryPurchase(ShopData baseData, std::string buyFrom, Origins origins) {
    if (!baseData) co_return false;
    // The card that shows the entry may change it while the player pays.
    const auto entry = std::make_shared<BaseShopData>(*baseData);
    // The key is booked before the first wait, so a second tap finds it and stops. The origins are
    // kept with it for PurchasedMsg_Base to read at the grant.
    if (!_inFlight.emplace(entry->Key, std::move(origins)).second) co_return false;
    // Frees the key on every way out, exceptions included. It must come after the booking: a
    // refused second tap would otherwise erase the first one's entry.
    const Finally landed([this, entry] { _inFlight.erase(entry->Key); });
    if (entry->Has(SaleType::PeriodicalEventPass) &&
        !(PeriodicalEventController::Instance && PeriodicalEventController::Instance->BeginVipPurchase(entry->Key)))
        co_return false;
    if (entry->PurchaseType == PurchaseType::InApp) co_return co_await PurchaseInStore(entry);

    if (!co_await CheckCanPurchase(entry)) co_return false;
    // Read before DeductCost, which ends the tutorial's free purchase; afterwards the report would
    // show the full price for something that cost 0.
    const int paid = GetPrice(*entry);
    // The grant comes only after the deduction has succeeded, so a refusal by the funds gives
    // nothing away.
    if (!DeductCost(*entry)) co_return false;
    PurchasedMsg(*entry, false);
    AnalyticsController::LogEvent_StroeBuy(*entry, buyFrom, paid);
    co_return true;
}

// Grants nothing itself; PruchasedMsgProduct does that from the receipt. An in-app flash sale slot
// is first swapped for the pack it holds, whose key differs from the one booked in TryPurchase.
Task<bool> ShopController::PurchaseInStore(ShopData baseData) {
    if (baseData->TabID == DataShop::InAppFlashSale) {
        if (!IsPurchasable(*baseData)) co_return false;
        const auto slot = _userDataShop.GetInAppFlashSaleShopItem(baseData->TabID, baseData->Key);
        const ShopData pack = slot ? DataShop::GetData(slot->ItemKey) : nullptr;
        if (!slot) Log::Error("[ShopController] Can not find InApp FlashSale Data " + baseData->Key);
        else if (!pack) Log::Error("[ShopController] Can not find InApp Data " + slot->ItemKey);
        if (!pack) co_return false;
        baseData = pack;
    }
    // Tested again because the entry may now be the pack, which has limits of its own apart from
    // the slot's.
    if (!IsPurchasable(*baseData)) co_return false;
    AnalyticsController::LogEvent_VIEW_SHOP_PREV_PAY(baseData->Key);
    AnalyticsController::LogEvent_Recharge(baseData->Key);
    co_return co_await _billing->AsyncPurchase(baseData);
}

void ShopController::PruchasedMsgProduct(const StoreReceipt& receipt) {
    // Several entries may sell one product; the receipt says which was asked for.
    ShopData entry = DataShop::GetData(receipt.payload);
    // A payload that is missing from the table, or that names an entry of another product, is not
    // followed; the paid product then decides what is granted.
    if (!entry || entry->InAppKey != receipt.productId)
        entry = DataShop::GetData(DataShop::InappKeyToKey(receipt.productId));
    if (!entry) return Log::Error("[ShopController] No entry sells the store product " + receipt.productId);
    // On record in the same save as the grant, so a receipt that comes again after a crash is known.
    if (!_userData.PurchaseData->Add(receipt.productId, receipt.date)) return;
    // Adds the total up from the whole record, so it must follow Add to include this purchase.
    _userData.PurchaseData->CalcVip();

    // Guarded, so that a failing report does not stop the grant of something already paid for.
    Guarded([&] { ReportPayment(*entry, receipt); });
    _userDataShop.SetPayInfo(entry->Key, _userData);
    _userDataShop.AddUSDSpentData(entry->InAppUSD);
    MessageBus::Publish(PurchasedInAppMsg{entry->Key});
    OnSetBoardOfferBuyState(entry->Key);
    PurchasedMsg(*entry, true);
    if (entry->InTab(ShopTabID::GuildPack)) GuildShop::ShareWithTheGuild(entry->Key, receipt);
}

// The flag is true for the normal board's expansion and false for the event's; other keys leave it
// as it is. The shop then closes if it may.
void ShopController::OnSetBoardOfferBuyState(const std::string& key) {
    if (key != DataShop::BoardExpand && key != DataShop::EventBoardExpand) return;
    MergeBoardController::Instance->IsShowBuyBoardAnim = key == DataShop::BoardExpand;
    const auto shop = UIViewController::CheckView<BasePopup>(ViewDB::Shop);
    if (shop && shop->IsShown() && shop->CanHide()) shop->Hide();
}

// Store purchases alone earn VIP points. The stock message goes out after the grant has been
// saved, so screens that redraw on it read the new counts.
void ShopController::PurchasedMsg(const BaseShopData& entry, bool fromInApp) {
    PurchasedMsg_Base(entry, fromInApp ? VipPointsFor(entry) : 0);
    MessageBus::Publish(
        ShopStockChanged{entry.Key, entry.Has(SaleType::LimitedRepeat) || entry.Has(SaleType::LimitedPurchase)});
    AnalyticsController::LogEvent_PURCHASED(entry.Key);
}

// Earns no VIP points and sends no stock message, unlike a purchase. Require is used, so the key
// must be in the table.
void ShopController::PurchasedMsg_Force(const std::string& shopKey) { PurchasedMsg_Base(*DataShop::Require(shopKey)); }

// The steps shared by every grant. They change the player's data first, then save, then tell the
// others.
void ShopController::PurchasedMsg_Base(const BaseShopData& entry, int vipPoints) {
    // A pack of the in-app flash sale was asked for under the key of its slot.
    const auto slot = _userDataShop.GetInAppFlashSaleShopItemByInAppKey(DataShop::InAppFlashSale, entry.Key);
    // The booking was made under the slot's key, so the pack's key alone would miss it. With no
    // booking, as for a forced grant, the origins are empty and the icons fly from the centre of
    // the canvas.
    const auto flight = _inFlight.find(slot ? slot->ShopKey : entry.Key);
    ProvideItems(entry, flight == _inFlight.end() ? Origins() : flight->second);
    if (LobbyEventController::Instance) {
        // A piggy bank pays the event the points it holds, not the entry's fixed amount.
        const int points = entry.Has(SaleType::PiggyBank) && PiggyBankController::Instance
                               ? PiggyBankController::Instance->GetPoints(entry.Key)
                               : entry.LobbyEventPoint;
        LobbyEventController::Instance->JustAddCurrentEventPoint(entry.InAppKey, points);
    }
    _userDataShop.AddPurchaseCount(entry.Key);
    ApplyKeyEffect(entry);
    if (entry.Has(SaleType::LimitedRepeat)) EndRotationTurn(entry);
    if (entry.Has(SaleType::StepProgress)) {
        SpendGroup::StartGroupChanged(entry, true);
        _userDataShop.AddStepProgress(entry.Key);
    }
    if (PeriodicalEventController::Instance) PeriodicalEventController::Instance->CheckVipPurchase(entry.Key);
    if (vipPoints > 0) _funds.AddVipPoint(vipPoints, VipPointEarnedBy::PurchaseBuy);
    if (vipPoints > 0 && VIPBubbleupNoticeView::Instance) VIPBubbleupNoticeView::Instance->SetShowInfo(vipPoints);

    // Saved after all the changes above, so the stored profile holds the count, the effects and
    // the points together with the rewards.
    UserProfileSaveController::Instance->Save(true);
    UserProfileSaveServerController::Instance->RequestAsync();
    // Qualified because inside the class the plain name means the method, not the message.
    MessageBus::Publish(orvale::PurchasedMsg{entry.Key});
}

namespace {

// Only these entries make ApplyKeyEffect read the first item count as minutes.
bool IsEventProlong(const std::string& key) {
    return key == "EventProlong_Ads" || key == "EventProlong_0" || key == "EventProlong_1" ||
           key == "EventProlongFortress_0";
}

}  // namespace

// Effects that the reward list cannot express. At most one branch of the first chain runs; the
// checks after it stand on their own.
void ShopController::ApplyKeyEffect(const BaseShopData& entry) {
    if (entry.Key == DataShop::EnergyBooster) {
        _userData.EnergyBoosterEndTime = _userDataShop.GetEnergyBoosterExpiredTime();
    } else if (entry.Key == "StarterPack_0") {
        // Adds to the present amount, so a second grant raises it by 5 again.
        _userData.InventoryAmountStarterPack = _userData.InventoryAmountStarterPack.Value() + StarterPackSlots;
    } else if (entry.Key == "AreaMysteryIsland_0") {
        QuestController::Instance->OpenQuest(MysteryIslandQuest);
        _userData.LobbyObjectData->AddObject("MysteryIsland_0");
    } else if (entry.Key == SeasonPassKey && SeasonPassController::Instance) {
        SeasonPassController::Instance->SetVip();
    }
    if (IsEventProlong(entry.Key) && !entry.ItemCount.empty()) {
        // The run goes on by the entry's minutes, and the offers' limits count until its new end.
        EventDataLocal& event = *_userData.EventDataLocal;
        event.ExpandEndTime(entry.ItemCount.front());
        // Uses the end time just extended by ExpandEndTime, so the two lines cannot change places.
        _userDataShop.GetDailyItems(entry.TabID).End = event.EndTime.Value();
    }
    if (LobbyEventController::Instance) {
        if (entry.Key == "SpringSeasonPass_0") LobbyEventController::Instance->SetPassVip("Spring_0");
        if (entry.Key == "EasterSeasonPass_0") LobbyEventController::Instance->SetPassVip("Easter_0");
    }
}

// Ends the running turn now and starts the cool-down from the same moment: bought at 12:00 with a
// cool-down of 30 minutes, the rotation waits until 12:30.
void ShopController::EndRotationTurn(const BaseShopData& entry) {
    ShopItemRepeatCollection& rotation = _userDataShop.GetRepeatItems(entry.TabID);
    rotation.End = AppUtils::GetGameTime();
    rotation.CoolTime = rotation.End.AddMinutes(entry.RepeatInfo_Cooltime);
    // An entry that stays open during the cool-down is cleared once bought, but only if it is the
    // one on show.
    if (entry.RepeatInfo_OpenOnCooltime && rotation.CoolTimeItem && rotation.CoolTimeItem->ShopKey == entry.Key)
        rotation.SetCoolTimeItem({});
}

// An ad has been paid for by watching it, so it is only reported. Prices outside coins and
// diamonds return true without touching the funds.
bool ShopController::DeductCost(const BaseShopData& baseData) {
    if (baseData.PurchaseType == PurchaseType::AD) ReportWatchedAd(baseData);
    if (!IsInGamePrice(baseData.PurchaseType)) return true;
    // The price is taken before the flag is set; the other way round the tutorial's free purchase
    // would be charged. Any coin or diamond purchase sets the flag.
    const int price = GetPrice(baseData);
    _userDataShop.IsFirstBuyFlashSaleItem = true;
    if (baseData.PurchaseType == PurchaseType::Coin) return _funds.UseGold(price, CoinReason(baseData.TabID));
    return _funds.UseJewel(price, DiamondReason(baseData.TabID), {baseData.Key});
}

// Other prices take nothing. The reason and the arguments reach only the diamond books; coins are
// booked as ETC.
void ShopController::DeductCost(PurchaseType purchaseType, int cost, JewelSpent reason, const FormatArgs& args) {
    if (purchaseType == PurchaseType::Diamond) _funds.UseJewel(cost, reason, args);
    if (purchaseType == PurchaseType::Coin) _funds.UseGold(cost, CoinSpent::ETC);
}

// Coin and diamond packs are left out by their keys; the rest are noted with the time now, the
// offer's end and the dollar price.
void ShopController::SetAnalyticsInfo(const BaseShopData& data) {
    if (data.PurchaseType != PurchaseType::InApp || Strings::Contains(data.Key, "Coins_") ||
        Strings::Contains(data.Key, "Diamonds_"))
        return;
    _userData.EventDataLocal->TryAddActivityData(data.Key, DateTime::UtcNow(), _userDataShop.GetEndTime(data.Key),
                                                 ToText(data.InAppUSD));
}

// Looks the key up without adding it, and treats a stored button that is no longer there like a
// missing one.
Ref<Node> ShopController::GetButton(const std::string& key) const {
    const auto found = _buttons.find(key);
    return found != _buttons.end() && found->second ? found->second : Ref<Node>();
}

}  // namespace orvale
