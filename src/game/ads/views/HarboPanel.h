#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ads/HarboManager.h"

namespace orvale {

class HarboController;
class RewardController;
class SceneDisposable;

/// The quest popup's card of another game of the maker: its name and icon, and the reward of the first visit.
class HarboPanel final : public Component {
public:
    void Construct(HarboController& harboController, RewardController& rewardController,
                   SceneDisposable& sceneDisposable);

    /// Shows the current entry, or hides the card without one.
    void Reload();
    void LoadIcon();
    Task<> Goto();

private:
    void Bind(Refs& refs) override;

    Ref<Label> _appName;
    Ref<Node> _rewardAvailableRect;
    /// Calls the player to the reward, until they have found that nothing here opens the page.
    Ref<Node> _rewardDot;
    Ref<Button> _button;
    Ref<Sprite> _image, _defaultImage;
    Ref<Label> _rewardNum;
    std::optional<HarboConfigData> _config;
    HarboController* _harboController = nullptr;
    RewardController* _rewardController = nullptr;
};

}  // namespace orvale
