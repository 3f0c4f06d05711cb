#pragma once

#include <memory>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/economy/RewardData.h"
#include "game/ui/BasePopup.h"

namespace orvale {

class Button;
class DeepLinkdRewardInfo;
class IDeepLinkRewardController;

/// The reward of a community link, with its amount.
class DeepLinkRewardIconView final : public Component {
public:
    static constexpr float SizeIcon = 150;
    static constexpr float SizeLobby = 330;
    static constexpr float SizeGoldJewel = 330;

    void SetData(const RewardData& data);
    /// Flies the icon to where the reward went.
    void GetEffect() const;

private:
    void Bind(Refs& refs) override;
    void Start() override;

    Ref<Sprite> _imageIcon;
    std::vector<Ref<Label>> _textCount;
    Ref<Node> _parentIcon;
    RewardData _data;
};

/// Offers the reward of a community link, or says why the link gives nothing.
class DeepLinkRewardPopup final : public BasePopup {
public:
    void Construct(IDeepLinkRewardController& deepLinkRewardController) {
        _deepLinkRewardController = &deepLinkRewardController;
    }

    void ShowReward(std::shared_ptr<DeepLinkdRewardInfo> data);
    void ShowError(const std::string& msg);

private:
    void Bind(Refs& refs) override;
    void Start() override;
    void OnClickOK();

    Ref<Node> _goPanelPanel, _goErrorPanel;
    Ref<DeepLinkRewardIconView> _reward;
    Ref<Label> _textError;
    Ref<Button> _buttonOk;
    std::shared_ptr<DeepLinkdRewardInfo> _rewardData;
    IDeepLinkRewardController* _deepLinkRewardController = nullptr;
};

}  // namespace orvale
