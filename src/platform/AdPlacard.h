#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "platform/AdNetwork.h"

namespace orvale {

/// What the desktop shows for an ad: a poster over everything else, with a countdown and a close button.
class AdPlacard final : public Component {
public:
    void Run(AdFormat format, float seconds);

    /// The countdown has run out.
    Subject<> Finished;
    /// Just before the placard is destroyed.
    Subject<> Dismissed;

private:
    void Bind(Refs& refs) override;
    void Update() override;
    void Dismiss();

    Ref<Button> _close, _proceed;
    float _seconds = 0;
    float _elapsed = 0;
    bool _finished = false;
};

}  // namespace orvale
