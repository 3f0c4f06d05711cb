/*
 * Starts a real-time timer on pointer down and fires the action when it runs out, unless the
 * pointer lifts or the component is disabled first; a delay of 0 fires at once.
 */
#include "game/ui/widgets/PressingButton.h"

namespace orvale {

ORVALE_COMPONENT(PressingButton)

void PressingButton::Bind(Refs& refs) {
    refs("pressFirstDelay", _onPressFirstDelay);
    GetNode()->OnPointerDown().Subscribe(this, [this] { Press(); });
    GetNode()->OnPointerUp().Subscribe(this, [this] { _timer.Clear(); });
}

void PressingButton::Press() {
    _timer.Clear();
    if (_onPressFirstDelay == 0) Fire();
    else Clock::After(_timer, _onPressFirstDelay, [this] { Fire(); }, TimeKind::Real);
}

void PressingButton::Fire() {
    // A copy, since the action may replace itself.
    if (const auto action = DoWhenPressed) action(true);
}

}  // namespace orvale
