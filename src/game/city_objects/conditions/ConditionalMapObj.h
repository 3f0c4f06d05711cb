#pragma once

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "game/city_objects/conditions/Conditions.h"

namespace orvale {

/// Base of the components that show or hide their node by the state of the game. They keep listening while it is
/// off, so a template leaves the node active and gives its first state in `initOnOff`.
///
/// Shared settings: `onOff`, the state while the condition holds; `isFaded`; `bothSide`, to take the opposite
/// state while it fails. Of two switches the later one holds, even while the earlier is still fading.
class ConditionalMapObj : public Component {
public:
    static constexpr float FadeDuration = 1;

protected:
    void Bind(Refs& refs) override;
    void Awake() override;
    /// Evaluates and subscribes.
    virtual void Watch() = 0;

    void SetAtOnce(bool state);
    /// Fades, if the template asks for that.
    void SetObject(bool state);

    bool _onOff = true;
    bool _initOnOff = false;
    bool _bothSide = false;

private:
    bool _isFaded = false;
    Tween _fade;
    bool _fadingIn = false;
};

}  // namespace orvale
