#include "engine/scene/Component.h"

namespace orvale {

/// Marks an entry of the settings as belonging to one platform. Those of the other one remove themselves.
class PlatformItemView final : public Component {
    ORVALE_NESTED_ENUM(PlatformTarget, Android, iOS);

    void Bind(Refs& refs) override { refs("platformTarget", _platformTarget); }

    void Awake() override {
        if (_platformTarget == PlatformTarget::iOS) GetNode()->Destroy();
    }

    PlatformTarget _platformTarget = PlatformTarget::Android;
};

ORVALE_COMPONENT(PlatformItemView)

}  // namespace orvale
