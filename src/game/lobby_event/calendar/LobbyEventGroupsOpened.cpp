// The groups that have opened: their dialogue in the city once, and later the unlock on their calendar tile once.
#include "engine/base/Design.h"
#include "game/city/SceneGame.h"
#include "game/city_objects/DialogueController.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>

namespace orvale {
namespace {

// Moves a shop group through its opening in two stages, with the group's stored OpenType as the
// link between them. TryShowShopGroupOpenFX waits for a quiet city, raises the type from 0 to 1
// and plays the group's dialogue. GetNeedToOpenFXShopGroups then lists the groups at 1, whose
// tiles still have an unlock to show. Both consider only groups whose progress type is Progress.
constexpr int GroupOpened = 1;

Task<> WaitForTheCity(Owner) {
    if (ScreenController::Instance && ScreenController::Instance->ScreenState().Value() != ScreenState::Lobby) {
        co_await ScreenController::Instance->WaitUntilScreen(ScreenState::Lobby);
    }
}

/// A dialogue that is still on screen ends with its view.
Task<> WaitForTheDialogue(Owner) {
    if (!DialogueController::IsProgress() || !UIViewController::Instance) co_return;
    co_await UIViewController::Instance->WaitUntilHideForce(std::string(ViewDB::FullDialogue));
    co_await NextFrame();
}

}  // namespace

// The waits run from the outside in: first the lobby screen, then a running quest, then open
// views.
Task<> LobbyEventController::TryShowShopGroupOpenFX(LobbyEvent lobbyEvent, bool) {
    const std::string eventKey = EnumName(lobbyEvent);
    co_await WaitForTheCity(this);
    if (SceneGame::Instance && SceneGame::Instance->DoingQuest()) {
        co_await SceneGame::Instance->WaitDoingQuestFinishedAsync();
    }
    if (UIViewController::Instance && !UIViewController::Instance->IsEmpty()) {
        // A full dialogue alone on the stack does not hold this up; any other view does, until all
        // are hidden.
        const bool onlyTheDialogue =
            UIViewController::Instance->GetStackCount() == 1 && UIViewController::CheckView(ViewDB::FullDialogue);
        if (!onlyTheDialogue) co_await UIViewController::Instance->WaitUntilHideAll();
    }
    co_await NextFrame();
    for (const std::string& groupKey : _lobbyEventLocal.GetShopGroupKeys(eventKey)) {
        const auto group = _lobbyEventLocal.GetShopGroupData(eventKey, groupKey);
        if (!group || group->OpenType != 0 || GetProgressType(eventKey, groupKey) != ProgressType::Progress) continue;
        // Raised before the first wait, so that runs in flight together play each dialogue once.
        _lobbyEventLocal.SetShopGroupOpened(eventKey, groupKey, GroupOpened);
        const LobbyEventShopDesign* header = GetShopGroupData(eventKey, groupKey);
        // A group without a dialogue has already been marked as opened, so its tile unlock still
        // follows.
        if (header && header->GroupOpenDialogue != 0 && DialogueController::Instance) {
            co_await DialogueController::Instance->StartDiaglogue(header->GroupOpenDialogue, false);
        }
    }
    co_await WaitForTheDialogue(this);
}

// Only reads: a group stays in the list for as long as its type remains 1. Repeated keys are
// dropped and the order of the shop's keys is kept.
std::vector<std::string> LobbyEventController::GetNeedToOpenFXShopGroups(LobbyEvent lobbyEvent) const {
    const std::string eventKey = EnumName(lobbyEvent);
    std::vector<std::string> keys;
    for (const std::string& groupKey : _lobbyEventLocal.GetShopGroupKeys(eventKey)) {
        const auto group = _lobbyEventLocal.GetShopGroupData(eventKey, groupKey);
        if (!group || group->OpenType != GroupOpened) continue;
        if (GetProgressType(eventKey, groupKey) != ProgressType::Progress) continue;
        if (std::ranges::find(keys, groupKey) == keys.end()) keys.push_back(groupKey);
    }
    return keys;
}

}  // namespace orvale
