#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

#include <vector>

namespace orvale {

using NodeList = std::vector<Ref<Node>>;

void SetAllActive(const NodeList& nodes, bool active);

/// The ceremony with which a decoration is unveiled: some objects are shown for it, others make way.
struct ChangeableChildAppearFXData {
    NodeList goList;
    NodeList goListOff;
    float appearTime = 5;

    void Read(const Value& value);
    bool HaveEffect() const { return !goList.empty() || !goListOff.empty(); }
    /// Switching off puts those that made way back as they were.
    void Show(bool on);

private:
    std::vector<bool> _isActiveOff;
};

/// An unveiling that belongs to an area rather than to one variant.
class ChangeableShowAppearEffect final : public Component {
public:
    /// Switching on waits for the effect's time, and leaves it on.
    Task<> ShowAppearEffect(bool on);
    bool IsEffectOn() const { return _on; }

private:
    void Bind(Refs& refs) override { refs("appearFXData", _appearFXData); }

    ChangeableChildAppearFXData _appearFXData{};
    bool _on = false;
};

}  // namespace orvale
