#include "engine/ui/UIView.h"
#include "game/tutorial/views/GuideHands.h"

namespace orvale {

/// The hint over the inventory when it first opens empty. It goes away by itself.
class GuideDialogInventoryEmpty final : public Component {
public:
    void Construct(ScreenController& screens) { _screens = &screens; }

private:
    static constexpr double ShownSeconds = 2.5;

    void OnEnable() override {
        AnyOf(GuideHands::SceneChanges(*_screens), Clock::Timer(ShownSeconds)).Subscribe(WhileEnabled(), [this] {
            GetComponent<UIView>()->Hide();
        });
        GetNode()->SetAsLastSibling();
    }

    ScreenController* _screens = nullptr;
};

ORVALE_COMPONENT(GuideDialogInventoryEmpty)

}  // namespace orvale
