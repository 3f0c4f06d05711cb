/*
 * Declares the tab that the VIP page redraws through Refresh and listens to through OnRefreshed.
 */
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/offers/VipGiftController.h"

namespace orvale {

class Button;
class Label;
class SubscribeDailyItem;
class SubscribeItem;
class VipProgressView;

/// The VIP page's second tab: the player's own standing, the daily gift and the three subscriptions.
class SubscribePassTab final : public Component {
public:
    void Construct(UserData& userData, SubscribeVIPController& vip, VipGiftController& gifts);

    void Refresh();
    // Fires at the end of each Refresh, also after a claim made inside the tab, which lets the
    // page update its red dots.
    Stream<> OnRefreshed() { return _refreshed; }

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void ShowDailyGift();
    void ShowCards();
    void DailyOnClick();
    void FlyCrown(int slot) const;

    UserData* _userData = nullptr;
    SubscribeVIPController* _vip = nullptr;
    VipGiftController* _gifts = nullptr;

    Ref<VipProgressView> _progress;
    Ref<Label> _vipDescribe, _rewardsText;
    Ref<Button> _dailyClaim;
    // Indexed by slot: free points, VIP points, VIP diamonds.
    std::vector<Ref<SubscribeDailyItem>> _dailyItems;
    // Filled by position, in an order that depends on whether a subscription is active.
    std::vector<Ref<SubscribeItem>> _subItems;
    Subject<Unit> _refreshed;
};

}  // namespace orvale
