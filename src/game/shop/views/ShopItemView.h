#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "game/shop/BaseShopData.h"

namespace orvale {

class ShopController;
class ShopItemInfoView;
class Sprite;

/// The card of one shop entry, in the shop's rows and as the price button of a popup. It sets the properties of
/// ShopCard.qml, of which each kind of card shows its share. It remembers no stock: call SetView again after a change.
class ShopItemView : public Component {
public:
    void Construct(ShopController& shop) { _shop = &shop; }

    virtual void SetView(ShopData data);
    /// The look only: a grey button still answers, with the reason.
    void SetButton(bool onOff);
    /// A disabled button keeps its look.
    void SetButtonEnable(bool onOff) { _purchase->SetEnabled(onOff); }
    /// Names the place of purchase, for analytics.
    void SetShopFrom(std::string shopFrom) { _shopFrom = std::move(shopFrom); }

    /// For holders that count the stock or the wait in their own way.
    void SetStockText(const std::string& text) { GetNode()->Set("stock", text); }
    void SetPriceText(const std::string& text) { GetNode()->Set("price", text); }
    /// Whether the card shows its tab's countdown in place of the section.
    bool HasTimer() const { return GetNode()->Get("hasTimer").AsBool(); }
    void SetTimerText(const std::string& text) { GetNode()->Set("timeLeft", text); }

    bool IsButtonOn() const { return _isButtonOn; }
    const ShopData& GetShopData() const { return _shopData; }
    Ref<Button> GetPurchaseButton() const { return _purchase; }

    /// The buy button takes no press for this long after a buy, so that the second click of a double click, which
    /// comes within a third of a second, buys nothing more; a player who buys again and again taps slower than that.
    static constexpr double SecondClickSeconds = 0.4;

    /// Buys the entry, whose rewards fly from the card, or from the holder's pictures of them when given.
    Task<bool> Purchase(std::vector<Vec2> origins = {});
    /// Where the card's first reward is drawn, if it shows one.
    Ref<Sprite> FirstRewardIcon() const;

protected:
    void Bind(Refs& refs) override;
    void Awake() override;

private:
    void OnDisable() override { SetGuideHand(false); }
    void OnClick();
    Task<> OnPurchaseButtonClicked();
    void SetStockAndName();
    void SetItemInfos();
    void SetPrice();
    void SetStorePrice();
    void SetSaleTag();
    void SetGuideHand(bool show);

    ShopController* _shop = nullptr;
    Ref<Button> _purchase;
    std::vector<Ref<ShopItemInfoView>> _itemInfos;
    /// Off where the holder handles the button.
    bool _setButtonsOnStart = true;
    ShopData _shopData;
    std::string _shopFrom = "ShopItemView";
    bool _isButtonOn = false;
    Lifetime _storePrices{this};
};

}  // namespace orvale
