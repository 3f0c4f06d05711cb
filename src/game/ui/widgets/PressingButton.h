#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// Runs an action, once a press, when its node has been held for `pressFirstDelay` seconds.
class PressingButton final : public Component {
public:
    std::function<void(bool)> DoWhenPressed;

private:
    void Bind(Refs& refs) override;
    void OnDisable() override { _timer.Clear(); }
    void Press();
    void Fire();

    float _onPressFirstDelay = 0.2f;
    Lifetime _timer{this};
};

}  // namespace orvale
