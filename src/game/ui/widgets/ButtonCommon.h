#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace orvale {

/// A button whose colours follow a state. The template is `CommonButton`.
class ButtonCommon final : public Component {
public:
    ORVALE_NESTED_ENUM(State, Green = 0, Red, Gray, Blue, Purple, Yellow);

    State GetState() const { return _buttonState; }
    void SetState(State state);
    void UpdateButton();
    /// The action is skipped while the button is grey.
    void AddListener(Owner owner, std::function<void()> action);

private:
    void Bind(Refs& refs) override;

    Ref<Sprite> _buttonImage, _imgImage;
    Ref<Label> _buttonText, _buttonText01;
    State _buttonState = State::Green;
};

/// What the screens share for the whole run.
namespace UIEventHandleManage {

struct ButtonLook {
    const char* buttonImage;
    const char* imgImage;
    Color textColor;
    /// The kit's name for the colour.
    const char* tone;
};

const ButtonLook& LookOf(ButtonCommon::State state);
/// The shared easing curve: a quick start and a slight overshoot.
float Curve(float t);

}  // namespace UIEventHandleManage
}  // namespace orvale
