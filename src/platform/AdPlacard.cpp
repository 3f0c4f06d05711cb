/*
 * Counts an ad down and reports its end and its dismissal. Run must come before the first Update,
 * since with `_seconds` still 0 the countdown would finish at once. Closing is possible at any
 * time, and the placard then destroys itself.
 */
#include "platform/AdPlacard.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Input.h"

namespace orvale {

void AdPlacard::Bind(Refs& refs) {
    refs("adClose", _close);
    refs("adContinue", _proceed);
}

void AdPlacard::Run(AdFormat format, float seconds) {
    _seconds = seconds;
    GetNode()->Set("rewarded", format == AdFormat::Rewarded);
    GetNode()->Set("pick", Random::Shared().NextDouble());
    GetNode()->Set("secondsLeft", static_cast<int>(std::ceil(seconds)));
    AnyOf(_close->OnClick(), _proceed->OnClick(), Input::OnBack()).Subscribe(this, [this] { Dismiss(); });
}

void AdPlacard::Update() {
    // Makes Finished come only once.
    if (_finished) return;
    // Capped, so that time spent in the background does not count as watching.
    _elapsed += std::min(Clock::UnscaledDeltaTime(), Clock::MaxDeltaTime);
    _finished = _elapsed >= _seconds;
    GetNode()->Set("progress", _finished ? 1.f : _elapsed / _seconds);
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only at the end.
    GetNode()->Set("secondsLeft", _finished ? 0 : static_cast<int>(std::ceil(_seconds - _elapsed)));
    if (_finished) Finished.OnNext();
}

void AdPlacard::Dismiss() {
    Dismissed.OnNext();
    GetNode()->Destroy();
}

ORVALE_COMPONENT(AdPlacard)

}  // namespace orvale
