/*
 * Moves the game between the city and a board. A request for another screen goes through
 * `TransitionForce`, which runs the action and sets `_screenState` in one callback, under the
 * transition when there is one. `_changedAt` is stamped along the way, and
 * `UIViewController::AtRest` reads it through `ChangedAt`.
 */
#include "game/ui/ScreenController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/ads/InterstitialAdsController.h"
#include "game/city/pingmu_guodu.h"
#include "game/city_objects/DialogueController.h"
#include "game/offers/piggy_bank/PiggyBankController.h"
#include "game/ui/UIViewController.h"

namespace orvale {

void ScreenController::Transition(orvale::ScreenState screen, Action action) {
    if (screen == _screenState.Value()) {
        // From one board straight to another: a screen come in all the same.
        if (action && screen == ScreenState::MissionGame) _changedAt = Clock::RealTime();
        if (action) action();
        return;
    }
    if (screen == ScreenState::MissionGame && DialogueController::Instance)
        DialogueController::Instance->FinishDialogue();
    // Any action passed in, even an empty lambda, takes the place of the plain return.
    if (!action && screen == ScreenState::Lobby) action = [this] { OnPlainReturnToCity(); };
    TransitionForce(screen, action);
}

void ScreenController::TransitionForce(orvale::ScreenState screen, Action action) {
    _changedAt = Clock::RealTime();
    // Must come before `done`: `PutOffTownOffers` skips every view once the state is no longer
    // Lobby.
    if (screen != ScreenState::Lobby && UIViewController::Instance) UIViewController::Instance->PutOffTownOffers();
    const auto done = [this, screen, action] {
        if (action) Guarded(action);
        // Stamped before the state is set, so whoever reacts to the new state reads the new time.
        _changedAt = Clock::RealTime();
        _screenState = screen;
    };
    if (pingmu_guodu::Instance) pingmu_guodu::Instance->TransitionComponent(screen, done);
    else done();
}

// A change that ended at 10.0 and was uncovered at 10.8 gives 10.8.
double ScreenController::ChangedAt() const { return std::max(_changedAt, pingmu_guodu::UncoveredAt()); }

void ScreenController::OnPlainReturnToCity() {
    if (InterstitialAdsController::Instance) InterstitialAdsController::Instance->TryShowAdAtRest();
    if (PiggyBankController::Instance) PiggyBankController::Instance->isShowEffect = true;
}

Task<> ScreenController::WaitUntilScreen(orvale::ScreenState state) {
    co_await _screenState.Where([state](orvale::ScreenState current) { return current == state; });
}

}  // namespace orvale
