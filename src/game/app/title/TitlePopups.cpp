/*
 * Implements three popups of the title scene, each wired to its buttons and shown through a
 * UIView. The start sequence waits on two of them: on the update popup through its hidden flag,
 * and on the video popup through the task that Show returns.
 */
#include "game/app/title/TitlePopups.h"

#include "engine/qt/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsController.h"
#include "game/foundation/GlobalVars.h"
#include "game/net/Defines.h"
#include "game/net/UidController.h"
#include "platform/VideoPlayer.h"

namespace orvale {

ORVALE_COMPONENT(UpdateTitlePopup)
ORVALE_COMPONENT(BannedTitlePopup)
ORVALE_COMPONENT(VideoPlayerPopup)

void UpdateTitlePopup::Bind(Refs& refs) {
    refs("buttonUpdate", _buttonUpdate);
    refs("buttonLater", _buttonLater);
}

void UpdateTitlePopup::Awake() {
    const Ref<UIView> view = GetComponent<UIView>();
    _buttonUpdate->OnClick().Subscribe(this, &GameStoreUtils::MoveToStore);
    _buttonLater->OnClick().Subscribe(this, [view] { view->Hide(); });
    // Set only once the hiding has finished, so whoever waits on the flag goes on after the popup
    // is gone.
    view->OnHideFinished().Subscribe(this, [this] { _isHidden = true; });
}

void UpdateTitlePopup::Show(bool isForceUpdate) {
    // Reset before showing; a flag left true from an earlier round would end the next wait at
    // once.
    _isHidden = false;
    GetNode()->Set("forced", isForceUpdate);
    GetComponent<UIView>()->Show();
}

void BannedTitlePopup::Bind(Refs& refs) {
    refs("buttonSupport", _buttonSupport);
    refs("buttonCopy", _buttonCopy);
    refs("textUID", _textUID);
}

void BannedTitlePopup::Awake() {
    _buttonSupport->OnClick().Subscribe(this, &PlatformURLUtils::MoveToFaceBookSupport);
    _buttonCopy->OnClick().Subscribe(this, [this] { Application::SetClipboard(_id); });
}

void BannedTitlePopup::Show() {
    const UidController& player = UidController::Instance();
    // Without a player id the device's UDID stands in. The copy button takes the bare id, without
    // the label's prefix.
    _id = player.EmptyId() ? Defines::Environment().UDID : player.Id();
    _textUID->SetPlainText((player.EmptyId() ? "IMEI: " : "UID: ") + _id);
    GetComponent<UIView>()->Show();
}

void VideoPlayerPopup::Bind(Refs& refs) {
    refs("skipPrelude", _buttonSkip);
    refs("videoPlayer", _videoPlayer);
    refs("video", _clip);
}

Task<> VideoPlayerPopup::Show() {
    const Ref<UIView> view = GetComponent<UIView>();
    AnalyticsController::LogEvent_Tutorial_Finish("PreludeStart");
    view->Show(true);
    // Whichever comes first, the clip's end or a click on skip, ends the wait. If Play returns
    // false there is no wait at all, and the closing steps still run.
    if (_videoPlayer->Play(_clip)) co_await Merge(_videoPlayer->OnEnded(), _buttonSkip->OnClick());
    // After a skip the clip is still running, so it is stopped here.
    _videoPlayer->Stop();
    view->Hide(true);
    AnalyticsController::LogEvent_Tutorial_Finish("PreludeEnd");
    co_await Delay(0.5);
}

}  // namespace orvale
