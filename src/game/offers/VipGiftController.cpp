/*
 * Checks, grants and records the gifts and packs of the VIP page. Claims test the live
 * subscription and level first, then mark the gift as taken and pay it out within one save
 * transaction. Special packs take another path: purchase messages record them, whatever page is
 * open.
 */
#include "game/offers/VipGiftController.h"

#include "engine/core/MessageBus.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/economy/FundController.h"
#include "game/foundation/AppUtils.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/profile_mail/ProfileImageController.h"
#include "game/shop/DataShop.h"
#include "game/shop/PurchasedMsg.h"
#include "game/shop/ShopDataUtils.h"
#include "game/shop/ShopLocal.h"

#include <algorithm>

namespace orvale {

VipGiftController::VipGiftController(UserData& userData, SubscribeVIPController& vip, FundController& funds)
    : _userData(userData), _vip(vip), _funds(funds) {
    // By the receipt, not by the page, which may show another level by then or be gone after a crash.
    MessageBus::Receive<PurchasedInAppMsg>().Subscribe(
        this, [this](const PurchasedInAppMsg& purchase) { RecordPurchase(purchase.ShopKey); });
}

ShopItemDailyCollection& VipGiftController::CollectionOf(Daily gift) const {
    return _userData.Shop->GetDailyItems(gift == Daily::Free ? DataShop::Subscribe_DailyReward
                                                             : DataShop::Subscribe_DailyRewardVIP);
}

bool VipGiftController::IsWaiting(Daily gift) const { return CollectionOf(gift).CheckExpire(); }

bool VipGiftController::CanClaim(Daily gift) const {
    // The free gift skips the subscription test; the VIP one needs it even while it is waiting.
    return IsWaiting(gift) && (gift == Daily::Free || _vip.IsActive());
}

bool VipGiftController::Claim(Daily gift) {
    if (!CanClaim(gift)) return false;
    // Held to the end of the method, so the marks and the payout belong to the same transaction.
    const Finally save = UserProfileSaveController::Transaction();
    ShopItemDailyCollection& collection = CollectionOf(gift);
    // Ends at the next midnight of the game clock: claimed at 23:50, the collection runs for ten
    // more minutes.
    collection.End = AppUtils::GetGameTime().Date().AddDays(1);
    for (const auto& [key, item] : collection.Items) item->ResetPurchaseCount();

    if (gift == Daily::Vip) {
        // Read before the VIP point is added below, so the diamonds follow the level held before
        // this claim.
        const int diamonds = Design::Get<VipLevelDesign>(_vip.VipLevel().Value()).DailyDiamonds;
        _funds.AddJewel(diamonds, JewelEarnedBy::SubscribeRewards);
    }
    _funds.AddVipPoint(DailyVipPoints, VipPointEarnedBy::DeilyRewards);
    return true;
}

VipGiftController::Refusal VipGiftController::RefusalOf(int level) const {
    // Tested first, so a player without a subscription gets NotVip even when the level is too low
    // as well.
    if (!_vip.IsActive()) return Refusal::NotVip;
    return _vip.VipLevel().Value() < level ? Refusal::LevelTooLow : Refusal::None;
}

bool VipGiftController::IsLevelGiftClaimed(int level) const {
    return _userData.SubscribeVIP->LevelGiftPackage.Contains(level);
}

bool VipGiftController::ClaimLevelGift(int level) {
    // The claimed list is what makes a gift a one-time grant; a repeated call returns here.
    if (RefusalOf(level) != Refusal::None || IsLevelGiftClaimed(level)) return false;
    const auto& row = Design::Get<VipLevelDesign>(level);
    const Finally save = UserProfileSaveController::Transaction();
    _userData.SubscribeVIP->LevelGiftPackage.Add(level);
    if (ProfileImageController::Instance) ProfileImageController::Instance->currentProfileIndex = level;
    // Gift i goes with count i, so the count list must be at least as long; at() throws when it is
    // shorter.
    for (size_t i = 0; i < row.LevelGift.size(); ++i)
        ShopDataUtils::TryGetItem(row.LevelGift[i], row.LevelGistCount.at(i));
    return true;
}

bool VipGiftController::IsSpecialPackBought(int level) const {
    return std::ranges::count(_userData.SubscribeVIP->SpecialGiftPackage, level) > 0;
}

void VipGiftController::RecordPurchase(const std::string& shopKey) {
    SubscribeVIPDataLocal& saved = *_userData.SubscribeVIP;
    // Any subscription product sets the flag, and nothing here clears it again.
    if (std::ranges::count(ShopInAppData::GetSubsribeDatas(), shopKey, &Shop_InAppDesign::Key) > 0)
        saved.FirstPurchase = true;
    // The loop does not stop at a match: levels that share a pack key are all recorded, each once.
    for (const VipLevelDesign& level : Design::All<VipLevelDesign>()) {
        if (level.LevelSpecialPackKey == shopKey && !IsSpecialPackBought(level.Level))
            saved.SpecialGiftPackage.push_back(level.Level);
    }
}

}  // namespace orvale
