/*
 * Maps a button's state to its sprites, text colour and tone, and applies them to whichever parts
 * the template has. Bind and SetState both go through UpdateButton, so the look follows the stored
 * state. The same state also decides whether clicks reach the listeners.
 */
#include "game/ui/widgets/ButtonCommon.h"

#include "engine/core/Tween.h"

namespace orvale {

ORVALE_COMPONENT(ButtonCommon)

const UIEventHandleManage::ButtonLook& UIEventHandleManage::LookOf(ButtonCommon::State state) {
    // The rows follow the order of State, which serves as the index: Purple is 4 and takes the
    // fifth row. A new state needs its row at the same place.
    static constexpr std::array<ButtonLook, 6> Looks{{
        {"Btn_button_green", "Ui_button_figure_green", Color::Rgb(0xf6fbe8), "green"},
        {"Btn_button_rad", "Ui_button_figure_red", Color::Rgb(0xf7ddd2), "red"},
        {"Btn_button_ash", "Ui_button_figure_grey", Color::Rgb(0xf6fbe8), "grey"},
        {"Btn_button_blue", "Ui_button_figure_blue", Color::Rgb(0xedf7fd), "blue"},
        {"Btn_button_purple", "Ui_button_figure_purple", Color::Rgb(0xfbe4ff), "purple"},
        {"Btn_button_yellow", "Ui_button_figure_yellow", Color::Rgb(0xfdf6ed), "gold"},
    }};
    // A state without a row throws here instead of reading past the table.
    return Looks.at(static_cast<size_t>(state));
}

float UIEventHandleManage::Curve(float t) { return Eased(Ease::OutBack, t); }

void ButtonCommon::Bind(Refs& refs) {
    refs.Optional("buttonImage", _buttonImage);
    refs.Optional("imgImage", _imgImage);
    refs.Optional("buttonText", _buttonText);
    refs.Optional("buttonText_01", _buttonText01);
    refs("buttonState", _buttonState);
    UpdateButton();
}

void ButtonCommon::SetState(State state) {
    _buttonState = state;
    UpdateButton();
}

void ButtonCommon::UpdateButton() {
    const auto& look = UIEventHandleManage::LookOf(_buttonState);
    if (GetNode()->Has("tone")) GetNode()->Set("tone", look.tone);
    if (_buttonImage) _buttonImage->SetSprite(look.buttonImage);
    if (_imgImage) _imgImage->SetSprite(look.imgImage);
    for (const Ref<Label>& text : {_buttonText, _buttonText01})
        if (text) text->SetColor(look.textColor);
}

void ButtonCommon::AddListener(Owner owner, std::function<void()> action) {
    // The state is read at each click, so a button greyed after subscribing goes quiet and works
    // again once recoloured. Without a Button on the node, nothing is subscribed.
    if (const Ref<Button> button = GetComponent<Button>())
        button->OnClick().Where([this] { return _buttonState != State::Gray; }).Subscribe(owner, std::move(action));
}

}  // namespace orvale
