#include "game/ui/ScreenController.h"

#include "engine/core/Log.h"
#include "game/ads/InterstitialAdsController.h"
#include "game/city/pingmu_guodu.h"

namespace orvale {

void ScreenController::Transition(orvale::ScreenState screen, Action action) {
    if (screen == _screenState.Value()) {
        if (action) action();
        return;
    }
    // TODO(city_objects): going to the board finishes a running dialogue (FinishDialogue, isProgress = false)
    if (!action && screen == ScreenState::Lobby) action = [this] { OnPlainReturnToCity(); };
    TransitionForce(screen, action);
}

void ScreenController::TransitionForce(orvale::ScreenState screen, Action action) {
    const auto done = [this, screen, action] {
        if (action) Guarded(action);
        _screenState = screen;
    };
    if (pingmu_guodu::Instance) pingmu_guodu::Instance->TransitionComponent(screen, done);
    else done();
}

void ScreenController::OnPlainReturnToCity() {
    if (InterstitialAdsController::Instance) InterstitialAdsController::Instance->TryAsyncShowAd();
    // TODO(offers): set PiggyBankController::isShowEffect
}

Task<> ScreenController::WaitUntilScreen(orvale::ScreenState state) {
    co_await _screenState.Where([state](orvale::ScreenState current) { return current == state; });
}

}  // namespace orvale
