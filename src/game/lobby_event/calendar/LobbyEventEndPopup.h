#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "engine/ui/Label.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ReactiveNumbers.h"
#include "game/ui/BasePopup.h"

#include <string>

namespace orvale {

class Button;
class EnergyController;
class FundController;
class LobbyEventController;
class UserData;
struct LobbyEventDesign;

/// The coins that the points left at a season's end are worth: the rate rounded to cents (halves to even), times
/// the points, truncated and capped. None without a rate.
int LobbyEventExchangeCoins(float rate, int points, int maxCoins);

/// A season's end: it grants its energy and exchanges the points as it shows; the collect button lets them fly.
class LobbyEventEndPopup : public BasePopup {
public:
    void Construct(UserData& userData, EnergyController& energyManager, FundController& fundManager,
                   LobbyEventController& lobbyEventManager);

    std::string GetPopupName() const;

protected:
    void Bind(Refs& refs) override;
    void OnStartShow() override;
    void OnStartHide() override;
    /// The season's pass still has something for the player, whom it can welcome back after the end.
    virtual bool GetNeedToShowLobbyEventPass();
    virtual void OnGetButtonClicked();
    Task<> StartExchangeFXAsync();
    /// Hidden only because another popup has come over it.
    bool IsCovered() const;

    Ref<Node> Img_Item, Go_Exchange, Rect_EventPoint, Rect_Coin, Rect_ExchangeArrow;
    Ref<Label> Text_EventPoint, Text_Coin;
    Ref<Button> Btn_Get;
    LobbyEvent _lobbyEvent = LobbyEvent::Default;
    UserData* _userData = nullptr;
    EnergyController* _energyManager = nullptr;
    FundController* _fundManager = nullptr;
    LobbyEventController* _lobbyEventManager = nullptr;
    const LobbyEventDesign* _lobbyEventDesign = nullptr;
    int coinValue = 0;
    ReactiveInt _eventCoinValue, _coinValue;
    bool isEffecting = false;
    /// Between opening and closing; a showing after a cover is a reshow.
    bool _opened = false, _reshown = false;

private:
    Lifetime _numbers{this};
};

}  // namespace orvale
