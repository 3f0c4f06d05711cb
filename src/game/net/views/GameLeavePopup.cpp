#include "engine/scene/Canvas.h"
#include "engine/ui/TextField.h"
#include "game/data/UserProfileSaveController.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/net/LoginPlatformController.h"
#include "game/net/UidController.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/views/DialogPlatformLoginSuccessPopup.h"

namespace orvale {

/// Wipes what this device stores about the player, once the player id has been typed. The server is not told.
class GameLeavePopup final : public BasePopup {
public:
    void Show(bool instantAction, const ViewArgs& args) override {
        BasePopup::Show(instantAction, args);
        _uid = UidController::Instance().Id();
        AppUtils::LocFormat(_textDesc, "Popup_deleteAccount_desc_0", _uid);
        _inputUid->SetText("");
    }

private:
    void Bind(Refs& refs) override {
        refs("Text_Desc", _textDesc);
        refs("Btn_DeleteAccount", _delete);
        refs("Input_Uid", _inputUid);
    }

    void Awake() override {
        _delete->OnClick().Subscribe(this, [this] { TryDeleteAccount(); });
        // The typed id is the confirmation, so Return is the button.
        _inputUid->OnSubmit().Subscribe(this, [this](const std::string&) { TryDeleteAccount(); });
    }

    void TryDeleteAccount() {
        if (_uid.empty() || _inputUid->Text() != _uid) {
            // Under the button, as beside all that stands above it up to the top of the screen: the id to copy and the
            // field to type it in stay in sight.
            const Rect button = _delete->GetNode()->WorldRect();
            BubbleupNoticeView::ToastBeside(Rect{button.min, {button.max.x, Canvas::Size().y}},
                                            AppUtils::LocFormat("Popup_deleteAccount_toast_incorrectUID"));
            return;
        }
        LoginPlatformController::Instance().LogoutAll();
        UidController::Instance().SetId("");
        UserProfileSaveController::DeleteAll();
        DialogPlatformLoginSuccessPopup::Open("Popup_desc_deleteAccount_success", "Popup_btn_deleteAccount");
    }

    Ref<Label> _textDesc;
    Ref<Button> _delete;
    Ref<TextField> _inputUid;
    std::string _uid;
};

/// The way to GameLeavePopup. It takes two taps, so that nobody gets there by accident.
class DeleteAccountButton final : public Component {
    void Bind(Refs& refs) override {
        refs("Btn_Manage", _manage);
        refs("Btn_Delete", _delete);
    }

    void OnEnable() override { _delete->SetActive(false); }

    void Start() override {
        ReactiveAssistant::OnClickSoundAsObservable(_manage).Subscribe(this, [this] { _delete->SetActive(true); });
        ReactiveAssistant::OnClickSoundAsObservable(_delete).Subscribe(this, [this] {
            _delete->SetActive(false);
            UIViewController::ShowView(ViewDB::GameLeave);
        });
    }

    Ref<Button> _manage;
    Ref<Button> _delete;
};

ORVALE_COMPONENT(GameLeavePopup)
ORVALE_COMPONENT(DeleteAccountButton)

}  // namespace orvale
