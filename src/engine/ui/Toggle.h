#pragma once

#include "engine/ui/Button.h"

namespace orvale {

/// An on/off switch. QML: `Toggle { isOn; radio }`; the template binds its look to `isOn`.
/// Of sibling toggles with `radio: true` one is on at a time, and a click never turns it off.
class Toggle : public Button {
public:
    bool IsOn() const;
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    /// Changes only; not the current value.
    Stream<bool> OnValueChanged() { return _changed; }

protected:
    void Clicked() override;

private:
    bool IsRadio() const;
    void SwitchOffSiblings(bool notify);

    Subject<bool> _changed;
};

}  // namespace orvale
