#pragma once

#include "engine/ui/Button.h"

namespace orvale {

/// A value in a range: a progress bar, or with `interactable: true` a control that is dragged along its width.
/// QML: `Slider { value; minValue; maxValue; wholeNumbers }`; the template binds its look to `ratio` (0..1).
class Slider : public Selectable {
public:
    float GetValue() const;
    /// Clamped to the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const;
    float MaxValue() const;
    void SetRange(float min, float max);
    void SetMaxValue(float max) { SetRange(MinValue(), max); }
    float NormalizedValue() const;
    Stream<float> OnValueChanged() { return _changed; }

protected:
    void Bind(Refs& refs) override;

private:
    void TakePointer();
    void MoveTo(const PointerEvent& event);

    Subject<float> _changed;
};

}  // namespace orvale
