#pragma once

#include "game/offers/packs/views/ShopItemAdvancedButton.h"

namespace orvale {

class PiggyBankSliderView;

/// The city's button of an open piggy bank: an empty jar until it holds points, then a full one. The points flown
/// from a board land on it.
class PiggyBankButton final : public ShopItemAdvancedButton {
public:
    void OpenShopItem(const std::string& targetKey) override;
    bool IsPiggyBankMax() const;
    void SetIcon();
    void SetFullAnimate(bool onOff);
    void TriggerFullAnimate();
    void TriggerPutAnimate();

private:
    void Bind(Refs& refs) override;
    void BaseConstruct() override;

    Ref<PiggyBankSliderView> _slider;
    Ref<Node> _bannerIcon1, _bannerIcon2;
};

}  // namespace orvale
