/*
 * Offers another game from the city and shows its banner. Both views read the same Data() of
 * GameAdsTeleport: the button joins it with the player's energy, and the popup takes the banner
 * and page address from it. Init is called by the button's Construct; the popup only subscribes
 * and shows what arrives.
 */
#include "engine/base/Settings.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/ads/GameAdsTeleport.h"
#include "game/economy/EnergyController.h"
#include "game/foundation/GlobalVars.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyFeatureButton.h"

namespace orvale {
namespace {

constexpr double ClickGapSeconds = 0.5;
constexpr char PromotionCommand[] = "teleport";
constexpr char Platform[] = "desktop";

}  // namespace

/// The city's button of another game of the maker, offered while the player is out of energy.
class CrossPromotionLobbyHUDButton final : public LobbyFeatureButton {
public:
    void Construct(EnergyController& energyManager) {
        _button = GetComponent<Button>();
        // Hidden and off until Set has both an energy value and promotion data to judge by.
        GetNode()->SetActive(false);
        IsOn = false;
        // The service is asked once in a run, when the city first shows this button.
        GameAdsTeleport& teleport = GameAdsTeleport::Instance();
        teleport.Init(Settings::GetString("promotionAppKey"), PromotionCommand, Platform,
                      CROSS_PROMOTION_DISPLAY_PLACE::lobby_icon);
        ReactiveAssistant::OnClickSoundAsObservable(_button, ClickGapSeconds).Subscribe(this, [this] { OnClick(); });
        // Either side can change later, so Set runs for new energy as well as for data that
        // arrives late.
        energyManager.Energy()
            .CombineLatest(teleport.Data(), [](int energy, const auto& data) { return std::pair(energy, data); })
            .Subscribe(this, [this](const auto& pair) { Set(pair.first, pair.second); });
    }

    bool CantEnable() override { return !IsOn; }

    void Set(int energy, const std::shared_ptr<const GameAdsTeleportData>& data) {
        // All three conditions are needed: energy of 1, null data or a flag other than 1 turns the
        // button off. Data is tested before it is read, so wherever `on` is true below, it is not
        // null.
        const bool on = energy == 0 && data && data->Data.show_lobby_icon_on == 1;
        // Stored before TrySetObject is called, because CantEnable answers from it.
        IsOn = on;
        _button->SetInteractable(on);
        const Ref<Sprite> image = Image();
        if (image) image->SetEnabled(on);
        // Set runs at each change of energy; comparing names avoids setting the same icon again.
        if (on && image && image->SpriteName() != data->Icon) {
            image->SetSprite(data->Icon);
            image->SetNativeSize();
        }
        TrySetObject();
    }

    void OnClick() {
        if (UIViewController::CheckView(ViewDB::CrossPromotion)) return;
        UIViewController::ShowView(ViewDB::CrossPromotion);
    }

    bool IsOn = false;

private:
    void Bind(Refs& refs) override { refs("image", _image); }
    Ref<Sprite> Image() const { return _image; }

    Ref<Button> _button;
    Ref<Sprite> _image;
};

/// The banner of the promoted game; a tap on it opens the game's page.
class CrossPromotionPopup final : public BasePopup {
    void Bind(Refs& refs) override {
        refs("buttonMove", _buttonMove);
        refs("image", _image);
    }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(_buttonMove, ClickGapSeconds).Subscribe(this, [this] {
            OnClick();
        });
        // The data can be null at first, and a later value replaces the banner even after the
        // popup has been made.
        GameAdsTeleport::Instance().Data().Subscribe(this, [this](const auto& data) {
            if (data) SetBanner(data->Banner);
        });
    }

    void SetBanner(const std::string& banner) {
        // An empty name leaves the picture as it was.
        if (banner.empty()) return;
        _image->SetSprite(banner);
        _image->SetNativeSize();
    }

    void OnClick() {
        const auto& data = GameAdsTeleport::Instance().Data().Value();
        // The popup closes in either case, also when there is no page to open.
        if (data && !data->Url.empty()) PlatformURLUtils::OpenPage(data->Url);
        Hide();
    }

    Ref<Button> _buttonMove;
    Ref<Sprite> _image;
};

ORVALE_COMPONENT(CrossPromotionLobbyHUDButton)
ORVALE_COMPONENT(CrossPromotionPopup)

}  // namespace orvale
