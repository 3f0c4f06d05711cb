/*
 * Unveils a decoration by showing one list of nodes and hiding another, and remembers which of the
 * hidden ones were active so that switching off can restore them.
 */
#include "game/decorations/slots/ChangeableShowAppearEffect.h"

namespace orvale {

ORVALE_COMPONENT(ChangeableShowAppearEffect)

void SetAllActive(const NodeList& nodes, bool active) {
    for (const Ref<Node>& node : nodes)
        if (node) node->SetActive(active);
}

void ChangeableChildAppearFXData::Read(const Value& value) {
    Refs::Read(value["goList"], goList);
    Refs::Read(value["goListOff"], goListOff);
    Refs::Read(value["appearTime"], appearTime);
}

void ChangeableChildAppearFXData::Show(bool on) {
    SetAllActive(goList, on);
    if (on) {
        _isActiveOff.clear();
        for (const Ref<Node>& node : goListOff) _isActiveOff.push_back(node->ActiveSelf());
    }
    // While on, every node here is hidden. Switching off with remembered states true and false
    // wakes the first node and leaves the second hidden.
    for (size_t i = 0; i < goListOff.size(); ++i)
        goListOff[i]->SetActive(!on && i < _isActiveOff.size() && _isActiveOff[i]);
}

Task<> ChangeableShowAppearEffect::ShowAppearEffect(bool on) {
    _on = on;
    _appearFXData.Show(on);
    if (on && _appearFXData.HaveEffect() && _appearFXData.appearTime > 0) co_await Delay(_appearFXData.appearTime);
}

}  // namespace orvale
