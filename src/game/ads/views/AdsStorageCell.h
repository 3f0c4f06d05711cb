#pragma once

#include "engine/scene/Templates.h"
#include "game/ads/AdGiftController.h"

namespace orvale {

class BuffChargingController;
class Button;
class Label;
class Sprite;

/// One row of the ads storage. Its template says which offer it shows.
class AdsStorageCell final : public Component {
public:
    void Construct(AdGiftController& gifts, BuffChargingController& buffs);
    /// Shows the offer as it stands, or hides the row when there is none or its ad is not ready.
    void SetInfo();

private:
    void Bind(Refs& refs) override;
    void Awake() override;

    bool IsOffered() const;
    void ShowGift();
    void ShowEnergy();
    void ShowCharging();
    void SetMode(const char* mode) { GetNode()->Set("mode", mode); }
    void OnclickButton();

    AdGiftController* _gifts = nullptr;
    BuffChargingController* _buffs = nullptr;
    AdsType _adsType{};
    /// Which of the map's ad spots a MapAds row stands for.
    size_t _spot = 0;

    Ref<Sprite> _banner, _missionIcon;
    Ref<Label> _title, _description, _status, _timerText;
    Ref<Node> _countdown, _content;
    Ref<Button> _claim;
    Prefab _giftCell;
};

}  // namespace orvale
