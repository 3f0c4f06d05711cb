#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "game/offers/VipLevelData.h"

namespace orvale {

class UserData;

/// The player's VIP level, and whether the subscription that switches its privileges on is running.
class SubscribeVIPController final : public Object {
public:
    static inline Ref<SubscribeVIPController> Instance;

    explicit SubscribeVIPController(UserData& userData);

    const ReactiveProperty<int>& VipLevel() const { return _vipLevel; }
    /// Set by the store; Unsupported until it has answered.
    ReactiveProperty<SubscribeStatus>& VipStatus() { return _vipStatus; }
    /// The level's row while the subscription runs, otherwise null.
    const VipLevelDesign* ActivePrivileges() const;

    /// Call it after the spending total has changed.
    void CalcVip();

private:
    UserData& _userData;
    ReactiveProperty<int> _vipLevel;
    ReactiveProperty<SubscribeStatus> _vipStatus{SubscribeStatus::Unsupported};
};

}  // namespace orvale
