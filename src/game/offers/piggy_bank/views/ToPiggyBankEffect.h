#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace orvale {

struct PiggyBankEffectData;

/// The energy spent on a board, turned into points on its way to the piggy bank's button. Pooled.
class ToPiggyBankEffect final : public Component {
public:
    /// Counts the energy, turns it into points, then flies. The target may be gone by the time it arrives.
    Task<> SetEffect(PiggyBankEffectData data, Ref<Node> target);
    Task<> StartEffect(Ref<Node> target, bool isSuccess);

private:
    void Bind(Refs& refs) override { refs("textAmount", _textAmount); }

    Ref<Label> _textAmount;
};

}  // namespace orvale
