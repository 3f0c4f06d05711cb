#include "engine/ui/TextField.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/ui/BasePopup.h"

namespace orvale {

/// Asks for a transfer code. No service takes such codes, so submitting one only clicks and no screen leads here.
class TransferStartPopup final : public BasePopup {
    void Bind(Refs& refs) override {
        refs("Input_Code", _code);
        refs("Btn_Submit", _submit);
    }

    void Awake() override {
        _submit->OnClick().Subscribe(this, &GameSoundController::PlayClick);
        _code->OnSubmit().Subscribe(this, [](const std::string&) { GameSoundController::PlayClick(); });
    }

    void OnStartShow() override {
        BasePopup::OnStartShow();
        _code->SetText("");
    }

    Ref<TextField> _code;
    Ref<Button> _submit;
};

/// Thanks the player after a transfer.
class TransferThanksPopup final : public BasePopup {
    void Bind(Refs& refs) override { refs("buttonOK", _buttonOK); }

    void Start() override {
        ReactiveAssistant::OnClickSoundAsObservable(_buttonOK).First().Subscribe(this, [this] { Hide(); });
    }

    Ref<Button> _buttonOK;
};

ORVALE_COMPONENT(TransferStartPopup)
ORVALE_COMPONENT(TransferThanksPopup)

}  // namespace orvale
