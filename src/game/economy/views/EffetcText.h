#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace orvale {

class Label;

/// A pooled text that swells, floats up and fades.
class EffetcText : public Component {
public:
    static constexpr float TotalDuration = 1.2f;

    Task<> SetEffectAsync(std::string text, Vec2 fromPos);

protected:
    void Bind(Refs& refs) override;
    Task<> StartEffect();

private:
    Ref<Label> _text;
};

}  // namespace orvale
