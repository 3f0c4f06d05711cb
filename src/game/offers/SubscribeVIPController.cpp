/*
 * Derives the VIP level from points and spending, and the number of claimable level gifts from
 * that level. Point changes and store answers both lead to CalcVip; a changed level, cached status
 * or claim list then leads to a recount.
 */
#include "game/offers/SubscribeVIPController.h"

#include "game/data/UserData.h"
#include "game/shop/PurchaseDataLocal.h"

#include <algorithm>

namespace orvale {

SubscribeVIPController::SubscribeVIPController(UserData& userData) : _userData(userData) {
    Instance = this;
    SubscribeVIPDataLocal& saved = *userData.SubscribeVIP;
    userData.VipPoint.Subscribe(this, [this] { CalcVip(); });
    _vipStatus.Subscribe(this, [&saved](SubscribeStatus status) { saved.SetCacheVipStatus(status); });
    AnyOf(saved.CacheVipStatus, _vipLevel, saved.LevelGiftPackage.ObserveCountChanged()).Subscribe(this, [this] {
        UpdateLevelGiftCount();
    });
}

const VipLevelDesign* SubscribeVIPController::ActivePrivileges() const {
    return IsActive() ? VipLevelData::GetData(_vipLevel.Value()) : nullptr;
}

double SubscribeVIPController::RemainSeconds() const {
    return std::max(0.0, (_expireDate - DateTime::UtcNow()).TotalSeconds());
}

void SubscribeVIPController::SetSubscription(SubscribeStatus status, DateTime expireDate, std::string productId) {
    // The status comes last: whoever hears of it reads the other two.
    _expireDate = expireDate;
    _currentProductId = std::move(productId);
    _vipStatus = status;
    // Only points are subscribed to, so this call also picks up a changed spending total.
    CalcVip();
    _inited = true;
    _termChanged.OnNext();
}

void SubscribeVIPController::CalcVip() {
    const VipLevelDesign* reached =
        VipLevelData::GetDataByVipPoint(_userData.VipPoint.Value(), _userData.PurchaseData->TotalUSD);
    _vipLevel = reached ? reached->Level : 0;
}

void SubscribeVIPController::UpdateLevelGiftCount() {
    const SubscribeVIPDataLocal& saved = *_userData.SubscribeVIP;
    int count = 0;
    // Uses the cached status, so the count holds up before the store has answered.
    if (saved.CacheVipStatus.Value() == SubscribeStatus::True) {
        // Level 3 with the gift of level 2 claimed counts 1 and 3, giving 2; level 0 gives 0.
        for (int level = 1; level <= _vipLevel.Value(); ++level) count += !saved.LevelGiftPackage.Contains(level);
    }
    _availableLevelRewardCount = count;
}

}  // namespace orvale
