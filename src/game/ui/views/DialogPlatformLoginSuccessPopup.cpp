/*
 * Shows a message whose OK click logs out of chat, tears down the game scene and then loads the
 * start scene.
 */
#include "game/ui/views/DialogPlatformLoginSuccessPopup.h"

#include "engine/ui/Button.h"
#include "game/app/SceneLoad.h"
#include "game/city/SceneGame.h"
#include "game/foundation/GlobalVars.h"
#include "game/guild/ChatController.h"
#include "game/ui/UIViewController.h"

namespace orvale {

ORVALE_COMPONENT(DialogPlatformLoginSuccessPopup)

void DialogPlatformLoginSuccessPopup::Open(const std::string& termMsg, const std::string& termTitle) {
    // Has to come before Show, or it would hide this popup too.
    UIViewController::Instance->HideAll();
    const auto popup =
        UIViewController::GetView<DialogPlatformLoginSuccessPopup>(ViewDB::DialogPlatformLoginSuccess, false);
    popup->Fill(termMsg, termTitle, "Dialog_OK", true);
    popup->Show();
}

void DialogPlatformLoginSuccessPopup::Start() {
    // First lets a single click through, so a double tap cannot start the teardown twice.
    _buttonOK->OnClick().First().Subscribe(this, [this] { MoveToTitle(); });
}

Task<> DialogPlatformLoginSuccessPopup::MoveToTitle() {
    if (ChatController::Instance) ChatController::Instance->Logout();
    co_await SceneGame::DestroySelf();
    SceneLoad::LoadScene(SceneName::StartScene);
}

}  // namespace orvale
