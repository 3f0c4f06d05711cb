#pragma once

#include "game/lobby_event/pass/views/LobbyEventPassViews.h"
#include "game/shop/views/ShopItemPopupBase.h"
#include "game/ui/lobby/LobbyFeatureButton.h"

namespace orvale {

/// The shop key of an event's VIP pass; empty for an event without one.
std::string LobbyEventPassProduct(const std::string& eventKey);

/// Sells an event's VIP pass. Offered by the guide after the event, it shows its after-event panel, and its purchase
/// reopens the pass with the after-purchase guide.
class LobbyEventPassPurchasePopup final : public ShopItemPopupBase {
public:
    void Construct(LobbyEventController& lobbyEventManager, GetEffectController& getEffectManager);
    void Show(bool instantAction = false, const ViewArgs& args = {}) override;
    /// What follows a purchase, without one.
    void TestShowEffect() { ShowPassAfterPurchase(); }

protected:
    void InitializeView() override {}
    void AfterPurchaseAction() override;
    Task<> OnPurchaseButtonClicked(Ref<ShopItemView> card) override;

private:
    void Bind(Refs& refs) override;
    Task<> TryPurchase(Ref<ShopItemView> card);
    void ShowPassAfterPurchase();

    LobbyEventController* _lobbyEventManager = nullptr;
    Ref<Node> _goDefault, _goAfterEvent;
    std::string _dataKey;
    bool isAfterEvent = false;
};

/// The pass's button in the town: shown while the event earns points, with its time left and the bar of its step.
class LobbyEventPassButton final : public LobbyFeatureButton {
public:
    void Construct(UserData& userData, LobbyEventController& lobbyEventManager);
    bool CantEnable() override;
    void SetObject(bool onOff) override;
    DateTime GetEndTime();
    void OnButtonClicked();

private:
    void Bind(Refs& refs) override;
    std::string Key() const;
    void StartTimer(DateTime end);
    void SetRemainTime(DateTime end);

    Ref<Label> Text_RemainTime;
    LobbyEvent _lobbyEvent = LobbyEvent::Spring_0;
    Ref<LobbyEventPassSliderView> _sliderLobbyEventPass;
    Ref<class MiniPassSliderView> _sliderMiniPass;
    LobbyEventController* _lobbyEventManager = nullptr;
    bool _startTimer = false;
};

/// The pass's row in the quest list.
class LobbyEventPassQuestCellItemView final : public Component {
public:
    void Construct(LobbyEventController& lobbyEventManager);

private:
    void Bind(Refs& refs) override;
    void OnEnable() override;
    Task<> Open();
    void ShowRemainTime();

    Ref<Button> _buttonSeason;
    Ref<Label> _textRemainTime;
    LobbyEvent _lobbyEvent = LobbyEvent::Spring_0;
    std::vector<Ref<LobbyEventPassSliderView>> _sliderLobbyEventPasses;
    LobbyEventController* _lobbyEventManager = nullptr;
};

}  // namespace orvale
