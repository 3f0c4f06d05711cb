#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Refs.h"

namespace orvale {

class Button;
class Label;
class ScrollView;
class ShopController;
class SubscribeGiftItemInfo;
class SubscribeLvItem;
class SubscribeVIPController;
class UserData;
class VipEventView;
class VipGiftController;
class VipPrivilegeList;
class VipProgressView;
struct VipLevelDesign;

/// The VIP page's first tab: one level at a time, with its privileges, its gift and its special pack.
class SubscribePrivilegeTab final : public Component {
public:
    void Construct(UserData& userData, SubscribeVIPController& vip, VipGiftController& gifts, ShopController& shop);

    /// The level on show; never 0.
    int CurrentVipLv() const { return _currentVipLv; }
    /// Level 0 has no page of its own and shows level 1.
    void SetLevel(int level);
    void Refresh();
    Stream<> OnRefreshed() { return _refreshed; }

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void ShowProgress();
    void ShowLevelStrip();
    void ShowLevelGift(const VipLevelDesign& level);
    void ShowSpecialPack(const VipLevelDesign& level);

    void LevelOnClick(int level);
    void LevelGiftOnclick();
    Task<> SpecialGiftOnclick();
    /// Tells the player why not.
    bool CheckLevelInReach() const;

    UserData* _userData = nullptr;
    SubscribeVIPController* _vip = nullptr;
    VipGiftController* _gifts = nullptr;
    ShopController* _shop = nullptr;

    Ref<VipProgressView> _progress;
    Ref<ScrollView> _levelStrip;
    Prefab _lvItem;
    Ref<VipPrivilegeList> _privileges;
    Ref<Label> _currentPrivilege, _preferenceGift, _price, _originalPrice, _discount;
    std::vector<Ref<SubscribeGiftItemInfo>> _currentItemList, _preferenceItemList;
    Ref<Button> _lvGift, _buyPack;
    Ref<VipEventView> _vipEventView;

    std::vector<Ref<SubscribeLvItem>> _cells;
    int _currentVipLv = 1;
    Lifetime _priceText{this};
    Subject<Unit> _refreshed;
};

}  // namespace orvale
