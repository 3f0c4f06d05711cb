/*
 * Records granted decorations in the player's data and gets them displayed in the city's slots. A
 * grant goes through AddLobbyObject, which saves and then publishes a message. Display is a
 * separate step: directly through StartChange and ShowChangeEffect, or with the popup through
 * Place. When the slot's kind is not open yet, Place leaves a PlaceOnceOpen task waiting for the
 * quests. StartUp begins such waits again for owned decorations, since a waiting task lasts no
 * longer than the running program.
 */
#include "game/decorations/LobbyObjectController.h"

#include "engine/core/MessageBus.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/city/touch/InteractableController.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/UserData.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/decorations/slots/ChangeablePressInteractionObj.h"
#include "game/decorations/views/ChangeObjectPopup.h"
#include "game/foundation/GlobalVars.h"
#include "game/quests/QuestLocal.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"

#include <algorithm>

namespace orvale {
namespace {

/// "This will look lovely here, once the place is mended."
constexpr int MustWaitDialogue = 9999010;

/// The statue at the gate stands on a slot of its own.
constexpr const char* GateArea = "FrontGate";
constexpr int GatePlinthSlot = 3;
constexpr int GateStatueSlot = 4;
constexpr const char* GatePlinth = "Default_FrontGate_CustomBase";

/// Whoever owns the first is owed the second.
constexpr std::pair<const char*, const char*> Companions[] = {
    {"Christmas_0_Mansion_PoolDeco", "Christmas_0_Mansion_PoolBase"},
    {"Christmas_0_Mansion_TotalFlowersDeco", "Christmas_0_Mansion_TotalFlowers"},
};

// Empty before the city scene exists, so a choice can be saved while there is no slot to redraw.
Ref<ChangeablePressInteractionObj> FindSlot(const std::string& area, int index) {
    return SceneGame::Exist() ? SceneGame::Instance->mapManager->GetChangeable(area, index) : nullptr;
}

bool IsDialogueOnScreen() {
    return DialogueController::IsProgress() || UIViewController::CheckView(ViewDB::FullDialogue);
}

void Notify(const std::function<void()>& listener) {
    if (listener) listener();
}

}  // namespace

LobbyObjectController::LobbyObjectController(UserData& userData, Lazy<UIViewController> views,
                                             Lazy<ScreenController> screens)
    : _user(userData), _views(views), _screens(screens) {
    // In the board editor Instance stays empty and no waiting task is started.
    if (GlobalVars::BoardEditor) return;
    Instance = this;
    StartUp();
}

Task<> LobbyObjectController::StartUp() {
    // Slots are looked up through the map, so none can be resolved before it is initialised.
    co_await MapController::IsInitialized.WhereTrue();
    for (const std::string& key : _user.LobbyObjectData->LobbyObjects.Keys()) {
        const auto* row = Design::Find<LobbyObjectDesign>(key);
        const Ref<Slot> slot = row ? SlotOf(*row) : nullptr;
        // Not awaited: each closed slot gets a wait of its own while the loop goes on to the next
        // decoration.
        if (const auto* kind = slot ? slot->Kind() : nullptr; kind && !kind->IsOpen()) PlaceOnceOpen(row, kind);
    }
    // Repeated at each start. An owed decoration that is already there keeps its record, but its
    // message is published again.
    for (const auto& [owned, owed] : Companions)
        if (_user.LobbyObjectData->HaveObject(owned)) AddLobbyObject(owed);
}

bool LobbyObjectController::IsLobbyObject(const std::string& key) {
    return Design::Find<LobbyObjectDesign>(key) != nullptr;
}

Ref<ChangeablePressInteractionObj> LobbyObjectController::SlotOf(const LobbyObjectDesign& row) {
    return FindSlot(row.MapArea, row.ChangeableIndex);
}

void LobbyObjectController::AddLobbyObject(const std::string& key) {
    const auto* row = Design::Find<LobbyObjectDesign>(key);
    if (!row) return AppUtils::Error("Lobby object " + key + " key value error");
    // The plinth goes first, so that it is owned and saved in its slot by the time listeners hear
    // of the statue.
    if (row->MapArea == GateArea && row->ChangeableIndex == GateStatueSlot) GrantGatePlinth(*row);
    _user.LobbyObjectData->AddObject(key);
    MessageBus::Publish(orvale::AddLobbyObject{key});
}

// Saves the plinth as variant 0 of its slot even when that slot is not loaded, and then skips
// Restore. The plinth and the additional decoration go straight into the data, so no
// AddLobbyObject message tells of them.
void LobbyObjectController::GrantGatePlinth(const LobbyObjectDesign& row) {
    _user.LobbyObjectData->AddObject(GatePlinth);
    _user.MapData->SetChangeable(GateArea, GatePlinthSlot, GatePlinth, 0);
    if (const Ref<Slot> plinth = FindSlot(GateArea, GatePlinthSlot)) plinth->Restore();
    if (!row.AdditionalLobbyObject.empty()) _user.LobbyObjectData->AddObject(row.AdditionalLobbyObject);
}

void LobbyObjectController::AddLobbyObjectInfo(const std::string& key) { _user.LobbyObjectData->AddObjectInfo(key); }

bool LobbyObjectController::HaveLobbyObjectInfo(const std::string& key) const {
    return _user.LobbyObjectData->HaveObjectInfo(key);
}

bool LobbyObjectController::IsCurrentSelected(const std::string& key) const {
    const auto* row = Design::Find<LobbyObjectDesign>(key);
    const ChangeableObjData* saved = row ? _user.MapData->GetChangeable(row->MapArea, row->ChangeableIndex) : nullptr;
    if (!saved) return false;
    // StartChange saves the decoration's key, the popup the kind's.
    const auto* kind = Design::Find<ChangeableObjectDesign>(saved->DataKey);
    // With a kind's key and ImageIndex 2 saved, this is true for the key that the kind's
    // DecorationOf(2) returns.
    return saved->DataKey == key || (kind && kind->DecorationOf(saved->ImageIndex) == key);
}

bool LobbyObjectController::StartChange(const std::string& key) {
    const auto* row = Design::Find<LobbyObjectDesign>(key);
    if (!row) {
        AppUtils::Error("Lobby object " + key + " conversion failed");
        return false;
    }
    const Ref<Slot> slot = SlotOf(*row);
    // Locate tells which kind holds the key and at which variant; that kind may be another than
    // the slot's own Kind().
    const Slot::Placement place = slot ? slot->Locate(key) : Slot::Placement();
    if (!place.kind || !place.kind->IsOpen()) return false;

    const std::vector<std::string>& bases = slot->Kind()->NeedLobbyObjects;
    const auto owns = [this](const std::string& base) { return _user.LobbyObjectData->HaveObject(base); };
    // A key under another kind needs every base in NeedLobbyObjects: with two listed and one
    // owned, the change is refused. An empty list asks for nothing. Whether the key itself is
    // owned is left to the caller.
    if (place.kind != slot->Kind() && !std::all_of(bases.begin(), bases.end(), owns)) return false;

    // The choice is saved before Restore is called, the order that GrantGatePlinth and
    // ShowChangeEffect keep too.
    _user.MapData->SetChangeable(row->MapArea, row->ChangeableIndex, key, place.variant);
    slot->Restore();
    return true;
}

void LobbyObjectController::ShowChangeEffect(const std::string& key) {
    const auto* row = Design::Find<LobbyObjectDesign>(key);
    if (!row || !_user.LobbyObjectData->HaveObject(key)) return;
    // Saved even when the slot is not loaded, in which case the camera move and the effect are
    // skipped.
    _user.MapData->SetChangeable(row->MapArea, row->ChangeableIndex, key, 0);
    if (const Ref<Slot> slot = SlotOf(*row)) {
        SceneGame::Instance->cameraManager->MoveTo(slot);
        slot->Restore(true);
    }
}

bool LobbyObjectController::IsCityInView() const {
    return _screens->ScreenState().Value() == ScreenState::Lobby && !IsDialogueOnScreen() && _views->IsEmpty();
}

// The row is used again after the coroutine has been suspended, so it must outlive the task, as a
// row of a loaded table does. A finished run calls either afterFinished or afterFailed, not both;
// setInfo comes before afterFinished, and only if the popup opened.
Task<> LobbyObjectController::Place(const LobbyObjectDesign* row, PlacementOptions options) {
    const Ref<Slot> slot = SlotOf(*row);
    const ChangeableObjectDesign* kind = slot ? slot->Kind() : nullptr;
    if (!kind) {
        // Its area is still under clouds. The decoration keeps, and the caller's flow must go on.
        Notify(options.afterFinished);
        co_return;
    }

    if (options.NeedQuestJudge && !kind->IsOpen()) {
        co_await WaitUntil([this] { return IsCityInView(); });
        SceneGame::Instance->cameraManager->MoveTo(slot);
        SceneGame::Instance->dialogueManager->StartDiaglogue(MustWaitDialogue, false);
        // Not awaited: the caller hears afterFinished once the dialogue is over, not when the
        // quests are done and the popup opens.
        PlaceOnceOpen(row, kind);
        co_await WaitWhile(&IsDialogueOnScreen);
    } else if (co_await OpenPopup(row,
                                  {.isCloseSelectButton = options.isCloseSelectButton, .offset = options.offset})) {
        Notify(options.setInfo);
        co_await _views->WaitUntilHide(ViewDB::ChangeObject);
    } else {
        Notify(options.afterFailed);
        co_return;
    }
    Notify(options.afterFinished);
}

Task<> LobbyObjectController::PlaceOnceOpen(const LobbyObjectDesign* row, const ChangeableObjectDesign* kind) {
    // Watching the quest counts means that IsOpen is asked again as they change, until it first
    // holds.
    co_await _user.Quest->ObserveCounts().First([kind] { return kind->IsOpen(); }).DelayFrame(1);
    // The quest's scene plays out first: its change of the city, its dialogues and its popups.
    co_await WaitUntil([this] {
        return IsCityInView() && !SceneGame::Instance->DoingQuest() &&
               InteractableController::Instance->IsInteractableUI();
    });
    co_await OpenPopup(row, {});
}

// Expects the slot to be loaded, which the callers check before they start. False means that the
// popup did not open: a base is missing, or TryChange refused.
Task<bool> LobbyObjectController::OpenPopup(const LobbyObjectDesign* row, ChangeOptions options) {
    const Ref<Slot> slot = SlotOf(*row);
    const Slot::Placement place = slot->Locate(row->Key);
    // A key of the slot's own kind needs no base. Under another kind the variants pair up by
    // index: variant 2 needs the decoration at variant 2 of the slot's own kind. An empty name
    // there asks for nothing.
    const std::string base = place.kind == slot->Kind() ? "" : slot->Kind()->DecorationOf(place.variant);
    if (!base.empty() && !_user.LobbyObjectData->HaveObject(base)) {
        SceneGame::Instance->cameraManager->MoveTo(slot, ChangeObjectController::CameraOffset);
        BubbleupNoticeView::Toast(AppUtils::LocFormat("Tooltip_NeedtoReceiveAnotherObject"));
        co_return false;
    }

    co_await NextFrame();
    ChangeObjectController& changes = *ChangeObjectController::Instance;
    if (!changes.TryChange(slot, options)) co_return false;
    // This has to follow TryChange, because the view that is told the index is there only once the
    // popup is open.
    if (place.kind) {
        changes.SetChangeableInfo(place.variant);
        UIViewController::CheckView<ChangeObjectPopup>(ViewDB::ChangeObject)->OnSetSelectIndex(place.variant);
    }
    co_return true;
}

}  // namespace orvale
