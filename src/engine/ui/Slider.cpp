/*
 * Keeps value and range as node properties, and turns a press or drag across the node's width into
 * a value. Both setters store through SetValueWithoutNotify, which rounds and clamps.
 */
#include "engine/ui/Slider.h"

namespace orvale {

ORVALE_COMPONENT(Slider)

void Slider::Bind(Refs&) {
    // A progress bar never asks for the pointer, so the button or list that it lies on still gets it.
    GetNode()->OnChanged("interactable").StartWith().First([this] { return Interactable(); }).Subscribe(this, [this] {
        // Runs once, when the slider is first interactable, at binding or later.
        TakePointer();
    });
}

void Slider::TakePointer() {
    ShowPresses();
    Merge(GetNode()->OnPointerDown(), GetNode()->OnDrag()).Subscribe(this, [this](const PointerEvent& event) {
        MoveTo(event);
    });
}

void Slider::MoveTo(const PointerEvent& event) {
    const Rect rect = GetNode()->LocalRect();
    if (!Usable() || rect.Size().x <= 0) return;
    // With the left edge at -100 and a width of 200, a pointer at 50 is 0.75 across, or 7.5 in a
    // range of 0 to 10.
    SetValue(Lerp(MinValue(), MaxValue(),
                  (GetNode()->InverseTransformPoint(event.position).x - rect.min.x) / rect.Size().x));
}

float Slider::GetValue() const { return GetNode()->Get("value").AsFloat(); }
float Slider::MinValue() const { return GetNode()->Get("minValue").AsFloat(); }
float Slider::MaxValue() const { return GetNode()->Get("maxValue").AsFloat(); }
float Slider::NormalizedValue() const { return GetNode()->Get("ratio").AsFloat(); }

void Slider::SetValue(float value) {
    const float before = GetValue();
    SetValueWithoutNotify(value);
    // Compares the stored values, so a request clamped back to the old value raises no event.
    if (GetValue() != before) _changed.OnNext(GetValue());
}

void Slider::SetValueWithoutNotify(float value) {
    if (GetNode()->Get("wholeNumbers").AsBool()) value = std::round(value);
    // NaN becomes the minimum, which also wins if the range is inverted.
    GetNode()->Set("value", std::isnan(value) ? MinValue() : std::max(MinValue(), std::min(value, MaxValue())));
}

void Slider::SetRange(float min, float max) {
    GetNode()->Set("minValue", min);
    GetNode()->Set("maxValue", max);
    // Clamps the value to the new range and notifies if that moved it.
    SetValue(GetValue());
}

}  // namespace orvale
