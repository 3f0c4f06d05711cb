#pragma once

#include "engine/scene/Component.h"

namespace orvale {

class IContentPossible;
class UserData;

ORVALE_ENUM(LobbyBtnType, Default = 0, SelectShow);
ORVALE_ENUM(LobbyHideType, Right = 0, Left);
/// The kind of feature behind a button, which decides whether it comes back.
ORVALE_ENUM(LobbyBtnTutorialType, None = 0, Friends, EventBtn, MailBox, StarterPack, MissionGameBtn, Interface, Guild,
            CrossPromotion, Book, InterstitialAdsPack, FreeGift);

/// A feature's say in whether its button is there; asked for the kinds `Interface` and `CrossPromotion`.
class ILobbyHUDButtonTutorial {
public:
    /// True while the feature is not available.
    virtual bool CantEnable() = 0;

protected:
    ~ILobbyHUDButtonTutorial() = default;
};

/// Slides and fades one button of the city's HUD. The template is `LobbyButton`.
class LobbyHUDButton final : public Component {
public:
    void Construct(UserData& userData, IContentPossible& contentPossible);

    bool IsShowed() const { return _isShowed; }
    LobbyBtnType GetLobbyBtnType() const { return _lobbyBtnType; }
    LobbyBtnTutorialType GetLobbyBtnTutorialType() const { return _lobbyBtnTutorialType; }
    /// The template's `hideType`, else the nearer side.
    LobbyHideType HideType() const;

    /// Back in its place and taking presses at once; it fades in after `delay`. A button whose feature came or went
    /// meanwhile is switched on or off here.
    void Show(float duration, float delay = 0);
    /// `offset` is from the button's home.
    void Hide(Vec2 offset, float duration);
    /// Takes no presses from now on and is on its way out, moved there by whoever called this (the HUD moves all
    /// its buttons in one slide). False if it had left already.
    bool Leave();
    /// Changes with every Show and Hide, so that a slide lets go of a button that has been sent elsewhere since.
    unsigned Trip() const { return _trip; }
    /// True while the feature behind the button is not available.
    bool CheckTutorial() const;
    /// Switches a feature's button on or off as its feature is available now.
    void Recheck() { Gate(CheckTutorial()); }

private:
    void Bind(Refs& refs) override;
    bool IsGated() const;
    void Gate(bool unavailable);
    bool IsEventClosed() const;
    bool IsStarterPackOver() const;

    UserData* _userData = nullptr;
    IContentPossible* _contentPossible = nullptr;
    LobbyBtnType _lobbyBtnType = LobbyBtnType::Default;
    LobbyBtnTutorialType _lobbyBtnTutorialType = LobbyBtnTutorialType::None;
    std::string _hideType;
    bool _isShowed = true;
    unsigned _trip = 0;
    Lifetime _tweens{this};
};

}  // namespace orvale
