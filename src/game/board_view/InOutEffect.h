#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// A highlight that comes and goes.
class InOutEffect : public Component {
public:
    virtual void In() = 0;
    virtual void Out() = 0;
};

/// Grows from nothing and shrinks away, with all that is in it.
class ScaleInOutEffect final : public InOutEffect {
public:
    void In() override;
    void Out() override;

private:
    void Bind(Refs& refs) override;
    void OnEnable() override;
    void Grow();

    float _durationIn = 0.2f;
    float _durationOut = 0.2f;
};

}  // namespace orvale
