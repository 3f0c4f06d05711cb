#pragma once

#include "engine/scene/Component.h"

namespace orvale {

/// What sprites and labels share: a colour.
class Graphic : public Component {
public:
    /// A sprite's tint or a label's text colour.
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    /// The colour's alpha; unlike the node's, it leaves children alone.
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) {
        Color color = GetColor();
        color.a = alpha;
        SetColor(color);
    }
};

}  // namespace orvale
