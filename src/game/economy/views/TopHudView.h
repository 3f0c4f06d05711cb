#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// One bar of the top HUD, and how it fades. Its numbers go out first and come in last.
class TopHudView final : public Component {
public:
    void OnOff(bool on);
    /// `forceFadeOff` hides at once; `hasDelayOn` shows after a short pause.
    void ShowY(bool on, bool forceFadeOff, bool hasDelayOn);

private:
    void Bind(Refs& refs) override;
    void FadeIn();
    void FadeOut();
    void Fade(float from, float to, float barSeconds, float textSeconds);

    /// Optional: switched together with the bar.
    Ref<Node> _flexibleView;
    Lifetime _fading{this};
};

}  // namespace orvale
