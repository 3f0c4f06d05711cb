#pragma once

#include "game/shop/views/ShopItemPopupBase.h"

namespace orvale {

class GetEffectController;
class SeasonPassController;
class ShopController;
class UserData;

/// Sells the season's golden ticket. After an event's guide asked for it, it shows its after-event panel.
class SeasonPassPurchasePopup final : public ShopItemPopupBase {
public:
    static inline Ref<SeasonPassPurchasePopup> Instance;
    static constexpr const char* TargetKey = "WinterSeasonPass_0";

    void Construct(SeasonPassController& season, GetEffectController& effects);
    /// What a purchase would be followed by, without one.
    void TestShowEffect() { AfterPurchaseAction(); }

protected:
    void OnStartShow() override;
    void OnStartHide() override;
    void InitializeView() override {}
    void AfterPurchaseAction() override;
    Task<> OnPurchaseButtonClicked(Ref<ShopItemView> card) override;

private:
    void Bind(Refs& refs) override;

    Ref<Node> _defaultPanel, _afterEventPanel;
    SeasonPassController* _seasonPassManager = nullptr;
    bool _purchaseAfterEvent = false;
};

}  // namespace orvale
