#pragma once

#include "engine/base/Format.h"
#include "engine/core/Reactive.h"
#include "game/analytics/AnalyticsTypes.h"
#include "game/foundation/Enums.h"

namespace orvale {

class UserData;

/// Why an amount is added, for a caller that does not know the currency: the number of a reason of
/// that currency, and for diamonds a detail such as "QuestReward".
struct EarnReason {
    static constexpr int Other = 99;

    EarnReason() = default;
    template <NamedEnum Reason>
    EarnReason(Reason reason, std::string text = {}) : number(static_cast<int>(reason)), detail(std::move(text)) {}

    int number = Other;
    std::string detail;
};

/// The wallet: coins, diamonds, event coins and VIP points. Adding does not refresh the HUD, since
/// the reward's flight does that when it lands; spending does.
class FundController final : public Object {
public:
    static inline Ref<FundController> Instance;

    explicit FundController(UserData& user);

    const ReactiveProperty<int>& Gold() const;
    const ReactiveProperty<int>& Jewel() const;
    const ReactiveProperty<int>& EventCoin() const;
    const ReactiveProperty<int>& VipPoint() const;

    void AddGold(int value, CoinEarnedBy reason = CoinEarnedBy::ETC);
    void AddJewel(int value, JewelEarnedBy reason = JewelEarnedBy::ETC, const FormatArgs& args = {});
    void AddEventCoin(int value);
    void AddVipPoint(int value, VipPointEarnedBy reason = VipPointEarnedBy::Etc);
    /// Ignores experience and lobby-event points: RewardController grants those.
    void AddCurrency(Currencies currency, int value, const EarnReason& reason = {});

    bool EnoughGold(int value) const { return Gold().Value() >= value; }
    bool EnoughJewel(int value) const { return Jewel().Value() >= value; }
    bool EnoughEventCoin(int value) const { return EventCoin().Value() >= value; }
    bool EnoughVipPoint(int value) const { return VipPoint().Value() >= value; }

    /// False when the balance is short. For coins and diamonds the shop then opens at their tab.
    bool UseGold(int value, CoinSpent spent);
    bool UseJewel(int value, JewelSpent spent, const FormatArgs& args = {});
    bool UseEventCoin(int value);

    /// Shows the shop's tab for a resource that a shop price needs more of.
    static void DialogNotEnoughResourceShop(const std::string& resource, int amount, const FormatArgs& args = {});

private:
    static void DialogNotEnoughResource(const std::string& resource, int amount, const FormatArgs& report);

    UserData& _user;
};

}  // namespace orvale
