#include "engine/scene/Component.h"
#include "engine/scene/Input.h"

namespace orvale {

/// While it is enabled, a second finger is ignored.
class MultiTouchDisabled final : public Component {
    void OnEnable() override { Input::SetMultiTouchEnabled(false); }
    void OnDisable() override { Input::SetMultiTouchEnabled(true); }
};
ORVALE_COMPONENT(MultiTouchDisabled)

}  // namespace orvale
