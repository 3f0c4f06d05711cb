/*
 * Plays what surrounds a change of look: dialogues, unveiling effects and the celebration of the
 * manor's summer set. ShowEffect and ShowGroupEffect check their conditions, turn the camera to
 * the manor where needed, and hand the effect to Unveil, which holds the input locks and swaps the
 * HUDs while it runs. An effect that was left on is switched off later by ShowEffectOff.
 */
#include "engine/base/Design.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/city/touch/InteractableController.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/decorations/slots/ChangeablePressInteractionObj.h"
#include "game/economy/TopHudController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/ui/lobby/LobbyUIController.h"

namespace orvale {
namespace {

constexpr const char* HudKey = "ChangeObjectEffect";

/// The manor is too large for the usual view.
constexpr Vec2 ManorOffset{0, -8.5f};
constexpr const char* ManorArea = "MansionCentralStatue";
constexpr int ManorSlot = 25;
constexpr const char* ManorGroup = "Mansion";
constexpr int ManorSetSize = 32;

bool DressesTheManor(const LobbyObjectDesign& decoration) {
    return decoration.Key == "Halloween_0_Mansion_Mansion" || decoration.Key == "Christmas_0_Mansion_Mansion";
}

void LookAtManor(NodeArg slot) {
    CameraController& camera = *SceneGame::Instance->cameraManager;
    camera.UpdateScreenToMax(false);
    camera.MoveTo(slot, ManorOffset);
}

Ref<ChangeableShowAppearEffect> ManorEffect() {
    return SceneGame::Instance->mapManager->GetChangeableShowAppearEffect(ManorArea, 0);
}

// Counts shop keys, not purchases: each key whose row belongs to the event and group and names a
// lobby object adds one, whatever its value in the map. Keys without a row add nothing.
int CountBoughtDecorations(const LobbyEventData& event, const std::string& eventKey, const std::string& groupKey) {
    int bought = 0;
    for (const auto& [key, purchases] : event.LobbyEventShopDatas) {
        const auto* row = Design::Find<LobbyEventShopDesign>(key);
        bought += row && row->LobbyEvent == eventKey && row->GroupKey == groupKey && !row->LobbyObject.empty();
    }
    return bought;
}

}  // namespace

bool ChangeObjectController::TryShowDialogue(const ChangeableObjectDesign& kind, int variant) {
    const int group = kind.FirstDialogueOf(variant);
    if (group != 0) SceneGame::Instance->dialogueManager->StartDiaglogue(group, false);
    return group != 0;
}

Task<bool> ChangeObjectController::TryShowDialogueAsync(const ChangeableObjectDesign* kind, int variant) {
    if (!TryShowDialogue(*kind, variant)) co_return false;
    co_await WaitWhile(&DialogueController::IsProgress);
    co_return true;
}

// A decoration without a slot has no effect, so ShowEffect and ShowEffectOff can use the slot
// unchecked once this is true.
bool ChangeObjectController::HaveAppearEffect(const LobbyObjectDesign& decoration, int variant) {
    const Ref<Slot> slot = LobbyObjectController::SlotOf(decoration);
    return slot && slot->HaveAppearEffect(variant);
}

Task<> ChangeObjectController::ShowEffect(const LobbyObjectDesign* decoration, int variant) {
    if (!HaveAppearEffect(*decoration, variant)) return {};
    const Ref<Slot> slot = LobbyObjectController::SlotOf(*decoration);
    if (DressesTheManor(*decoration)) LookAtManor(slot);
    // The lambda holds its own reference to the slot, as the effect may run after this method has
    // returned.
    return Unveil([slot, variant] { return slot->ShowAppearEffect(variant, true); });
}

Task<> ChangeObjectController::ShowGroupEffect(LobbyEvent lobbyEvent, std::string groupKey) {
    if (lobbyEvent != LobbyEvent::Summer_0 || groupKey != ManorGroup || !ManorEffect()) return {};
    const std::string eventKey = EnumName(lobbyEvent);
    const auto event = _user.LobbyEventLocal->LobbyEventDatas.GetOr(eventKey);
    // The count must equal the set size: with 31 or 33 matching keys nothing is shown.
    if (!event || CountBoughtDecorations(*event, eventKey, groupKey) != ManorSetSize) return {};

    LookAtManor(SceneGame::Instance->mapManager->GetChangeableTransform(ManorArea, ManorSlot));
    return Unveil([] { return ManorEffect()->ShowAppearEffect(true); });
}

Task<> ChangeObjectController::Unveil(std::function<Task<>()> effect) {
    const auto taps = _interactable.LockUI();
    const auto camera = _interactable.LockPanAndZoom();
    TopHudController::Push(HudKey, TopUIType::Empty);
    LobbyUIController::Push(HudKey);
    // Locals are destroyed in reverse order, so the HUDs come back before the two lock objects go,
    // also when the effect throws.
    const Finally hudsReturn([] {
        TopHudController::Pop(HudKey);
        LobbyUIController::Pop(HudKey);
    });
    co_await effect();
}

Task<> ChangeObjectController::ShowEffectOff(const LobbyObjectDesign* decoration, int variant) {
    if (HaveAppearEffect(*decoration, variant))
        co_await LobbyObjectController::SlotOf(*decoration)->ShowAppearEffect(variant, false);
    // The manor's group effect belongs to no single decoration, so it is checked whatever
    // decoration was passed, and is switched off only after the slot's own has finished.
    if (const auto manor = ManorEffect(); manor && manor->IsEffectOn()) co_await manor->ShowAppearEffect(false);
}

}  // namespace orvale
