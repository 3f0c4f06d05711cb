/*
 * Shows the number of waiting guild helps as text on its own node, passing each new count through
 * the main-thread dispatcher and hiding the node at zero.
 */
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "game/foundation/MainThreadDispatcher.h"
#include "game/guild/GuildHelpListController.h"

namespace orvale {

/// The count of guild energy helps that wait, on the energy bar.
class FreeEnergyRedBadget final : public Component {
private:
    void Awake() override {
        GetNode()->SetActive(false);
        GuildHelpListController::GetHelpCnt().Subscribe(this, [this](int count) {
            // The callback runs later, so it holds a Ref and checks it before calling Show.
            MainThreadDispatcher::Dispatch([self = Ref<FreeEnergyRedBadget>(this), count] {
                if (self) self->Show(count);
            });
        });
    }
    void Show(int count) {
        GetNode()->SetActive(count > 0);
        GetNode()->Set("text", std::to_string(count));
    }
};
ORVALE_COMPONENT(FreeEnergyRedBadget)

}  // namespace orvale
