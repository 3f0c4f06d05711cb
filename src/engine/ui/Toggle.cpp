/*
 * Keeps a switch's state in its node's `isOn` property and, when a radio toggle comes on, turns
 * off its radio siblings under the same parent.
 */
#include "engine/ui/Toggle.h"

namespace orvale {

ORVALE_COMPONENT(Toggle)

bool Toggle::IsOn() const { return GetNode()->Get("isOn").AsBool(); }
bool Toggle::IsRadio() const { return GetNode()->Get("radio").AsBool(); }

void Toggle::Clicked() { SetIsOn(IsRadio() || !IsOn()); }

void Toggle::SetIsOn(bool on) {
    if (on == IsOn()) return;
    GetNode()->Set("isOn", on);
    // Siblings go off first, so their handlers hear false before this toggle's hear true.
    SwitchOffSiblings(true);
    _changed.OnNext(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    GetNode()->Set("isOn", on);
    SwitchOffSiblings(false);
}

void Toggle::SwitchOffSiblings(bool notify) {
    // A sibling switched off from below stops here, which ends the recursion.
    if (!IsOn() || !IsRadio() || !GetNode()->Parent()) return;
    for (const Ref<Node>& sibling : GetNode()->Parent()->Children()) {
        const Ref<Toggle> other = sibling ? sibling->GetComponent<Toggle>() : nullptr;
        if (other && other != this && other->IsRadio())
            notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
    }
}

}  // namespace orvale
