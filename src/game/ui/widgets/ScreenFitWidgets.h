#pragma once

#include "engine/scene/Canvas.h"
#include "engine/scene/Component.h"

namespace orvale {

/// Stretches its node by how much larger the canvas is than the `standard` size.
class Scale_Adaptation final : public Component {
public:
    void Adaptive();

private:
    void Bind(Refs& refs) override;

    Vec2 _standard{Canvas::ReferenceWidth, Canvas::ReferenceHeight};
    Vec2 _originalScale;
};

/// The world point at a fraction of the way from the node `goA` to the node `goB`.
class RatePosBetweenObjView final : public Component {
public:
    float GetPosX(float rate) const { return Lerp(_goA->Position(), _goB->Position(), rate).x; }
    float GetPosY(float rate) const { return Lerp(_goA->Position(), _goB->Position(), rate).y; }

private:
    void Bind(Refs& refs) override;

    Ref<Node> _goA, _goB;
};

}  // namespace orvale
