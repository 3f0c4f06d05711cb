#include "game/offers/SubscribeVIPController.h"

#include "engine/base/Design.h"
#include "game/data/UserData.h"
#include "game/shop/PurchaseDataLocal.h"

namespace orvale {

// TODO(offers): wait for the store's first status (Inited, ExpireDate), and count the claimable level gifts.
SubscribeVIPController::SubscribeVIPController(UserData& userData) : _userData(userData) {
    Instance = this;
    userData.VipPoint.Subscribe(this, [this] { CalcVip(); });
    _vipStatus.Subscribe(this, [this](SubscribeStatus status) {
        if (status != SubscribeStatus::Unsupported) {
            _userData.SubscribeVIP->CacheVipStatus = status;
        }
    });
}

const VipLevelDesign* SubscribeVIPController::ActivePrivileges() const {
    return _vipStatus.Value() == SubscribeStatus::True ? VipLevelData::GetData(_vipLevel.Value()) : nullptr;
}

void SubscribeVIPController::CalcVip() {
    int reached = 0;
    for (const VipLevelDesign& level : Design::All<VipLevelDesign>()) {
        if (level.VipPoint <= _userData.VipPoint.Value() && level.Cumulatively <= _userData.PurchaseData->TotalUSD) {
            reached = level.Level;
        }
    }
    _vipLevel = reached;
}

}  // namespace orvale
