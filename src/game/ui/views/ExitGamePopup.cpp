#include "engine/qt/Application.h"
#include "engine/ui/Button.h"
#include "game/ui/BasePopup.h"

namespace orvale {

/// Asks whether to quit. Saving is the business of those who listen for the quit.
class ExitGamePopup final : public BasePopup {
    void Bind(Refs& refs) override { refs("buttonYes", _buttonYes); }

    void Awake() override { _buttonYes->OnClick().Subscribe(this, &Application::Quit); }

    Ref<Button> _buttonYes;
};

ORVALE_COMPONENT(ExitGamePopup)

}  // namespace orvale
