#pragma once

#include "game/economy/views/EffetcText.h"

namespace orvale {

/// A season's points floating up where they were earned, with the multiplier's mark while it doubles them.
class EffectText_LobbyEvent : public EffetcText {
public:
    Task<> SetEffectAsync(std::string text, Vec2 fromPos, bool applyMultiple);

protected:
    void Bind(Refs& refs) override;

private:
    Ref<Node> _goMultiple;
};

}  // namespace orvale
