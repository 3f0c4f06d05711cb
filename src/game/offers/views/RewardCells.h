#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Refs.h"
#include "game/economy/RewardData.h"

namespace orvale {

class Button;
class Label;
class Sprite;

/// One reward as an icon and an amount, from which it can fly to the HUD. The template is `RewardItem`.
class RewardItemItemView final : public Component {
public:
    void SetView(RewardItemInfo rewardItemData);
    void GetEffect() const;

private:
    void Bind(Refs& refs) override;

    RewardItemInfo _rewardItemData;
    Ref<Sprite> _imgItem;
    Ref<Label> _textCount;
};

/// One reward of a pack on offer. The template is `PackCell`.
class MultipleItemInfoView final : public Component {
public:
    /// Simple shows a currency by its mark; Detailed by a heap that grows with the amount, and leaves out an amount
    /// of 1.
    ORVALE_NESTED_ENUM(ViewType, Simple = 0, Detailed);

    /// These three return the picture, for the reward to fly from.
    Ref<Sprite> SetView(const std::string& itemKey, int itemCount);
    Ref<Sprite> SetView_Simple(const std::string& itemKey, int itemCount);
    Ref<Sprite> SetView_Detailed(const std::string& itemKey, int itemCount);
    void SetOff();
    /// Takes the background that goes with the offer's theme.
    void OnSetInfo(const std::string& offerKey);
    /// The keys for the information button, which a decoration's cell shows: it looks at the decoration in town.
    void OnSetOfferKey(const std::string& offerKey, const std::string& itemKey);
    void OnClickInfoButton();

private:
    void Bind(Refs& refs) override;
    Ref<Sprite> Show(const std::string& sprite, const std::string& itemKey, int itemCount, bool showCount);

    Ref<Sprite> _image, _background;
    Ref<Label> _label;
    Ref<Button> _btnInfo;
    std::string _offerKey, _itemKey;
    bool _infoBound = false;
    ViewType _viewType = ViewType::Simple;
    bool _forceShowCount = false;
    /// By the offers' LobbyIconDecoType.
    std::vector<std::string> _backgrounds;
};

/// The pictures of the pack that is being bought, shared between a popup and its packs.
class MultipleImageData {
public:
    void SetImages(std::vector<Ref<Sprite>> images) { _images = std::move(images); }
    const std::vector<Ref<Sprite>>& GetImages() const { return _images; }

private:
    std::vector<Ref<Sprite>> _images;
};

}  // namespace orvale
