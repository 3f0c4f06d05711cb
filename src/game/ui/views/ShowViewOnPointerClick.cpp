/*
 * Opens a named view on click, unless CheckView already holds for that name. The player level view
 * takes its own path, with a tutorial gate, a clean-up of open views and a click count.
 */
#include "game/analytics/AnalyticsController.h"
#include "game/city_objects/views/FullDialogueView.h"
#include "game/economy/ShownBoard.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/tutorial/GuideController.h"
#include "game/ui/UIViewController.h"

namespace orvale {

/// Opens the view that its template names in `opens`, over whatever is open.
class ShowViewOnPointerClick final : public Component {
    void Bind(Refs& refs) override { refs("opens", _name); }

    void Awake() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] {
            if (UIViewController::CheckView(_name)) return;
            if (_name == ViewDB::PlayerLevel) ShowPlayerLevel();
            else UIViewController::ShowView(_name);
        });
    }

    static void ShowPlayerLevel() {
        // Until this tutorial step is finished the click does nothing and is not counted either.
        if (!GuideController::Instance->IsFinish(TutorialStep::QuestClear200002)) return;
        // While the dialogue waits for the level-up, the open views stay, the dialogue among them.
        if (!FullDialogueView::WaitsForLevelUp()) UIViewController::Instance->HideAll();
        // The same button counts as a lobby click with no board shown, and as a mission game click
        // otherwise.
        if (ShownBoard() == MergeBoardIdent::None) AnalyticsController::CountButton(LobbyHUDButtonCategory::Level);
        else AnalyticsController::CountButton(MissiongameButtonCategory::Level);
        UIViewController::ShowView(ViewDB::PlayerLevel);
    }

    std::string _name;
};

ORVALE_COMPONENT(ShowViewOnPointerClick)

}  // namespace orvale
