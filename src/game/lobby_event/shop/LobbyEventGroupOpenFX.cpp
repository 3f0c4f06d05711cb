// The opening of a shop group that a purchase has just unlocked: its dialogue in the town, and for Christmas the
// calendar that shows the group open.
#include "engine/base/Design.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/UserData.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"

namespace orvale {

void LobbyEventController::TryShowNextShopGroupOpenFX(LobbyEvent lobbyEvent, const std::string& currentGroup) {
    const std::string eventKey = EnumName(lobbyEvent);
    const std::string next = _lobbyEventLocal.GetNextShopGroupKey(eventKey, currentGroup);
    if (next.empty() || GetProgressType(eventKey, next) != ProgressType::Progress) return;
    const auto group = _lobbyEventLocal.GetShopGroupData(eventKey, next);
    if (!group || group->OpenType >= 1) return;
    StartShowShopGroupOpenFXAsync(lobbyEvent, next, true);
}

Task<> LobbyEventController::StartShowShopGroupOpenFXAsync(LobbyEvent lobbyEvent, std::string groupKey,
                                                           bool showPopup) {
    const std::string eventKey = EnumName(lobbyEvent);
    if (const auto screens = ScreenController::Instance;
        screens && screens->ScreenState().Value() != ScreenState::Lobby) {
        co_await screens->WaitUntilScreen(ScreenState::Lobby);
    }
    // Marked first, so that a dialogue that its own gates keep from playing still counts as the opening.
    _lobbyEventLocal.SetShopGroupOpened(eventKey, groupKey, 1);
    const LobbyEventShopDesign* header = GetShopGroupData(eventKey, groupKey);
    const Ref<DialogueController> dialogues = SceneGame::Instance ? SceneGame::Instance->dialogueManager : nullptr;
    if (header && header->GroupOpenDialogue != 0 && dialogues) {
        co_await dialogues->StartDiaglogue(header->GroupOpenDialogue, false);
    }
    if (DialogueController::IsProgress()) {
        co_await UIViewController::Instance->WaitUntilHideForce("FullDialogue");
        co_await NextFrame();
    }
    if (lobbyEvent == LobbyEvent::Christmas_0 && showPopup) UIViewController::ShowView("ChristmasCalendar");
}

}  // namespace orvale
