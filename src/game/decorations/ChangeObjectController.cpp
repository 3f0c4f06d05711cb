/*
 * Holds the one change in progress and carries it from preview to payment. TryChange and
 * StartPreview end any earlier preview, set the mode and open the popup; SetChangeableInfo then
 * alters only the look and the remembered variant. Change checks that variant again, pays for it,
 * saves it in the map data and publishes a message, while CancelChange puts the saved looks back.
 * The mode decides what has effect: a list preview can be cancelled but not taken, and once a
 * change has ended there is nothing to restore. IsObjectItem and ObservableChangeable work from
 * saved data, not from the preview.
 */
#include "game/decorations/ChangeObjectController.h"

#include "engine/core/MessageBus.h"
#include "engine/scene/Scenes.h"
#include "game/analytics/AnalyticsController.h"
#include "game/board/design/DataItem.h"
#include "game/board/design/ItemDesign.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/data/AtlasConfig.h"
#include "game/data/ItemDataUtils.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/decorations/ChangeObjectData.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/decorations/DecorationKeys.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/decorations/slots/ChangeablePressInteractionObj.h"
#include "game/decorations/views/ChangeObjectPopup.h"
#include "game/economy/GetEffectController.h"
#include "game/foundation/CollectionUtils.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/offers/SubscribeVIPController.h"
#include "game/season/periodical/PeriodicalEventController.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"

#include <algorithm>

namespace orvale {
namespace {

using Slot = ChangeablePressInteractionObj;

/// Stands for the rare plant in reports while no season names one.
constexpr const char* DefaultRarePlant = "zhiwu_lianhua_12";

Ref<ChangeObjectPopup> Popup() { return UIViewController::GetView<ChangeObjectPopup>(ViewDB::ChangeObject, false); }

ItemType ItemOf(const ChangeableObjectDesign& kind, int variant) {
    return AppCommonUtils::ToEnumString<ItemType>(kind.ItemOf(variant));
}

bool IsPlantedFrom(const std::string& kindKey, int variant, const std::string& itemName) {
    const auto* kind = Design::Find<ChangeableObjectDesign>(kindKey);
    return kind && kind->IsItemVariant(variant) && kind->ItemOf(variant) == itemName;
}

// A slot with no saved choice, or a withered one, goes through Restore. Otherwise the saved
// variant is shown again if the slot has a picture for it, and Rollback covers a variant that has
// none.
void RestoreLook(Slot& slot) {
    const ChangeableObjData* saved = slot.SavedChoice();
    if (!saved || saved->DataKey.empty() || slot.IsWithered()) slot.Restore();
    else if (slot.HasImageIdx(saved->ImageIndex)) slot.TryChange(saved->ImageIndex, true);
    else slot.Rollback(true);
}

}  // namespace

ChangeObjectController::ChangeObjectController(UserData& userData, InteractableController& interactable,
                                               ScreenController& screens)
    : _user(userData), _interactable(interactable), _screens(screens) {
    Instance = this;
}

bool ChangeObjectController::IsInCity() const { return _screens.ScreenState().Value() == ScreenState::Lobby; }

bool ChangeObjectController::IsChanging(const Slot& slot) const {
    return _changeType == ChangeType::LobbyObject && _slot == &slot;
}

bool ChangeObjectController::TryChange(Ref<Slot> slot, const ChangeOptions& options) {
    // Tidying a withered bed clears its choice, and with it anything that had been paid for meanwhile.
    if (!slot || !IsInCity() || slot->IsWithered()) return false;
    const ChangeableObjectDesign* kind = slot->Kind();
    if (!kind) return false;

    // Must come before the fields below are set: it reads the old mode and slot, and would
    // otherwise restore the new slot and leave the old one in its previewed look.
    RestoreLooks();
    _changeType = ChangeType::LobbyObject;
    _slot = slot;
    _currentData = kind;
    // The default look counts as choosable, so Change would take it until SetChangeableInfo picks
    // another variant.
    _previewed = Slot::DefaultLook;
    SceneGame::Instance->cameraManager->MoveTo(slot, options.offset == Vec2{} ? CameraOffset : options.offset);
    slot->TryStartChange();
    Popup()->SetView(*kind, options.fromTutorial, options.isCloseSelectButton);
    return true;
}

bool ChangeObjectController::StartPreview(const std::vector<std::string>& keys) {
    if (!IsInCity()) return false;
    // Every key is checked before anything changes, so one bad key leaves a running preview as it
    // was. An empty list passes and opens the popup without moving the camera.
    if (!std::all_of(keys.begin(), keys.end(), &LobbyObjectController::IsLobbyObject)) {
        AppUtils::Error("Lobby object conversion failed");
        return false;
    }

    RestoreLooks();
    _changeType = ChangeType::LobbyObjectList;
    std::string description;
    for (const std::string& key : keys) {
        const auto& row = Design::Get<LobbyObjectDesign>(key);
        // The last key with a usable text supplies the popup's description, even if its own slot
        // is skipped below.
        if (!row.PreviewKey.empty() && AppUtils::CheckLocKey(row.PreviewKey)) description = row.PreviewKey;
        const Ref<Slot> slot = LobbyObjectController::SlotOf(row);
        const Slot::Placement place = slot ? slot->Locate(key) : Slot::Placement();
        if (!place.kind || !place.kind->IsOpen()) continue;
        slot->TryPreview({.DataKey = key, .ImageIndex = place.variant}, false);
        _list.push_back(slot);
    }
    if (!_list.empty()) SceneGame::Instance->cameraManager->MoveTo(_list.back(), CameraOffset);
    Popup()->SetView(description);
    return true;
}

// Needs a slot from an earlier TryChange. The variant is remembered even if the slot has no
// picture for it; then the picture stays as it was and only the effects change.
void ChangeObjectController::SetChangeableInfo(int variant) {
    if (variant == Slot::DefaultLook) return SetChangeableDefaultInfo();
    _previewed = variant;
    if (_slot->HasImageIdx(variant)) _slot->TryChange(variant, false);
    _slot->TryChangeFX(variant);
}

void ChangeObjectController::SetChangeableDefaultInfo() {
    _previewed = Slot::DefaultLook;
    _slot->Rollback(false);
    _slot->TryChangeFX(Slot::DefaultLook);
}

int ChangeObjectController::GetCurrentIndex() const {
    const ChangeableObjData* saved = _slot ? _slot->SavedChoice() : nullptr;
    return saved ? saved->ImageIndex : Slot::DefaultLook;
}

// Only a single slot can be changed, not a list preview. The default look is free, an item variant
// needs enough items, and a decoration must be owned and, where a VIP dress is involved, unlocked.
bool ChangeObjectController::CanChange() const {
    if (_changeType != ChangeType::LobbyObject) return false;
    if (_previewed == Slot::DefaultLook) return true;
    if (_currentData->IsItemVariant(_previewed)) return GetLackCount() <= 0;

    const std::string key = _currentData->DecorationOf(_previewed);
    if (key.empty() || !HasDecoration(key)) return false;
    // The dress has a row of its own that says whether it is open, while the VIP level asked for
    // is that of the current kind.
    if (DecorationKeys::IsVipDress(key)) {
        const auto* dress = Design::Find<ChangeableObjectDesign>(key);
        return dress && dress->IsOpen() && IsVipUnlocked(*_currentData);
    }
    return !DecorationKeys::IsVipDress(_currentData->Key) || IsVipUnlocked(*_currentData);
}

// A record with no copies left rules the decoration out for every kind. Beyond that, a counted
// kind needs a record to exist, and the others need plain ownership.
bool ChangeObjectController::HasDecoration(const std::string& key) const {
    const LobbyObjectInfoData* copies = _user.LobbyObjectData->FindObjectInfo(key);
    if (copies && copies->CopiesLeft() < 1) return false;
    return _currentData->IsCounted() ? copies != nullptr : _user.LobbyObjectData->HaveObject(key);
}

// An active subscription and the level are both required: with NeedVipLevel 3, level 3 passes, but
// not once the subscription has ended.
bool ChangeObjectController::IsVipUnlocked(const ChangeableObjectDesign& kind) {
    SubscribeVIPController& vip = *SubscribeVIPController::Instance;
    return vip.VipStatus().Value() == SubscribeStatus::True && vip.VipLevel().Value() >= kind.NeedVipLevel;
}

// May be negative: with 5 needed and 7 usable it gives -2, which CanChange takes as enough. The
// default look, -1, would make at() throw.
int ChangeObjectController::GetLackCount() const {
    return _currentData->NeedItemCounts.at(_previewed) -
           ItemDataUtils::GetTotalUsableItemCount(ItemOf(*_currentData, _previewed));
}

void ChangeObjectController::Change() {
    if (!CanChange()) return;
    const ChangeLobbyObjectMsg change{_slot->MapArea(), _slot->Index(), _currentData->Key, _previewed};
    // Lasts until the method returns, so the payment, the saved choice and the message all fall
    // inside one transaction.
    const Finally transaction = UserProfileSaveController::Transaction();

    _slot->FinishChanged();
    if (_previewed == Slot::DefaultLook) {
        _user.MapData->RemoveChangeable(change.AreaKey, change.ObjIndex);
        _slot->StopCountdowns();
        _slot->SetCanChangeables(true);
    } else {
        _currentData->IsItemVariant(_previewed) ? PayItems() : PlaceDecoration();
        _user.MapData->SetChangeable(change.AreaKey, change.ObjIndex, change.DataKey, _previewed);
        // Only after SetChangeable, since the saved choice is read back and dereferenced here.
        _slot->StartCountdowns(_currentData, *_slot->SavedChoice());
    }

    // Cleared before the popup hides, so that a CancelChange from then on returns at once and does
    // not touch the new look.
    _changeType = ChangeType::None;
    Popup()->TryHide(true);
    MessageBus::Publish(change);
}

void ChangeObjectController::PayItems() {
    const ItemType item = ItemOf(*_currentData, _previewed);
    const int count = _currentData->NeedItemCounts.at(_previewed);
    ItemDataUtils::RemoveTotalUsableItems(item, count);
    if (LobbyEventController::Instance) {
        const ItemDesign* row = DataItem::GetData(item);
        LobbyEventController::Instance->AddCurrentFlowerEventPoint(row ? row->LobbyEventPoint : 0, count, item,
                                                                   _slot->Index(), _slot->GetNode()->Position(),
                                                                   EventPointEarnedCategory::FlowerPlanting);
    }
    FlyBoosterSticker(item);
    AddPlantingPassExp(item, count);
    ReportPlanting(EnumName(item), count);
}

void ChangeObjectController::FlyBoosterSticker(ItemType item) const {
    std::string sticker;
    if (!LobbyEventController::Instance || !LobbyEventController::Instance->IsBoosterFlower(item, sticker) ||
        sticker.empty())
        return;
    Vec2 from{};
    if (SceneGame::Exist() && SceneGame::Instance->cameraManager)
        from = SceneGame::Instance->cameraManager->WorldToScreenPoint(_slot->GetNode()->Position());
    // The boosters show on the energy bar, which is where the sticker lands.
    GetEffectController::Get(AtlasConfig::GetLobbyObject(sticker), from, FindInjected("RectTransformEnergy"));
}

void ChangeObjectController::AddPlantingPassExp(ItemType item, int count) const {
    auto* periodical = PeriodicalEventController::Instance.Get();
    const ItemDesign* row = DataItem::GetData(item);
    if (!periodical || !row) return;
    Vec2 from{};
    if (SceneGame::Exist() && SceneGame::Instance->cameraManager)
        from = SceneGame::Instance->cameraManager->WorldToScreenPoint(_slot->GetNode()->Position());
    // Points below zero count as zero: 3 items at 10 points give 30, at -5 points they give 0.
    periodical->AddPassEXP(count * std::max(0, row->PeriodicalEventPoint), from);
}

void ChangeObjectController::PlaceDecoration() {
    if (_slot->DataType() == ChangeableType::BotanicalGarden_Plant_0) {
        const auto* periodical = PeriodicalEventController::Instance.Get();
        const auto* season = periodical ? periodical->GetEventData() : nullptr;
        ReportPlanting(season ? season->LastItemType : DefaultRarePlant, 0);
    }

    LobbyObjectInfoData* copies = _user.LobbyObjectData->FindObjectInfo(_currentData->DecorationOf(_previewed));
    if (!copies) return;
    // Dropping comes first because the check below looks at what is left. The time is set only
    // when the record is not in use, so one in use keeps its time.
    copies->DropSpentCopy();
    if (!copies->IsInUse()) copies->GetTime = AppUtils::GetGameTime();
}

void ChangeObjectController::ReportPlanting(const std::string& item, int count) const {
    std::string eventKey;
    if (LobbyEventController::Instance) {
        const auto running = LobbyEventController::Instance->GetCurrentEvents();
        if (!running.empty()) eventKey = running.front();
    }
    const auto* periodical = PeriodicalEventController::Instance.Get();
    AnalyticsController::LogEvent_EVENT_FLOWER_PLANT(_slot->MapArea(), _slot->Index(), item, count, eventKey,
                                                     periodical ? periodical->GetEventKey() : std::string());
}

void ChangeObjectController::CancelChange() {
    if (_changeType == ChangeType::None) return;
    RestoreLooks();
    Popup()->TryHide(false);
}

/// Ends whatever is being previewed.
void ChangeObjectController::RestoreLooks() {
    // Mode and list are emptied as they are read, so a second call restores nothing. The slot and
    // its data stay set for the getters.
    if (std::exchange(_changeType, ChangeType::None) == ChangeType::LobbyObject) RestoreLook(*_slot);
    for (const Ref<Slot>& slot : std::exchange(_list, {})) RestoreLook(*slot);
}

// VariantsOf has already left out unlisted variants that the player has nothing for, and it does
// not hold the default look. For a counted kind, a decoration must also have a record unless it is
// always listed.
int ChangeObjectController::GetChangeableCount(ChangeableType type) {
    const ChangeableObjectDesign* kind = ChangeableObjectDesign::Require(EnumName(type));
    if (!kind) return 0;
    const std::vector<ChangeObjectData> rows = ChangeObjectData::VariantsOf(*kind);
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [kind](const ChangeObjectData& row) {
        return !kind->IsCounted() || row.IsItem() || kind->IsAlwaysListed(row.Index) ||
               UserData::Instance->LobbyObjectData->HaveObjectInfo(row.ObjectKey);
    }));
}

bool ChangeObjectController::IsObjectItem(const std::string& areaKey, int index, const std::string& itemName) const {
    const auto area = _user.MapData->MapSaveDatas.GetOr(areaKey);
    const ChangeableObjData* choice = area ? area->GetChangeable(index) : nullptr;
    if (!choice || !IsPlantedFrom(choice->DataKey, choice->ImageIndex, itemName)) return false;
    const int minutes = Design::Get<ChangeableObjectDesign>(choice->DataKey).MinutesOf(choice->ImageIndex);
    // Planted at 12:00 for 60 minutes, it counts until just before 13:00. A lasting variant, with
    // 0 minutes, gives false from its save time on.
    return choice->SaveTime.AddMinutes(minutes) > AppUtils::GetGameTime();
}

Stream<bool> ChangeObjectController::ObservableChangeable(const std::string& areaKey, int index,
                                                          const std::string& itemName) const {
    // The start is read now, not at subscription. If it matches, every later value is true,
    // whatever is planted then; nothing is sent until the slot changes.
    const ChangeableObjData* choice = _user.MapData->GetChangeable(areaKey, index);
    const bool atFirst = choice && IsPlantedFrom(choice->DataKey, choice->ImageIndex, itemName);
    return MessageBus::Receive<ChangeLobbyObjectMsg>()
        .Where(
            [=](const ChangeLobbyObjectMsg& change) { return change.AreaKey == areaKey && change.ObjIndex == index; })
        .Select([=](const ChangeLobbyObjectMsg& change) {
            return atFirst || IsPlantedFrom(change.DataKey, change.DataIndex, itemName);
        });
}

}  // namespace orvale
