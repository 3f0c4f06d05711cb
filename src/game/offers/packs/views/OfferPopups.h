#pragma once

#include "engine/scene/Component.h"
#include "game/shop/BaseShopData.h"
#include "game/shop/Shop_AdvancedDesign.h"
#include "game/shop/views/ShopItemPopupBase.h"

namespace orvale {

class Button;
class Label;
class MultipleItemInfoView;

/// The head of a targeted offer's popup: its title, its description and the decoration of its theme.
class ShopViewAdvancedItemView final : public Component {
public:
    void SetView(const std::string& targetKey);

private:
    void Bind(Refs& refs) override;

    Ref<Label> _textTitles, _textDescriptions;
    std::vector<Ref<Node>> _goDecoList, _goDecoratList;
};

/// Puts the first decoration among the entry's rewards in its place in the town, and tells whether there was one.
bool PlaceBoughtDecoration(const std::string& shopKey);

/// An offer with its rewards in slots and the time it has left. Closing it may ask first.
class ShopPackTimeLimitPopup : public ShopItemPopupBase {
public:
    static inline Ref<ShopPackTimeLimitPopup> Instance;

    void Construct() { Instance = this; }
    void Show(bool instantAction = false, const ViewArgs& args = {}) override;

protected:
    void Bind(Refs& refs) override;
    void Awake() override;
    void InitializeView() override;
    void AfterPurchaseAction() override { PlaceBoughtDecoration(_targetKey); }

    virtual void SetItems();
    /// Fills reward slot `index`; the event points take the slot after the last reward.
    virtual void FillSlot(size_t index, const BaseShopData& entry);
    void OnHideButton();

    std::vector<Ref<MultipleItemInfoView>> _itemInfos;
    std::vector<Ref<Node>> _itemDummys;
    const Shop_AdvancedDesign* _shopAdvancedData = nullptr;

private:
    void StartCountdown();
    void Complete();

    Ref<ShopViewAdvancedItemView> _uiItemShopViewAdvanced;
    Ref<Button> _btnHide;
    Ref<Label> _textSaledDesc, _textRemainTime;
    Ref<Node> _goRemainTime;
    DateTime _endTime;
    Lifetime _timer{this};
};

}  // namespace orvale
