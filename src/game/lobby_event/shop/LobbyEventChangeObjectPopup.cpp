/*
 * Previews a shop decoration on its slot in the town and sells it. SetView opens the shop mode
 * with buy and cancel buttons, SetOfferView an offer mode that can only be cancelled. Both resolve
 * the decoration to a slot, a design and a variant, kept in members that the flash, the hide and
 * the purchase read afterwards. Hiding puts the saved look back unless _changed says that the
 * preview was bought. A purchase is recorded and saved first; the hide and the effects then run as
 * coroutines, with the effect sequences queued through _effectCompletionSource.
 */
#include "game/lobby_event/shop/LobbyEventChangeObjectPopup.h"

#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/city/SceneGame.h"
#include "game/city/camera/CameraController.h"
#include "game/city/map/MapController.h"
#include "game/city_objects/DialogueController.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/decorations/ChangeableObjectDesign.h"
#include "game/decorations/LobbyObjectController.h"
#include "game/decorations/LobbyObjectDataLocal.h"
#include "game/decorations/LobbyObjectDesign.h"
#include "game/decorations/LobbyObjectMessages.h"
#include "game/economy/GetEffectController.h"
#include "game/economy/views/GetRewardPopup.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/lobby_event/LobbyEventController.h"
#include "game/lobby_event/LobbyEventLocal.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/lobby_event/views/LobbyEventShopPopup.h"
#include "game/shop/DataShop.h"
#include "game/shop/ShopDataUtils.h"
#include "game/shop/Shop_AdvancedDesign.h"
#include "game/shop/targeted/TargetedOffers.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"

namespace orvale {

namespace {

constexpr char CameraLockKey[] = "ChangeObject";
constexpr Vec2 CameraOffset{0, -2.5f};

// Null outside the game scene or while it has no camera, so callers test it at each use instead of
// keeping it.
CameraController* Camera() {
    return SceneGame::Instance && SceneGame::Instance->cameraManager ? SceneGame::Instance->cameraManager.Get()
                                                                     : nullptr;
}

/// The cell of each season's shop, so that the row looks here as it does there.
std::string CellTemplate(LobbyEvent lobbyEvent) {
    // Halloween has no case of its own: it shares the default with every event not listed here.
    switch (lobbyEvent) {
        case LobbyEvent::Christmas_0: return "UIItemChristmasShop";
        case LobbyEvent::Spring_0: return "UIItemSpringShop";
        case LobbyEvent::Summer_0: return "UIItemSummerShop";
        default: return "HalloweenShopItemView";
    }
}

}  // namespace

// Searches the slot's own design first and the slot's other kinds second. The result is filled
// step by step and returned as soon as a step fails, so a null slot means that there is no map yet
// or that the map has no slot at this area and index.
LobbyEventDecorationPlace FindLobbyEventDecorationPlace(const LobbyObjectDesign& decoration) {
    LobbyEventDecorationPlace place;
    if (!SceneGame::Instance || !SceneGame::Instance->mapManager) return place;
    place.slot = SceneGame::Instance->mapManager->GetChangeable(decoration.MapArea, decoration.ChangeableIndex);
    if (!place.slot) return place;
    place.design = place.slot->Kind();
    if (!place.design) return place;
    const int own = place.design->VariantOf(decoration.Key);
    // A negative variant means that the slot's own row does not list the decoration. When it does,
    // place.kind is left unset and the preview forces no type on the slot.
    if (own >= 0) {
        place.variant = own;
        return place;
    }
    const ChangeablePressInteractionObj::Placement other = place.slot->GetChangeableIndex(decoration.Key);
    if (!other.kind) {
        AppUtils::Error("LobbyEventChangeObject: no variant of the slot " + decoration.MapArea + " " +
                        std::to_string(decoration.ChangeableIndex) + " shows the decoration " + decoration.Key);
        return place;
    }
    // The variant counts within the other kind's row, so the kind has to travel with it:
    // ApplyChange hands it to TryChange as the forced type.
    place.design = other.kind;
    place.variant = other.variant;
    place.kind = EnumFromName<ChangeableType>(other.kind->Key);
    return place;
}

void LobbyEventChangeObjectPopup::Bind(Refs& refs) {
    refs("_sliderLobbyEventShop", _sliderLobbyEventShop);
    refs("_uiItemLobbyEventShop", _uiItemLobbyEventShop);
    refs("_textEffectPos", _textEffectPos);
    refs("_btnOK", _btnOK);
    refs("_btnCancel", _btnCancel);
    refs("_btnOfferCancel", _btnOfferCancel);
    refs("Text_TutorialDesc", Text_TutorialDesc);
    refs("_goTutorial", _goTutorial);
}

// The pointers taken here are not owned, so the user data and both controllers must outlive the
// popup. Bind must have run before, since the subscriptions use the three buttons that it fills.
void LobbyEventChangeObjectPopup::Construct(UserData& userData, LobbyEventController& lobbyEventManager,
                                            ChangeObjectController& changeObjectManager) {
    Instance = this;
    _userData = &userData;
    _lobbyEventManager = &lobbyEventManager;
    _changeObjectManager = &changeObjectManager;
    _lobbyEventLocal = userData.LobbyEventLocal.get();
    _lobbyObjectData = userData.LobbyObjectData.get();
    _mapDataLocal = userData.MapData.get();
    ReactiveAssistant::OnClickSoundAsObservable(_btnOK).Subscribe(this, [this] { OnPurchaseButtonClicked(); });
    ReactiveAssistant::OnClickSoundAsObservable(_btnCancel).Subscribe(this, [this] { OnCancelButtonClicked(); });
    ReactiveAssistant::OnClickSoundAsObservable(_btnOfferCancel).Subscribe(this, [this] {
        OnOfferCancelButtonClicked();
    });
}

// Preview.

bool LobbyEventChangeObjectPopup::ShowTarget(const DataLobbyEventShop& data) {
    // Set in shop mode only. The purchase and its effects read it as the decoration being bought,
    // and ShowOfferTarget leaves it alone.
    _lobbyObjectDesign = data.lobbyObjectDesign;
    return _lobbyObjectDesign && ShowOfferTarget(*_lobbyObjectDesign);
}

// Serves both modes, and returns true only when a preview was put on a slot. The old data is
// cleared first, so a decoration that no kind lists leaves DataKey empty, which the purchase takes
// as no slot choice to save.
bool LobbyEventChangeObjectPopup::ShowOfferTarget(const LobbyObjectDesign& decoration) {
    _changeableObjData = {};
    _previewKind.reset();
    const LobbyEventDecorationPlace place = FindLobbyEventDecorationPlace(decoration);
    _currentMapKey = decoration.MapArea;
    _currentIndex = decoration.ChangeableIndex;
    _changeablePressInteractionObj = place.slot;
    _changeableObjectDesign = place.design;
    _imageIdx = place.variant;
    // The story has not reached the slot's area yet: nothing to look at, but the choice is still saved for the day
    // the area opens, under the kind whose row lists the decoration.
    if (!place.slot) {
        for (const ChangeableObjectDesign& kind : Design::All<ChangeableObjectDesign>()) {
            if (const int variant = kind.VariantOf(decoration.Key); variant >= 0) {
                _changeableObjectDesign = &kind;
                _imageIdx = variant;
                // With no slot this data only feeds SetChangeable at the purchase: ApplyChange and
                // both flash methods return at once on the null slot.
                _changeableObjData = ChangeableObjData{.DataKey = kind.Key, .ImageIndex = variant};
                break;
            }
        }
        return false;
    }
    if (!place.design) return false;
    if (CameraController* camera = Camera()) camera->MoveTo(place.slot->GetNode(), CameraOffset);
    _changeableObjData = ChangeableObjData{.DataKey = place.design->Key, .ImageIndex = place.variant};
    _previewKind = place.kind;
    ApplyChange(_changeableObjData, place.kind);
    TryFlashLoop(true);
    return true;
}

// Draws a look without recording it as the player's choice. RestoreSlot counts on the saved entry
// still being the old one, so a preview must go through here and not through SetChangeable.
void LobbyEventChangeObjectPopup::ApplyChange(const ChangeableObjData& data,
                                              std::optional<ChangeableType> forceChangeableType) {
    if (!_changeablePressInteractionObj || !_changeablePressInteractionObj->HasImageIdx(data.ImageIndex)) return;
    _changeablePressInteractionObj->TryChange(data.ImageIndex, false,
                                              ForcedDecoration{.forceChangeableType = forceChangeableType}, false);
}

// The flash is addressed by image index, so it has to be stopped while _changeableObjData still
// holds the index that it was started with.
void LobbyEventChangeObjectPopup::TryFlashLoop(bool onOff) {
    if (!_changeablePressInteractionObj || !_changeablePressInteractionObj->HasImageIdx(_changeableObjData.ImageIndex))
        return;
    _changeablePressInteractionObj->TryFlashLoop(_changeableObjData.ImageIndex, onOff);
}

void LobbyEventChangeObjectPopup::TryFlash() {
    if (!_changeablePressInteractionObj || !_changeablePressInteractionObj->HasImageIdx(_changeableObjData.ImageIndex))
        return;
    _changeablePressInteractionObj->TryFlash(_changeableObjData.ImageIndex);
}

// The two modes.

void LobbyEventChangeObjectPopup::SetView(const std::string& key) {
    const auto* row = Design::Find<LobbyEventShopDesign>(key);
    const auto lobbyEvent = row ? EnumFromName<LobbyEvent>(row->LobbyEvent) : std::nullopt;
    const auto* decoration = row ? Design::Find<LobbyObjectDesign>(row->LobbyObject) : nullptr;
    // Every row is looked up before anything changes: a broken row leaves the town and the stack as they were.
    if (!row) return AppUtils::Error("LobbyEventShopDesign has no row " + key);
    if (!lobbyEvent) return AppUtils::Error("LobbyEventShopDesign " + key + ": no event " + row->LobbyEvent);
    if (!decoration) return AppUtils::Error("LobbyEventShopDesign " + key + ": no decoration " + row->LobbyObject);
    // The old preview is hidden while the members still name its slot. Once ShowTarget has
    // replaced them, the restore would act on the new slot and leave the old one with a look that
    // was never bought.
    if (IsShown()) TryHide(false);

    _offerMode = false;
    _purchased = false;
    _lobbyEventShopDesign = row;
    _lobbyEvent = *lobbyEvent;
    _lobbyEventStr = EnumName(*lobbyEvent);
    GetNode()->Set("season", _lobbyEventStr);
    const DataLobbyEventShop data(*row);

    // The cell's template depends on the season, so the old cell is destroyed and a new one made
    // for each view rather than refilled.
    for (const Ref<Node>& child : _uiItemLobbyEventShop->Children()) child->Destroy();
    if (const Ref<Node> cell = Instantiate(Prefab(CellTemplate(_lobbyEvent)), _uiItemLobbyEventShop)) {
        ShowLobbyEventShopCell(*cell, data);
    }
    _uiItemLobbyEventShop->SetActive(true);
    SetLobbyEventShopSlider(*_sliderLobbyEventShop, _lobbyEvent, row->GroupKey);
    _sliderLobbyEventShop->SetActive(false);
    _btnOK->SetActive(true);
    _btnCancel->SetActive(true);
    _btnOfferCancel->SetActive(false);

    // The result is ignored on purpose of the flow: with nothing to look at, the popup still opens
    // and the decoration can still be bought.
    ShowTarget(data);
    SetTutorialView(key);
    TryShow();
}

// Here key names a decoration, not a shop row as in SetView. Nothing can be bought in this mode,
// because OnPurchaseButtonClicked returns as soon as it sees _offerMode, and _offerKey is kept
// only to find the way back on cancel.
void LobbyEventChangeObjectPopup::SetOfferView(const std::string& key, const std::string& offerKey) {
    const auto* decoration = Design::Find<LobbyObjectDesign>(key);
    const auto* offer = Design::Find<Shop_AdvancedDesign>(offerKey);
    if (!decoration) return AppUtils::Error("LobbyEventChangeObject: LobbyObjectDesign has no row " + key);
    if (!offer) return AppUtils::Error("LobbyEventChangeObject: Shop_AdvancedDesign has no row " + offerKey);
    if (IsShown()) TryHide(false);

    _offerMode = true;
    _offerKey = offerKey;
    _uiItemLobbyEventShop->SetActive(false);
    _btnOK->SetActive(false);
    _btnCancel->SetActive(false);
    _sliderLobbyEventShop->SetActive(false);
    _btnOfferCancel->SetActive(true);

    ShowOfferTarget(*decoration);
    _goTutorial->SetActive(true);
    if (!_textWriter) _textWriter.emplace();
    _textWriter->StartWriter(Text_TutorialDesc, AppUtils::LocFormat(offer->DescKey, 30), 30);
    TryShow();
}

// Shows the guide text only for a row that the tutorial gives away. The text key is built from
// _lobbyEventStr, so SetView must have set that before: for Spring_0 it is
// UILobbyEventChangeObject_Tutorial0_Spring_0.
void LobbyEventChangeObjectPopup::SetTutorialView(const std::string& key) {
    const bool tutorial = _lobbyEventManager->IsFreeTutorialShopItem(key);
    _goTutorial->SetActive(tutorial);
    if (!tutorial) return;
    if (!_textWriter) _textWriter.emplace();
    _textWriter->StartWriter(Text_TutorialDesc,
                             AppUtils::LocFormat("UILobbyEventChangeObject_Tutorial0_" + _lobbyEventStr), 30);
}

// Showing and hiding. Both may be asked for twice, and the popup may also be closed by others (a story dialogue
// hides every popup) or covered and uncovered: the preview, the slot's flash and the camera's lock follow whether it
// is on show, not how often it was asked.

void LobbyEventChangeObjectPopup::TryShow() {
    // Reset before Show, because OnStartShow reads it: left true by an earlier purchase, it would
    // keep the new preview from being drawn when the popup appears.
    _changed = false;
    Show(false);
}

// isChanged says whether the previewed look is to stay on the slot. It is stored before Hide
// because OnStartHide reads it to skip the restore. Only the two coroutines that follow a purchase
// pass true.
void LobbyEventChangeObjectPopup::TryHide(bool isChanged) {
    _changed = isChanged;
    if (IsShown()) return Hide(false);
    // Already off the screen: the look is put back all the same.
    if (!isChanged) RestoreSlot();
}

void LobbyEventChangeObjectPopup::OnStartShow() {
    BasePopup::OnStartShow();
    // Uncovered again: the preview comes back, unless it was bought meanwhile.
    if (!_changed) {
        ApplyChange(_changeableObjData, _previewKind);
        TryFlashLoop(true);
    }
    // Panning and zooming are held off under this key, and OnStartHide must release the same key,
    // or the camera would stay locked after the popup has gone.
    if (CameraController* camera = Camera()) camera->AllowPanAndZoom(CameraLockKey, false);
}

void LobbyEventChangeObjectPopup::OnStartHide() {
    BasePopup::OnStartHide();
    if (!_changed) RestoreSlot();
    // Stopped for a bought preview too, which makes a repeat of the purchase's own stop possible
    // here.
    TryFlashLoop(false);
    if (CameraController* camera = Camera()) camera->AllowPanAndZoom(CameraLockKey, true);
}

// Undoes the preview from the entry saved for the area and index, or by the slot's own Rollback
// when no choice was ever saved there. It reads _currentMapKey and _currentIndex, so it has to run
// before another target is set.
void LobbyEventChangeObjectPopup::RestoreSlot() {
    if (!_changeablePressInteractionObj) return;
    if (const ChangeableObjData* saved = _mapDataLocal->GetChangeable(_currentMapKey, _currentIndex)) {
        ApplyChange(*saved, std::nullopt);
    } else {
        _changeablePressInteractionObj->Rollback(true);
    }
}

// Cancelling.

void LobbyEventChangeObjectPopup::OnCancelButtonClicked() {
    // A tap that arrives when the popup is no longer on show is dropped, so the shop is not opened
    // a second time.
    if (!IsShown()) return;
    TryHide(false);
    ShowPopup(true);
}

void LobbyEventChangeObjectPopup::OnOfferCancelButtonClicked() {
    if (!IsShown()) return;
    TryHide(false);
    ShowPopup(false);
    // Back to the offer's own popup: the anniversary's open in another one.
    const auto* offer = Design::Find<Shop_AdvancedDesign>(_offerKey);
    // The popup to return to is worked out from the offer's row and its shop entry together. If
    // either is missing, the preview just closes.
    if (const ShopData entry = DataShop::GetData(_offerKey); offer && entry)
        UIViewController::ShowView(TargetedOffers::ViewOf(*offer, *entry), {_offerKey});
}

// Acts as the cancel button that the current mode shows, and returns true even when that handler
// had nothing to do.
bool LobbyEventChangeObjectPopup::MoveToBack() {
    _offerMode ? OnOfferCancelButtonClicked() : OnCancelButtonClicked();
    return true;
}

// Takes the player back by season: Halloween and Christmas to their shop, if GetView finds it,
// Spring and Summer to their calendar. It goes by _lobbyEvent, which only SetView sets, so an
// offer's cancel passes false and finds its own way back.
void LobbyEventChangeObjectPopup::ShowPopup(bool isCancel) {
    if (!isCancel) return;
    switch (_lobbyEvent) {
        case LobbyEvent::Halloween_0:
            if (const auto shop = UIViewController::GetView<LobbyEventShopPopup>("HalloweenShop", false)) {
                shop->TryShowAsync(false, {});
            }
            break;
        case LobbyEvent::Christmas_0:
            if (const auto shop = UIViewController::GetView<LobbyEventShopPopup>("ChristmasShop", false)) {
                shop->TryShowAsync(false, {});
            }
            break;
        case LobbyEvent::Spring_0: UIViewController::ShowView("SpringCalendar", {true}); break;
        case LobbyEvent::Summer_0: UIViewController::ShowView("SummerCalendar", {true}); break;
        default: break;
    }
}

// The purchase.

void LobbyEventChangeObjectPopup::ShowPointText() {
    GetEffectController::ShowText_LobbyEvent(
        "EffetcText_" + _lobbyEventStr, Format("-{0}", _lobbyEventShopDesign->Cost), _textEffectPos->Position(), false);
}

// Payment comes first, then the record, the slot choice, a level reward and the save. The effects
// start only after all that, so the purchase does not depend on an effect running to its end.
void LobbyEventChangeObjectPopup::OnPurchaseButtonClicked() {
    // One purchase a show, and none once the row is bought up: a second tap while the popup fades pays nothing.
    if (_offerMode || _purchased || !IsShown() || !_lobbyEventShopDesign) return;
    const LobbyEventShopDesign& row = *_lobbyEventShopDesign;
    if (!_lobbyEventManager->IsShopItemPurchasable(_lobbyEventStr, row.Key)) return;
    // The shop may still be on the screen after the player's own end of it.
    if (!_lobbyEventManager->CanUseEventPoint(_lobbyEventStr)) {
        return BubbleupNoticeView::Toast(AppUtils::LocFormat("LobbyEventShop_Closed"));
    }
    const bool free = _lobbyEventManager->IsFreeTutorialShopItem(row.Key);
    // UseEventPoint is the last step that can refuse, and it takes the points when it succeeds, so
    // nothing may be recorded above it. For a free row the condition stops at its first half and
    // no points are touched.
    if (!free && !_lobbyEventManager->UseEventPoint(_lobbyEventStr, row.Cost, row.Key,
                                                    EventPointSpentCategory::Decorate_Lobby)) {
        BubbleupNoticeView::Toast(AppUtils::LocFormat("LobbyObjectShop_NeedMoreCurrencies",
                                                      LobbyEventController::GetCurrencyName(_lobbyEvent)));
        AnalyticsController::LogEvent_CURRENCY_LACK("EventPoint", row.Cost, {"LobbyObject", row.Key});
        return;
    }
    // Set only after the payment went through, so a try refused for lack of points can be repeated
    // in the same show. SetView clears it for the next row.
    _purchased = true;
    _lobbyEventLocal->PurchaseItem(_lobbyEventStr, row.Key);
    TryFlashLoop(false);
    TryFlash();
    MessageBus::Publish(PurchaseLobbyObjectMsg{.EventKey = _lobbyEventStr, .ObjectKey = row.Key});
    if (!_changeableObjData.DataKey.empty()) {
        _mapDataLocal->SetChangeable(_lobbyObjectDesign->MapArea, _lobbyObjectDesign->ChangeableIndex,
                                     _changeableObjData.DataKey, _changeableObjData.ImageIndex);
    }
    if (!free) ShowPointText();

    // Looked up after PurchaseItem, so that the row just bought counts toward its group. The
    // record remembers each group and level already paid, which keeps a second purchase at the
    // same level from paying it again.
    const LobbyEventShopRewardDesign* level = _lobbyEventManager->IsShopRewardLevel(_lobbyEventStr, row.GroupKey);
    const auto record = _lobbyEventLocal->GetLobbyEventData(_lobbyEventStr);
    const bool paid = level && record && !record->IsGetReward(row.GroupKey, level->Level);
    if (paid) {
        record->AddGetReward(row.GroupKey, level->Level);
        GrantLevel(*level);
    }
    UserProfileSaveController::Save(*_userData, true);
    if (const auto server = UserProfileSaveServerController::Instance) server->RequestAsync();
    // Started and not awaited: the toast, the analytics and the sound below do not wait for the
    // effects.
    paid ? StartGetEffectRewardAsync(level) : StartJustEffectAsync();

    BubbleupNoticeView::Toast(AppUtils::LocFormat("Season_23_PurchaseSuccess"));
    OnSetProgressAnalytics(row.Cost, GetView()->ViewName(), row.Key, row.ItemKey, 1);
    GameSoundController::PlaySfx(SFX::xu_changjiande_zhizhu_anzhuang);
}

// A key that names a decoration is added to the lobby objects, and its effect is started without
// waiting, so the remaining rewards are granted before the save. Another key is an item that needs
// a count at the same position: with two item keys and one count, only the first is granted.
void LobbyEventChangeObjectPopup::GrantLevel(const LobbyEventShopRewardDesign& level) {
    for (size_t i = 0; i < level.ItemKey.size(); ++i) {
        const std::string& key = level.ItemKey[i];
        if (const auto* decoration = Design::Find<LobbyObjectDesign>(key)) {
            if (LobbyObjectController::Instance) LobbyObjectController::Instance->AddLobbyObject(key);
            ShowRewardEffectAfterGetReward(decoration);
        } else if (i < level.ItemCount.size()) {
            ShopDataUtils::TryGetItem(key, level.ItemCount[i], EarnedBy::LobbyEventShopProgression, true);
        }
    }
}

Task<> LobbyEventChangeObjectPopup::ShowRewardEffectAfterGetReward(const LobbyObjectDesign* decoration) {
    co_await UIViewController::Instance->WaitUntilHideForce("GetReward");
    co_await NextFrame();
    // Looked up after the wait rather than before it, so that the effect plays on the slot as it
    // stands once the reward popup has gone.
    const LobbyEventDecorationPlace place = FindLobbyEventDecorationPlace(*decoration);
    if (place.design) co_await TryShowEffect(decoration, place.design, place.variant);
}

Task<> LobbyEventChangeObjectPopup::StartJustEffectAsync() {
    // Copied before the first co_await, since another SetView may replace the members while the
    // effect is still running.
    const LobbyEventShopDesign* row = _lobbyEventShopDesign;
    const LobbyObjectDesign* bought = _lobbyObjectDesign;
    const ChangeableObjectDesign* design = _changeableObjectDesign;
    const int variant = _imageIdx;
    const LobbyEvent lobbyEvent = _lobbyEvent;
    TryHide(true);
    // A decoration that is no longer new skips its effect, but the next group's opening effect is
    // tried either way.
    if (_lobbyObjectData->IsNewObject(bought->Key)) {
        _lobbyObjectData->SelectObject(bought->Key);
        _lobbyObjectData->ChooseObject(bought->Key);
        if (design) co_await TryShowEffect(bought, design, variant);
    }
    _lobbyEventManager->TryShowNextShopGroupOpenFX(lobbyEvent, row->GroupKey);
}

// Collects what the reward popup will show, by the same rule as GrantLevel: an item without a
// count is left out, as it was not granted, while a decoration without one is shown as 1. Then it
// hides, plays the bought decoration's effect, places the reward decorations and opens the popup.
Task<> LobbyEventChangeObjectPopup::StartGetEffectRewardAsync(const LobbyEventShopRewardDesign* rewardData) {
    const LobbyObjectDesign* bought = _lobbyObjectDesign;
    const ChangeableObjectDesign* design = _changeableObjectDesign;
    const int variant = _imageIdx;
    std::vector<std::string> sprites;
    std::vector<int> counts;
    std::vector<const LobbyObjectDesign*> placements;
    for (size_t i = 0; i < rewardData->ItemKey.size(); ++i) {
        const std::string& key = rewardData->ItemKey[i];
        const int count = i < rewardData->ItemCount.size() ? rewardData->ItemCount[i] : 1;
        if (const auto* decoration = Design::Find<LobbyObjectDesign>(key)) {
            sprites.push_back(AtlasConfig::GetLobbyObject(decoration->RewardIconKey));
            counts.push_back(count);
            placements.push_back(decoration);
        } else if (i < rewardData->ItemCount.size()) {
            sprites.push_back(ShopDataUtils::TryGetSprite(key, count));
            counts.push_back(count);
        }
    }
    TryHide(true);
    if (_lobbyObjectData->IsNewObject(bought->Key)) {
        _lobbyObjectData->SelectObject(bought->Key);
        _lobbyObjectData->ChooseObject(bought->Key);
        if (design) co_await TryShowEffect(bought, design, variant);
        // Another queued sequence may have begun as soon as this one ended, so it is waited for as
        // well before the reward popup opens.
        if (_isShowingEffect && _effectCompletionSource) co_await _effectCompletionSource->GetTask();
    }
    for (const LobbyObjectDesign* decoration : placements) {
        const LobbyEventDecorationPlace place = FindLobbyEventDecorationPlace(*decoration);
        if (place.design) {
            _mapDataLocal->SetChangeable(decoration->MapArea, decoration->ChangeableIndex, place.design->Key,
                                         place.variant);
            // A variant with an appear effect waits for it, once the reward popup has closed.
            if (place.slot && !place.slot->HaveAppearEffect(place.variant) && place.slot->HasImageIdx(place.variant)) {
                place.slot->TryChange(place.variant, false, ForcedDecoration{}, false);
            }
        }
        if (_lobbyObjectData->IsNewObject(decoration->Key)) {
            _lobbyObjectData->SelectObject(decoration->Key);
            _lobbyObjectData->ChooseObject(decoration->Key);
        }
    }
    // Opened last: ShowRewardEffectAfterGetReward, started by GrantLevel, waits on this popup
    // before it plays the effects of the reward decorations.
    if (const auto reward = UIViewController::GetView<GetRewardPopup>("GetReward", true)) {
        reward->SetViewDelayed(RewardsInfoData(sprites, counts));
    }
}

Task<bool> LobbyEventChangeObjectPopup::TryShowEffect(const LobbyObjectDesign* lobbyObjectData,
                                                      const ChangeableObjectDesign* changeableObject, int idx) {
    // One sequence at a time: each waiter looks again when the one it waited for has ended, so that calls queue
    // rather than all starting together.
    while (_isShowingEffect) {
        if (!_effectCompletionSource) co_return false;
        co_await _effectCompletionSource->GetTask();
    }
    // No co_await may come between leaving the loop and these two lines. Otherwise two waiters
    // woken by the same result could both find the flag down and start together.
    _isShowingEffect = true;
    _effectCompletionSource.emplace();
    const LobbyEventShopDesign* row = _lobbyEventShopDesign;
    co_await _changeObjectManager->ShowEffect(lobbyObjectData, idx);
    if (row) co_await _changeObjectManager->ShowGroupEffect(_lobbyEvent, row->GroupKey);
    const bool check = co_await _changeObjectManager->TryShowDialogueAsync(changeableObject, idx);
    if (row && row->GroupCompleteDialogue != 0 && SceneGame::Instance && SceneGame::Instance->dialogueManager) {
        co_await SceneGame::Instance->dialogueManager->StartDiaglogue(row->GroupCompleteDialogue, false);
    }
    // A dialogue can still be on the screen after the calls above have returned, and the effect
    // must not be switched off under it.
    if (DialogueController::IsProgress()) {
        co_await UIViewController::Instance->WaitUntilHideForce("FullDialogue");
        co_await NextFrame();
    }
    co_await _changeObjectManager->ShowEffectOff(lobbyObjectData, idx);
    _isShowingEffect = false;
    // The flag is lowered and the source copied before the result is set, because a waiter may
    // resume inside SetResult and emplace a new source over the member while this one is still in
    // use.
    const TaskSource<bool> done = *_effectCompletionSource;
    done.SetResult(true);
    co_return check;
}

// Analytics.

int LobbyEventChangeObjectPopup::OnGetActivityProgress() const {
    return _lobbyEventManager->GetShopProgress(_lobbyEventStr);
}

void LobbyEventChangeObjectPopup::OnSetProgressAnalytics(int cost, const std::string& viewName,
                                                         const std::string& shopKey,
                                                         const std::vector<std::string>& itemKey, int itemNum) const {
    const auto record = _lobbyEventLocal->GetLobbyEventData(_lobbyEventStr);
    if (!record) return;
    // The id joins the event name, the ticks of the start day and the ticks of the exact end.
    // Starts at 10:00 and 18:00 on one day give the same id, while a different end time gives
    // another.
    const std::string eventId = _lobbyEventStr + "_" + std::to_string(record->EventStartTime.Date().Ticks()) + "_" +
                                std::to_string(record->EventEndTime.Ticks());
    AnalyticsController::LogEvent_SEASON_PROGRESS_LOBBYEVENT(OnGetActivityProgress(), eventId, _lobbyEventStr, viewName,
                                                             itemKey, shopKey, itemNum, _lobbyEventStr, cost);
}

ORVALE_COMPONENT(LobbyEventChangeObjectPopup)

}  // namespace orvale
