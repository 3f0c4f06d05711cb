/*
 * Decides which group of HUD buttons is on screen from the set of things that cover the city.
 * `Push` and `Pop` edit `_uiStack` by key and, where the change calls for it, start `Show` or
 * `Hide`; each then publishes the new count. Returning buttons animate themselves, while leaving
 * ones are moved together by `SlideOut`. The two sides share no lock on a button: its `Trip`
 * number tells a slide whether the button is still its own.
 */
#include "game/ui/lobby/LobbyUIController.h"

#include "engine/core/MessageBus.h"
#include "engine/core/Tween.h"
#include "engine/ui/Layout.h"
#include "game/economy/TopHudController.h"

namespace orvale {

ORVALE_COMPONENT(LobbyUIController)

namespace {

constexpr float ShowTime = 0.5f;
constexpr float HideTime = 0.3f;

}  // namespace

void LobbyUIController::Bind(Refs& refs) {
    Instance = this;
    refs("boardColumn", _boardColumn);
    refs("leftColumn", _leftColumn);
    _lobbyButtons = GetComponentsInChildren<LobbyHUDButton>();
}

void LobbyUIController::Construct() {
    // Buttons start out as showed, so this leaves the default group as it is and slides the others
    // out. If something covers the city already, the HUD stays as that cover set it.
    if (_uiStack.Count() == 0) Show(LobbyBtnType::Default, ShowTime);
}

std::vector<Ref<LobbyHUDButton>> LobbyUIController::Buttons() {
    std::erase(_lobbyButtons, Ref<LobbyHUDButton>());
    // A copy, so a loop over it holds even if switching a button adds or removes one.
    return _lobbyButtons;
}

void LobbyUIController::Push(const std::string& key, LobbyBtnType btnType) {
    if (Instance) Instance->Cover(key, btnType);
}

void LobbyUIController::Pop(const std::string& key) {
    if (Instance) Instance->Uncover(key);
}

void LobbyUIController::Recheck() {
    if (!Instance) return;
    for (const Ref<LobbyHUDButton>& button : Instance->Buttons()) {
        if (button && button->IsShowed()) button->Recheck();
    }
}

void LobbyUIController::Cover(const std::string& key, LobbyBtnType btnType) {
    _timer.Clear();
    // The count is read before the key goes in, so 0 means the first cover. A second default cover
    // starts no slide, and one on top of a `SelectShow` cover leaves that group on screen.
    if (btnType == LobbyBtnType::SelectShow && _currentBtnType != btnType) Show(btnType, ShowTime);
    else if (btnType == LobbyBtnType::Default && _uiStack.Count() == 0) Hide(HideTime);
    // Pushing a key again replaces its type and does not add a cover, so one `Pop` takes it away.
    _uiStack[key] = btnType;
    MessageBus::Publish(LobbyUIChangedMsg{_uiStack.Count()});
}

void LobbyUIController::Uncover(const std::string& key) {
    _timer.Clear();
    // Removed first, since the checks below look at what is left. `std::prev` is reached only with
    // at least one entry remaining.
    _uiStack.Remove(key);
    // The buttons take the player's taps as soon as nothing covers them; they fade in with the top bar.
    if (_uiStack.Count() == 0) Show(LobbyBtnType::Default, ShowTime, TopHudController::ShowDelay);
    else if (_currentBtnType == LobbyBtnType::SelectShow && std::prev(_uiStack.end())->second != _currentBtnType)
        Hide(HideTime);
    MessageBus::Publish(LobbyUIChangedMsg{_uiStack.Count()});
}

void LobbyUIController::Show(LobbyBtnType btnType, float duration, float delay) {
    std::vector<Ref<LobbyHUDButton>> leaving;
    for (const Ref<LobbyHUDButton>& button : Buttons()) {
        if (!button) continue;
        if (button->GetLobbyBtnType() == btnType) button->Show(duration, delay);
        else leaving.push_back(button);
    }
    SlideOut(leaving, duration);
    _currentBtnType = btnType;
}

void LobbyUIController::Hide(float duration) {
    SlideOut(Buttons(), duration);
    // `Default` stands here although no button is showing; the next `SelectShow` cover then
    // differs from it and brings its group in.
    _currentBtnType = LobbyBtnType::Default;
}

void LobbyUIController::SlideOut(const std::vector<Ref<LobbyHUDButton>>& buttons, float duration) {
    // Every button goes the HUD's whole width, which takes the farthest out too: a row keeps its spacing on the way,
    // rather than closing up at the edge with its captions run into each other.
    const float width = GetNode()->WorldRect().Size().x;
    struct Leaving {
        Ref<LobbyHUDButton> button;
        unsigned trip = 0;
        Vec2 offset;
        std::optional<Vec2> from;
        float alpha = 1;
    };
    std::vector<Leaving> leaving;
    for (const Ref<LobbyHUDButton>& button : buttons) {
        if (!button) continue;
        const Vec2 offset{button->HideType() == LobbyHideType::Right ? width : -width, 0};
        if (duration <= 0) button->Hide(offset, 0);
        else if (button->Leave()) leaving.push_back({button, button->Trip(), offset});
    }
    if (leaving.empty()) return;
    // One slide moves and fades them all, each from where it was when the slide began, as a tween of its own would.
    Tween::Run(this, duration, [leaving = std::move(leaving)](float t) mutable {
        for (Leaving& one : leaving) {
            // Showing a button again changes its trip, and this slide drops it while the rest move
            // on. `_slides` is not cleared between slides, so several can run side by side.
            if (!one.button || one.button->Trip() != one.trip) continue;
            Node& node = *one.button->GetNode();
            // Taken on the first step, then kept: reading the position anew each time would
            // compound the interpolation.
            if (!one.from) {
                one.from = node.AnchoredPosition();
                one.alpha = node.Alpha();
            }
            node.SetAnchoredPosition(Lerp(*one.from, one.offset, t));
            node.SetAlpha(Lerp(one.alpha, 0, t));
        }
    }).KillWith(_slides);
}

void LobbyUIController::AddLobbyHUDButton(Ref<LobbyHUDButton> lobbyButton) {
    if (!lobbyButton) return;
    // Keeps a button that is added twice in the list once.
    RemoveLobbyHUDButton(lobbyButton);
    _lobbyButtons.push_back(lobbyButton);
    // Duration 0 puts it out of sight at once, with no slide, until a `Show` of its group.
    if (_uiStack.Count() > 0) SlideOut({lobbyButton}, 0);
}

void LobbyUIController::UpdateMissionGameBtnPos() { Layout::ForceRebuild(_boardColumn); }
void LobbyUIController::UpdateLayoutGroupBtnPos() { Layout::ForceRebuild(_leftColumn); }

}  // namespace orvale
