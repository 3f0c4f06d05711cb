#include "game/ui/BackButtonController.h"

#include "engine/scene/Input.h"
#include "game/ads/AdsController.h"
#include "game/city_objects/DialogueController.h"
#include "game/decorations/ChangeObjectController.h"
#include "game/tutorial/views/GuideDialog.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "platform/SignIn.h"
#include "platform/Store.h"

namespace orvale {

void BackButtonController::Initialize() {
    Input::OnBack().Subscribe(this, [this] { OnBack(); });
}

void BackButtonController::OnBack() {
    if (AdsController::Instance().IsShowing() || Store::IsShowing() || SignIn::Instance().IsShowing()) return;
    if (_views.PopLastByBackButton()) return;
    if (_screens.ScreenState().Value() == ScreenState::MissionGame) {
        // Hob's box over the board is what lies on top: the key answers it as its tick does, and the board stays.
        const Ref<GuideDialog> box = UIViewController::CheckView<GuideDialog>(ViewDB::GuideDialog);
        if (box && box->IsUp()) return box->Acknowledge();
        return _screens.Transition(ScreenState::Lobby);
    }
    OnBackInCity();
}

void BackButtonController::OnBackInCity() {
    if (UIViewController::CheckView(ViewDB::ChangeObject)) return ChangeObjectController::Instance->CancelChange();
    // A scene keeps the key while it plays; once it has ended, its lines fading out hold nothing back.
    if ((UIViewController::CheckView(ViewDB::FullDialogue) && DialogueController::IsProgress()) ||
        UIViewController::CheckView(ViewDB::ExitGame))
        return;
    UIViewController::ShowView(ViewDB::ExitGame);
}

}  // namespace orvale
