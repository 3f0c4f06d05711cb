/*
 * Adds a multiplier mark to the floating text: the mark is set first, then the base plays the
 * text.
 */
#include "game/lobby_event/views/EffectText_LobbyEvent.h"

#include "game/lobby_event/LobbyEventController.h"

namespace orvale {

ORVALE_COMPONENT(EffectText_LobbyEvent)

void EffectText_LobbyEvent::Bind(Refs& refs) {
    EffetcText::Bind(refs);
    refs.Optional("multiple", _goMultiple);
}

Task<> EffectText_LobbyEvent::SetEffectAsync(std::string text, Vec2 fromPos, bool applyMultiple) {
    // The mark needs both the caller's consent and a controller that multiplies points now;
    // without a controller it is hidden.
    if (_goMultiple) {
        const auto events = LobbyEventController::Instance;
        _goMultiple->SetActive(applyMultiple && events && events->CanMultiplePoint());
    }
    return EffetcText::SetEffectAsync(std::move(text), fromPos);
}

}  // namespace orvale
