#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/board/MergeBoardController.h"
#include "game/economy/TopHudController.h"
#include "game/ui/ScreenController.h"

namespace orvale {

/// Leaves the board for the city. The template is `BoardExitButton`.
class MoveToLobbyHUDButton final : public Component {
public:
    void Construct(ScreenController& screenManager) {
        GetComponent<Button>()->OnClick().Subscribe(this, [&screenManager] {
            AnalyticsController::CountButton(MissiongameButtonCategory::Exit);
            GameSoundController::PlayClick();
            screenManager.Transition(ScreenState::Lobby);
        });
    }
};

/// Adapts the exit button (through the template's `besideShop`) and its row to whether the board has a shop.
class MoveToMainHUDButton final : public Component {
public:
    void Construct(IMergeBoardController& boardManager) {
        boardManager.BoardIdent().Select(&HasShop).Subscribe(this, [this](bool hasShop) { Adapt(hasShop); });
    }

private:
    static constexpr float SpacingWithShop = 15;
    static constexpr float SpacingAlone = 30;

    static bool HasShop(MergeBoardIdent board) {
        using enum MergeBoardIdent;
        return board == Main || board == LemonTree || board == FlowerGarden || board == CityMan || board == Fortress ||
               board == Farm;
    }

    void Bind(Refs& refs) override { refs.Optional("shopPanel", _shopPanel); }

    void Adapt(bool hasShop) {
        if (_shopPanel) _shopPanel->SetActive(hasShop);
        // The top HUD's shop button must not follow the player off the board.
        const bool lostShop = std::exchange(_hasShop, hasShop) && !hasShop;
        if (lostShop && TopHudController::GetCount() == 0) TopHudController::SetView(TopUIType::All, true);
        TopHudController::OnSetShopState();
        GetNode()->Set("besideShop", hasShop);
        if (const auto row = GetNode()->Parent()->GetComponent<Layout>())
            row->SetSpacing(hasShop ? SpacingWithShop : SpacingAlone);
    }

    Ref<Node> _shopPanel;
    bool _hasShop = false;
};

ORVALE_COMPONENT(MoveToLobbyHUDButton)
ORVALE_COMPONENT(MoveToMainHUDButton)

}  // namespace orvale
