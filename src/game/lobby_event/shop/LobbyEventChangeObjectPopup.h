#pragma once

#include "engine/core/Task.h"
#include "game/city/MapDataLocal.h"
#include "game/city_objects/TextWriter.h"
#include "game/decorations/slots/ChangeablePressInteractionObj.h"
#include "game/foundation/Enums.h"
#include "game/lobby_event/DataLobbyEventShop.h"
#include "game/ui/BasePopup.h"

#include <optional>
#include <string>
#include <vector>

namespace orvale {

class Button;
class ChangeObjectController;
class Label;
class LobbyEventController;
class UserData;
struct ChangeableObjectDesign;
struct LobbyEventLocal;
struct LobbyEventShopDesign;
struct LobbyEventShopRewardDesign;
struct LobbyObjectDataLocal;
struct LobbyObjectDesign;
struct MapDataLocal;

/// Where a decoration shows in its slot: the slot, the kind whose row lists it, and its variant there.
struct LobbyEventDecorationPlace {
    Ref<ChangeablePressInteractionObj> slot;
    const ChangeableObjectDesign* design = nullptr;
    int variant = ChangeablePressInteractionObj::DefaultLook;
    /// Set when the variant comes from a kind that depends on the slot's own.
    std::optional<ChangeableType> kind;
};
/// Empty `slot` while the decoration's area is not loaded.
LobbyEventDecorationPlace FindLobbyEventDecorationPlace(const LobbyObjectDesign& decoration);

/// A season's decoration, shown in its slot in the town before the player pays for it with the season's points.
/// Opened from a season's shop for one of its rows, or from an offer only to look at a decoration it holds.
class LobbyEventChangeObjectPopup final : public BasePopup {
public:
    static inline Ref<LobbyEventChangeObjectPopup> Instance;

    void Construct(UserData& userData, LobbyEventController& lobbyEventManager,
                   ChangeObjectController& changeObjectManager);

    /// The shop row `key`, to buy.
    void SetView(const std::string& key);
    /// The decoration `key` of the offer `offerKey`, to look at.
    void SetOfferView(const std::string& key, const std::string& offerKey);

    void OnPurchaseButtonClicked();
    void OnCancelButtonClicked();
    void OnOfferCancelButtonClicked();
    /// The device's back key: the cancel of the mode on show.
    bool MoveToBack() override;

    bool IsShowingEffect() const { return _isShowingEffect; }
    /// Plays one decoration's effects; a call made while another plays waits its turn. True when the variant's
    /// first dialogue played.
    Task<bool> TryShowEffect(const LobbyObjectDesign* lobbyObjectData, const ChangeableObjectDesign* changeableObject,
                             int idx);
    int OnGetActivityProgress() const;

private:
    void Bind(Refs& refs) override;

    /// The preview of a shop row's decoration, and of any decoration; false when its slot is not in town.
    bool ShowTarget(const DataLobbyEventShop& data);
    bool ShowOfferTarget(const LobbyObjectDesign& decoration);
    void ApplyChange(const ChangeableObjData& data, std::optional<ChangeableType> forceChangeableType);
    void TryFlashLoop(bool onOff);
    void TryFlash();
    void SetTutorialView(const std::string& key);
    void OnStartShow() override;
    void OnStartHide() override;
    void TryShow();
    void TryHide(bool isChanged);
    void RestoreSlot();
    void ShowPopup(bool isCancel);
    void ShowPointText();
    /// Grants a level's rewards; the decorations among them get their effects once "GetReward" closes.
    void GrantLevel(const LobbyEventShopRewardDesign& level);
    Task<> ShowRewardEffectAfterGetReward(const LobbyObjectDesign* decoration);
    Task<> StartJustEffectAsync();
    Task<> StartGetEffectRewardAsync(const LobbyEventShopRewardDesign* rewardData);
    void OnSetProgressAnalytics(int cost, const std::string& viewName, const std::string& shopKey,
                                const std::vector<std::string>& itemKey, int itemNum) const;

    /// The group's slider, and the holder of the season's own shop cell.
    Ref<Node> _sliderLobbyEventShop, _uiItemLobbyEventShop;
    Ref<Node> _textEffectPos, _goTutorial;
    Ref<Button> _btnOK, _btnCancel, _btnOfferCancel;
    Ref<Label> Text_TutorialDesc;

    UserData* _userData = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    ChangeObjectController* _changeObjectManager = nullptr;
    LobbyEventLocal* _lobbyEventLocal = nullptr;
    LobbyObjectDataLocal* _lobbyObjectData = nullptr;
    MapDataLocal* _mapDataLocal = nullptr;

    /// Until the popup is first used for a shop row, a cancel by the back key reopens Halloween's shop.
    LobbyEvent _lobbyEvent = LobbyEvent::Halloween_0;
    std::string _lobbyEventStr = "Halloween_0";
    const LobbyEventShopDesign* _lobbyEventShopDesign = nullptr;
    const LobbyObjectDesign* _lobbyObjectDesign = nullptr;
    const ChangeableObjectDesign* _changeableObjectDesign = nullptr;
    ChangeableObjData _changeableObjData;
    std::optional<ChangeableType> _previewKind;
    /// The hide under way keeps the look on the slot: it was bought.
    bool _changed = false;
    Ref<ChangeablePressInteractionObj> _changeablePressInteractionObj;
    std::string _currentMapKey;
    int _currentIndex = 0;
    int _imageIdx = ChangeablePressInteractionObj::DefaultLook;
    std::optional<TextWriter> _textWriter;
    std::string _offerKey;
    bool _offerMode = false;
    /// One purchase a show: set by the first OK, cleared by the next SetView.
    bool _purchased = false;

    bool _isShowingEffect = false;
    std::optional<TaskSource<bool>> _effectCompletionSource;
    /// The effects outlive a show, and end with the popup.
    Lifetime _effects{this};
};

}  // namespace orvale
