#include "engine/ui/Button.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"

namespace orvale {

/// Closes the popup that its button lies in, also while it opens: closing what is opening is what the player wants.
/// The tap that opened the popup, repeated, does not close it: the button came under the finger (`Input`).
class ButtonHidePopup final : public Component {
    static constexpr float ClickInterval = 0.5f;

    void Awake() override {
        GetComponent<Button>()->OnClick().ThrottleFirst(ClickInterval).Subscribe(this, [this] { Close(); });
    }

    void Close() {
        const auto popup = GetComponentInParent<BasePopup>();
        if (!popup) GetComponentInParent<UIView>()->Hide();
        else if (popup->CanHide()) popup->Hide();
    }
};

/// Opens the view that its template names in `opens`.
class ShowViewButton final : public Component {
    static constexpr float ClickInterval = 0.25f;

    void Bind(Refs& refs) override {
        refs("opens", _name);
        refs("hideAll", _hideAll);
    }

    void Start() override {
        ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>(), ClickInterval).Subscribe(this, [this] {
            if (_hideAll) UIViewController::Instance->HideAll();
            UIViewController::ShowView(_name);
        });
    }

    std::string _name;
    bool _hideAll = true;
};

/// Empties the stack, so that closing this popup uncovers nothing.
class ClearUIStackButton final : public Component {
    void Start() override {
        GetComponent<Button>()->OnClick().Subscribe(this, [] { UIViewController::Instance->ClearStack(); });
    }
};

ORVALE_COMPONENT(ButtonHidePopup)
ORVALE_COMPONENT(ShowViewButton)
ORVALE_COMPONENT(ClearUIStackButton)

}  // namespace orvale
