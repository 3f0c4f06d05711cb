#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace orvale {

class Label;

/// A text that pops up over the map, stays a moment and pops away. It comes from the city's pools and goes back
/// by itself.
class TextView final : public Component {
public:
    /// `fadeTime` is its whole life.
    Task<> SetText(std::string text, float fadeTime);

private:
    void Bind(Refs& refs) override;
    Task<> Pop(float endScale, float endAlpha, float duration);

    Ref<Label> _text;
};

}  // namespace orvale
