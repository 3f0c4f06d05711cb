#pragma once

#include "engine/core/Task.h"
#include "game/shop/BaseShopData.h"
#include "game/ui/BasePopup.h"

namespace orvale {

class Button;
class Label;
class MultipleImageData;
class MultipleItemInfoView;
class ShopItemView;
class Sprite;

/// One pack of a multi-pack: its rewards, its price and its buy button.
class MultipleShopPackItemView : public Component {
public:
    using Action = std::function<void()>;

    virtual void SetView(std::shared_ptr<MultipleImageData> uiMultipleImage, const std::string& targetKey,
                         Action onPurchaseAction);
    void SetItems(const BaseShopData& data);
    void CheckDisable();
    void SetViewName(std::string value) { _viewName = std::move(value); }
    Ref<ShopItemView> GetItem() const { return _shopItem; }
    const std::vector<Ref<Sprite>>& Images() const { return _imageItems; }
    const std::string& TargetKey() const { return _targetKey; }

protected:
    void Bind(Refs& refs) override;

private:
    Task<> OnPurchaseButtonClicked(Action onPurchaseAction);
    void OnPreviewButtonClicked();

    Ref<ShopItemView> _shopItem;
    Ref<Button> _btnPurchase, _btnPreviewObject;
    std::vector<Ref<MultipleItemInfoView>> _itemInfos;
    Ref<Node> _uiShiny;
    std::vector<Ref<Node>> _goPurchasable, _goPurchased;
    std::vector<Ref<Sprite>> _imageItems;
    std::string _targetKey;
    std::shared_ptr<MultipleImageData> _uiMultipleImageData;
    std::string _viewName;
    Lifetime _listeners{this};
};

/// Several shop entries side by side, each on its own card. The entry named shows its packs in `ShopKeyList`.
class MultiplePackPopup : public BasePopup {
public:
    std::vector<Ref<Sprite>> GetImages() const;
    /// Shows the multi-pack of this key.
    virtual void SetView(const std::string& targetKey);

protected:
    void Bind(Refs& refs) override;
    void BaseConstruct();
    void OnStartShow() override;
    virtual void SetTryHideButton();
    /// Runs after each pack bought here.
    virtual void OnPurchaseFinished();
    void StartTimer(DateTime endTime);
    void SetKey(const std::string& targetKey);

    Ref<Button> _btnTryHide;
    Ref<Label> _textRemainTime;
    std::vector<Ref<MultipleShopPackItemView>> _itemMultipleShopPacks;
    std::string _targetKey;
    ShopData _shopBaseData;
    std::shared_ptr<MultipleImageData> _uiMultipleImageData;
    bool _startTimer = false;

private:
    void ShowRemain(DateTime endTime);
};

/// A multi-pack whose bonus is paid once all its packs have been bought.
class TriplePackPopup : public MultiplePackPopup {
public:
    virtual DateTime GetEndTime() { return DateTime::MinValue(); }
    static bool IsPurchasable(const std::string& key);
    void SetBonusReward();

protected:
    void Bind(Refs& refs) override;
    void OnStartShow() override;
    void OnPurchaseFinished() override;

    std::string _shopKey;

private:
    std::vector<Ref<Node>> _goBonusRewardsBefore, _goBonusRewardsAfter;
    Ref<Node> _offMask;
    Lifetime _rewardPopup{this};
};

}  // namespace orvale
