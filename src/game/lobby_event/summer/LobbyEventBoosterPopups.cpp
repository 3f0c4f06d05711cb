// The flower booster popups of Christmas, Halloween and Spring: the shared booster popup with each season's flower
// and music.
#include "game/app/GameSoundController.h"
#include "game/foundation/ItemType.h"
#include "game/lobby_event/shop/LobbyEventChangeables.h"

namespace orvale {

/// Christmas counts its winter rose, whatever flower the season's row names.
class ChristmasBoosterPopup final : public LobbyEventChangeablePopup {
private:
    void Initialize() override { _flowerKey = EnumName(ItemType::hua_dongtian_05); }
};

/// Halloween plays its own music while the popup shows, and the screen's again once it closes.
class HalloweenBoosterPopup final : public LobbyEventChangeablePopup {
private:
    void OnStartShow() override {
        LobbyEventChangeablePopup::OnStartShow();
        GameSoundController::PlayBGM(BGM::xu_wanshengjie_tanchu_huanxing);
    }
    void OnStartHide() override {
        BasePopup::OnStartHide();
        GameSoundController::PlayBGM();
    }
};

class SpringBoosterPopup final : public LobbyEventChangeablePopup {};

class HalloweenBoosterSliderView final : public LobbyEventChangeableSliderView {};

ORVALE_COMPONENT(ChristmasBoosterPopup)
ORVALE_COMPONENT(HalloweenBoosterPopup)
ORVALE_COMPONENT(SpringBoosterPopup)
ORVALE_COMPONENT(HalloweenBoosterSliderView)

}  // namespace orvale
