#pragma once

#include "engine/core/Tween.h"
#include "game/city/map/IVisibleObj.h"
#include "game/city/touch/InteractionObj.h"

namespace orvale {

/// A gift on the map, paid for watching an ad. It is seen while its area has switched it on and an ad is loaded.
class RewardAdsInteractionObj final : public ShopInteractionObj, public IVisibleObj {
public:
    InteractionType interactionType() const override { return InteractionType::RewardAdsInteraction; }

    /// Switches the spot on until it is claimed or its time is up.
    void StartShow();
    bool IsOn() const { return _isOn; }
    /// Pays the gift for an ad that was watched to its end, even if the spot has expired meanwhile.
    void Claim();

private:
    void Bind(Refs& refs) override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void SetOnOff(bool value);
    void End();
    void ShowGift(const std::string& itemKey, int count);
    Task<bool> WatchAd();

    std::string _mapKey;
    bool _isOn = false;
    bool _shown = false;
    /// This showing's exposure has been counted.
    bool _sendAppEvent = false;
    Lifetime _showing{this};
    Tween _popping;
};

}  // namespace orvale
