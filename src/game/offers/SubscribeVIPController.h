#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reactive.h"
#include "game/offers/SubscribeVIPDataLocal.h"
#include "game/offers/VipLevelData.h"

namespace orvale {

class UserData;

/// The player's VIP level, and whether the subscription that switches its privileges on is running.
/// Each feature applies its own privilege.
class SubscribeVIPController final : public Object {
public:
    static inline Ref<SubscribeVIPController> Instance;

    explicit SubscribeVIPController(UserData& userData);

    const ReactiveProperty<int>& VipLevel() const { return _vipLevel; }
    /// Unsupported until the store has answered. It turns Expired by itself when the term ends.
    ReactiveProperty<SubscribeStatus>& VipStatus() { return _vipStatus; }
    bool IsActive() const { return _vipStatus.Value() == SubscribeStatus::True; }
    /// The level's row while the subscription runs, otherwise null.
    const VipLevelDesign* ActivePrivileges() const;
    /// The level gifts that can be claimed now.
    const ReactiveProperty<int>& AvailableLevelRewardCount() const { return _availableLevelRewardCount; }

    /// Whether the store has answered.
    const ReactiveProperty<bool>& Inited() const { return _inited; }
    /// In UTC; not set for a player who never subscribed.
    DateTime ExpireDate() const { return _expireDate; }
    double RemainSeconds() const;
    /// The store product of the running subscription.
    const std::string& CurrentProductId() const { return _currentProductId; }
    /// After every answer of the store, even one that only extends the term.
    Stream<> OnTermChanged() { return _termChanged; }

    /// Takes the store's answer.
    void SetSubscription(SubscribeStatus status, DateTime expireDate, std::string productId);
    /// Call it after the spending total has changed.
    void CalcVip();

private:
    void UpdateLevelGiftCount();

    UserData& _userData;
    ReactiveProperty<int> _vipLevel;
    ReactiveProperty<SubscribeStatus> _vipStatus{SubscribeStatus::Unsupported};
    ReactiveProperty<int> _availableLevelRewardCount;
    ReactiveProperty<bool> _inited;
    DateTime _expireDate;
    std::string _currentProductId;
    Subject<Unit> _termChanged;
};

}  // namespace orvale
