/*
 * Moves one HUD button between shown and gone, and switches it off while its feature is
 * unavailable. `Show` and `Leave` flip `_isShowed`, end the running tweens and raise `_trip`, so
 * whatever was started for the former state stops acting on the button. On its way back, `Show`
 * asks `CheckTutorial` and hands the answer to `Gate`, which goes through the feature's own layout
 * interface where there is one.
 */
#include "game/ui/lobby/LobbyHUDButton.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Design.h"
#include "engine/core/Clock.h"
#include "engine/scene/Canvas.h"
#include "game/ads/InterstitialAdsController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/local_event/EventDataLocal.h"
#include "game/shop/ShopLocal.h"
#include "game/shop/Shop_BaseDesign.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/lobby/ButtonMoveToMissionGame.h"
#include "game/ui/lobby/LobbyFeatureButton.h"

namespace orvale {

ORVALE_COMPONENT(LobbyHUDButton)

void LobbyHUDButton::Bind(Refs& refs) {
    refs("lobbyBtnType", _lobbyBtnType);
    refs("lobbyBtnTutorialType", _lobbyBtnTutorialType);
    refs("hideType", _hideType);
}

void LobbyHUDButton::Construct(UserData& userData, IContentPossible& contentPossible) {
    _userData = &userData;
    _contentPossible = &contentPossible;
}

LobbyHideType LobbyHUDButton::HideType() const {
    const bool onTheLeft = GetNode()->Position().x < Canvas::Center().x;
    // A name that matches no member falls back to the side: with the canvas centre at x 500, a
    // button at 120 leaves to the left and one at exactly 500 to the right.
    return EnumFromName<LobbyHideType>(_hideType).value_or(onTheLeft ? LobbyHideType::Left : LobbyHideType::Right);
}

bool LobbyHUDButton::Leave() {
    // A second call changes nothing, so `_trip` rises once per departure and a slide under way
    // keeps its claim on the button.
    if (!std::exchange(_isShowed, false)) return false;
    _tweens.Clear();
    ++_trip;
    GetNode()->SetBlocksRaycasts(false);
    return true;
}

void LobbyHUDButton::Hide(Vec2 offset, float duration) {
    if (!Leave()) return;
    if (duration <= 0) {
        GetNode()->SetAnchoredPosition(offset);
        return GetNode()->SetAlpha(0);
    }
    Tweens::AnchoredMove(this, offset, duration).KillWith(_tweens);
    Tweens::Fade(this, 0, duration).KillWith(_tweens);
}

void LobbyHUDButton::Show(float duration, float delay) {
    // Set before `Gate` runs, because `LobbyFeatureButton::SetObject` refuses to switch on a
    // button that is not showed.
    if (std::exchange(_isShowed, true)) return;
    _tweens.Clear();
    ++_trip;
    GetNode()->SetBlocksRaycasts(true);
    // The button jumps home and only its alpha is animated, so its place is right for presses
    // during the delay as well.
    GetNode()->SetAnchoredPosition({});

    const bool unavailable = CheckTutorial();
    // `Gate` is about to switch this one off. Full alpha now means that it is visible if its
    // feature switches it on later, when no fade would run.
    if (unavailable) GetNode()->SetAlpha(1);
    else if (delay <= 0) Tweens::Fade(this, 1, duration).KillWith(_tweens);
    else Clock::After(_tweens, delay, [this, duration] { Tweens::Fade(this, 1, duration).KillWith(_tweens); });
    Gate(unavailable);
}

void LobbyHUDButton::Gate(bool unavailable) {
    if (!IsGated()) return;
    // A feature's button shows itself its own way, so that what it starts on showing starts now.
    if (auto* layout = GetNode()->GetInterface<ILobbyHUDButtonLayout>()) layout->SetObject(!unavailable);
    else SetActive(!unavailable);
}

bool LobbyHUDButton::IsGated() const {
    using enum LobbyBtnTutorialType;
    // Buttons of these two kinds are never switched here; for them `CheckTutorial` answers false
    // too.
    return _lobbyBtnTutorialType != None && _lobbyBtnTutorialType != MissionGameBtn;
}

bool LobbyHUDButton::CheckTutorial() const {
    using enum LobbyBtnTutorialType;
    switch (_lobbyBtnTutorialType) {
        case EventBtn: return IsEventClosed();
        case StarterPack: return IsStarterPackOver();
        case Interface:
        case CrossPromotion: {
            auto* feature = GetNode()->GetInterface<ILobbyHUDButtonTutorial>();
            // A node without the interface counts as available.
            return feature && feature->CantEnable();
        }
        case Friends: return !_contentPossible->PossibleFriends();
        case MailBox:
        case FreeGift: return !_contentPossible->PossibleShopSale();
        case Guild: return !_contentPossible->PossibleGuild();
        case Book: return !_contentPossible->PossibleBook();
        case InterstitialAdsPack:
            return _userData->Shop->IsPayUser || !_contentPossible->PossibleShopSale() ||
                   !InterstitialAdsController::Instance->IsCanShowPack().Value();
        default: return false;
    }
}

bool LobbyHUDButton::IsEventClosed() const {
    // A button that leads to a board goes by that board; any other event button is closed while
    // there is no event key.
    if (const auto entry = GetComponent<ButtonMoveToMissionGame>())
        return !ButtonMoveToMissionGame::IsOpened(entry->GetBoardIdent());
    return _userData->EventDataLocal->EventKey.Value().empty();
}

bool LobbyHUDButton::IsStarterPackOver() const {
    // `StarterPack_0` needs both the design row and its `Var_4`; without either, `StarterPack_1`
    // is looked up.
    const auto* appear = Design::Find<Shop_BaseDesign>("StarterPack_AppearQuest");
    const std::string key = appear && appear->Var_4 ? "StarterPack_0" : "StarterPack_1";
    // One purchase ends the offer even if time is left.
    return _userData->Shop->GetPurchaseCount(key) > 0 || _userData->Shop->GetEndTime(key) < AppUtils::GetGameTime();
}

}  // namespace orvale
