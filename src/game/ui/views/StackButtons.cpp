#include "engine/ui/Button.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/ui/BasePopup.h"
#include "game/ui/UIViewController.h"

namespace orvale {

/// Closes the popup that its button lies in.
class ButtonHidePopup final : public Component {
    /// The tap that opened a popup, repeated, must not close it.
    static constexpr float ReleaseTime = 0.75f;
    static constexpr float ClickInterval = 0.5f;

    void Awake() override {
        GetComponent<Button>()->OnClick().ThrottleFirst(ClickInterval).Subscribe(this, [this] { Close(); });
    }

    void OnEnable() override {
        const Ref<Button> button = GetComponent<Button>();
        button->SetInteractable(false);
        Clock::After(WhileEnabled(), ReleaseTime, [button] { button->SetInteractable(true); });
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
