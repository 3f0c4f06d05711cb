#pragma once

#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "game/foundation/Enums.h"

namespace orvale {

/// Which of the two screens is shown, the city or a board, and the switch between them.
class ScreenController final : public Object {
public:
    using Action = std::function<void()>;
    static inline Ref<ScreenController> Instance;

    ScreenController() { Instance = this; }

    const ReactiveProperty<orvale::ScreenState>& ScreenState() const { return _screenState; }

    /// `action` runs once the new screen is in place, before its state is announced; at once if it already is.
    void Transition(orvale::ScreenState screen, Action action = {});
    /// Plays the transition even to the current screen, without what a plain return to the city brings.
    void TransitionForce(orvale::ScreenState screen, Action action = {});
    Task<> WaitUntilScreen(orvale::ScreenState state);
    /// When, in real seconds, the last change of screen began or ended, a board to another board as well, or its cover
    /// went from the screen: what the game offers by itself keeps off a screen that has just come in.
    double ChangedAt() const;

private:
    void OnPlainReturnToCity();

    ReactiveProperty<orvale::ScreenState> _screenState{ScreenState::Lobby};
    double _changedAt = -1e9;
};

}  // namespace orvale
