/*
 * A click shows the message and title bound from the template in the shared DialogPopup; while no
 * instance is set, it opens nothing.
 */
#include "game/foundation/ReactiveAssistant.h"
#include "game/ui/views/DialogPopup.h"

namespace orvale {

/// Opens the OK dialog with the template's `termTitle` and `termMsg`.
class DialogButton final : public Component {
    static constexpr float ClickInterval = 0.5f;

    void Bind(Refs& refs) override {
        refs("termTitle", _termTitle);
        refs("termMsg", _termMsg);
    }

    void Start() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>(), ClickInterval).Subscribe(this, [this] {
            // The message goes before the title, the reverse of the order they are bound in.
            if (DialogPopup::Instance) DialogPopup::Instance->DialogForget(_termMsg, _termTitle);
        });
    }

    std::string _termTitle, _termMsg;
};
ORVALE_COMPONENT(DialogButton)

}  // namespace orvale
