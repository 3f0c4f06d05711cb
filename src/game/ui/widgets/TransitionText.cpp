/*
 * Watches the text of a label while enabled; each change kills the running fade, drops the alpha
 * to 0 and raises it to 1 over 0.2 seconds.
 */
#include "engine/anim/Tweens.h"
#include "engine/ui/Label.h"

namespace orvale {

/// On a label: fades each new text in.
class TransitionText final : public Component {
    static constexpr float FadeTime = 0.2f;

    void OnEnable() override {
        const Ref<Label> label = GetComponent<Label>();
        // Disabling may have cut a fade short and left the label half transparent.
        label->SetAlpha(1);
        GetNode()->OnChanged("text").Subscribe(WhileEnabled(), [label] {
            Tween::KillAll(label);
            label->SetAlpha(0);
            Tweens::FadeColor(label, 1, FadeTime).KillWith(label->WhileEnabled());
        });
    }
};
ORVALE_COMPONENT(TransitionText)

}  // namespace orvale
