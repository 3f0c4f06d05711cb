/*
 * Keeps a set of event keys in a function-local static, reached through one accessor that first
 * empties the set when the scene's controller is no longer the one it was filled under.
 */
#include "game/lobby_event/pass/views/PassPurchaseAfterEvent.h"

#include "game/lobby_event/LobbyEventController.h"

#include <set>

namespace orvale::PassPurchaseAfterEvent {
namespace {

struct Offers {
    /// The scene's controller that they were made under.
    Ref<LobbyEventController> scene;
    std::set<std::string> keys;
};

std::set<std::string>& Keys() {
    static Offers offers;
    const Ref<LobbyEventController> scene = LobbyEventController::Instance;
    // Without a controller the stored scene stays null, so each call clears.
    if (!offers.scene || offers.scene.Get() != scene.Get()) {
        offers.scene = scene;
        offers.keys.clear();
    }
    return offers.keys;
}

}  // namespace

void Set(const std::string& eventKey) { Keys().insert(eventKey); }
bool Get(const std::string& eventKey) { return Keys().contains(eventKey); }
void Clear(const std::string& eventKey) { Keys().erase(eventKey); }

}  // namespace orvale::PassPurchaseAfterEvent
