/*
 * Hands out the gifts, energy and map rewards that a player gets for watching ads. The counts and
 * day ends live in the shop's local data, and a tab is renewed lazily, when its offer is asked
 * for, not by a timer. A gift claim checks what is left, shows the ad, then counts and grants
 * before anything is shown.
 */
#include "game/ads/AdGiftController.h"

#include "engine/base/Design.h"
#include "game/ads/AdsController.h"
#include "game/analytics/AnalyticsController.h"
#include "game/city/ads/RewardAdsInteractionObj.h"
#include "game/data/UserData.h"
#include "game/economy/RewardController.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/AppUtils.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopDesign.h"
#include "game/shop/ShopLocal.h"
#include "game/ui/BubbleupNoticeView.h"

namespace orvale {
namespace {

constexpr int FewDailyGifts = 4;
constexpr int ManyDailyGifts = 8;

/// From this connected day on, this many free gifts a day. Latest first.
constexpr std::pair<int, int> FreeGiftLimits[] = {{11, 8}, {8, 5}};

DateTime NextMidnight() { return AppUtils::GetFlooredGameTime_Day().AddDays(1); }

void ToastNoneLeft() { BubbleupNoticeView::Toast(AppUtils::LocFormat("DailyGift_FreeChanceReset_Tips_01")); }

/// Starts a new day for a tab whose last has ended.
void RenewIfExpired(ShopLocal& shop, const std::string& tabKey, void (*reset)(ShopItemLocal&)) {
    shop.ShopItems.Add(tabKey, std::make_shared<ShopItemDailyCollection>());
    const auto tab = shop.ShopItems.GetOr(tabKey);
    // A tab whose end has not passed keeps its counts, so asking again on the same day changes
    // nothing.
    if (tab->End >= AppUtils::GetGameTime()) return;
    tab->End = NextMidnight();
    for (const auto& [key, item] : tab->Items) reset(*item);
}

void ResetGift(ShopItemLocal& item) { item.PurchaseCount = 0; }

void ResetEnergy(ShopItemLocal& item) {
    const auto* entry = Design::Find<ShopDesign>(item.ShopKey);
    // Only entries sold with "TimeRefresh" start afresh; others, and items without a design row,
    // keep their counts.
    if (!entry || std::ranges::count(entry->SaleTypes, "TimeRefresh") == 0) return;
    item.PurchaseCount = 0;
    item.LimitedPurchaseCount = 0;
}

const char* ShopKeyOf(AdsType gift) {
    return gift == AdsType::DailyAds ? AdGiftController::DailyKey : AdGiftController::FreeGiftKey;
}

}  // namespace

AdGiftController::AdGiftController(UserData& userData, RewardController& rewards)
    : _shopLocal(*userData.Shop), _rewards(rewards) {
    Instance = this;
}

int AdGiftController::GetDailyAdsShowMax(AdsType gift) {
    const ShopLocal& shop = *UserData::Instance->Shop;
    const int days = AnalyticsController::GetConnectedDays();
    if (gift == AdsType::DailyAds) {
        // A payer keeps the larger limit until the day of the first purchase ends.
        const bool many = shop.IsPayUser ? shop.PayUserTimer >= NextMidnight() : days >= 1;
        return many ? ManyDailyGifts : FewDailyGifts;
    }
    if (gift != AdsType::MissionAds || shop.IsPayUser) return 0;
    // The first row that fits wins, hence the order: day 12 gives 8, day 9 gives 5, and day 7 fits
    // none and gives 0.
    for (const auto& [fromDay, limit] : FreeGiftLimits) {
        if (days >= fromDay) return limit;
    }
    return 0;
}

std::vector<DailyAdsGiftDesign> AdGiftController::ListGiftData(int pool) {
    auto gifts = Design::All<DailyAdsGiftDesign>();
    std::erase_if(gifts, [pool](const DailyAdsGiftDesign& gift) { return gift.Type != pool; });
    return gifts;
}

DailyAdsGiftDesign AdGiftController::GetGiftData(int pool) {
    const auto gifts = ListGiftData(pool);
    if (gifts.empty()) throw DesignError(Format("DailyAdsGiftDesign has no row of Type {0}", pool));
    // A draw by weight: with weights 5 and 3, a roll of 6 leaves 1 after the first row and -2
    // after the second, so the second is taken.
    int total = 0;
    for (const auto& gift : gifts) total += gift.Weight;
    int roll = AppUtils::RandomRange(0, total);
    for (const auto& gift : gifts) {
        roll -= gift.Weight;
        if (roll < 0) return gift;
    }
    // Reached when no row takes the roll below zero, as when all weights are 0.
    return gifts.front();
}

int AdGiftController::UsesLeft(AdsType gift) {
    // Renewed before counting, or yesterday's claims would still use up today's.
    RenewIfExpired(_shopLocal, gift == AdsType::DailyAds ? "DailyDeals" : "AdsStorage", &ResetGift);
    // The limit can drop below the count: a first purchase takes the free gifts' limit to 0, and
    // with 3 claimed this gives 0, not -3.
    return std::max(0, GetDailyAdsShowMax(gift) - _shopLocal.GetPurchaseCount(ShopKeyOf(gift)));
}

bool AdGiftController::IsFree(AdsType gift) {
    // The two are equal only while nothing has been claimed, so the first daily gift of a day
    // needs no ad.
    return gift == AdsType::DailyAds && UsesLeft(gift) == GetDailyAdsShowMax(gift);
}

ItemType AdGiftController::NextFreeGift() {
    // A reference into the shop data: the item rolled is stored there, and asking again gives the
    // same one until it is taken.
    ItemType& next = _shopLocal.AdsStorageItem;
    if (next == ItemType::None) next = GetGiftData(DailyAdsGiftDesign::FreeGiftPool).ItemKey;
    return next;
}

Task<> AdGiftController::ClaimAsync(AdsType gift, double suspense) {
    // The claim waits on the ad and the suspense, and a second tap meanwhile must not start
    // another.
    if (_isClaiming) co_return;
    if (UsesLeft(gift) == 0) co_return ToastNoneLeft();
    _isClaiming = true;
    // Lets go on every way out, an ad not watched to its end or an exception included.
    const Finally release([this] { _isClaiming = false; });

    const RewardAdsType adType = AnalyticsController::GetRewardAdsTypeFromShopKey(ShopKeyOf(gift));
    // A free gift never reaches the ad call. When the ad gives false, nothing has been taken or
    // counted yet.
    if (!IsFree(gift) && !co_await AdsController::Instance().AsyncShowRewardAd(adType)) co_return;

    // Granted before the suspense, so that leaving the game meanwhile loses nothing.
    const DailyAdsGiftDesign taken = TakeGift(gift);
    _shopLocal.AddPurchaseCount(ShopKeyOf(gift));
    for (int i = 0; i < taken.Count; ++i) _rewards.GetReward(taken.ItemKey, false, true);
    _granted.OnNext();
    if (suspense > 0) co_await Delay(suspense);

    // The popup only reports what was granted above; `_granted` is raised before the suspense,
    // `_claimed` after the popup is set.
    RewardsInfoData shown;
    shown.Add(taken.ItemKey, RewardController::AmountGiven(taken.ItemKey, taken.Count));
    GetRewardPopup::Get()->SetView(shown);
    _claimed.OnNext();
}

DailyAdsGiftDesign AdGiftController::TakeGift(AdsType gift) {
    if (gift == AdsType::DailyAds) return GetGiftData(DailyAdsGiftDesign::DailyPool);
    const ItemType item = NextFreeGift();
    // Cleared so that the next call of `NextFreeGift` rolls a new item.
    _shopLocal.AdsStorageItem = ItemType::None;
    return {.ItemKey = item, .Count = 1};
}

AdGiftController::EnergyOffer AdGiftController::Energy() {
    constexpr int WatchesPerRound = 2;
    const auto& entry = Design::Get<ShopDesign>(EnergyKey);
    RenewIfExpired(_shopLocal, entry.TabID, &ResetEnergy);
    const int watched = _shopLocal.GetPurchaseCount(EnergyKey);
    // The day's limit is tested before the cooldown, so a player who has used it up is told
    // midnight and not an earlier time.
    if (watched >= entry.PurchaseCount) return {.returnsAt = NextMidnight(), .usedUpToday = true};
    if (_shopLocal.CheckLimitedPurchase(EnergyKey, entry.LimitedInfo_Cooltime)) {
        const DateTime latest = DateTime::FromTicks(_shopLocal.GetShopItemLocal(EnergyKey)->LatestPurchase);
        return {.returnsAt = latest.AddMinutes(entry.LimitedInfo_Cooltime)};
    }
    // After 3 watches 1 is left in the round; after 2 a new round starts with 2. The result here
    // is never 0, which `ClaimEnergyAsync` takes as no offer.
    return {.watchesLeft = WatchesPerRound - watched % WatchesPerRound};
}

Task<> AdGiftController::ClaimEnergyAsync() {
    const EnergyOffer offer = Energy();
    // Only a spent day is announced; during a cooldown the claim ends without a word.
    if (offer.usedUpToday) ToastNoneLeft();
    if (offer.watchesLeft == 0) co_return;
    if (!co_await ShopController::Instance->TryPurchase(DataShop::Require(EnergyKey), "ShopItemView")) co_return;
    _claimed.OnNext();
}

Task<> AdGiftController::ClaimMapSpotAsync(size_t index) {
    AdsController& ads = AdsController::Instance();
    // Fetched before the ad, so that the claim goes to the spot that was picked.
    const auto spot = ads.AdsDataCount().at(index);
    if (!co_await ads.AsyncShowRewardAd(RewardAdsType::Lobby_Ads) || !spot) co_return;
    spot->Claim();
    _claimed.OnNext();
}

}  // namespace orvale
