/*
 * Polls the server for the version check and shows the update popup when the reply calls for one.
 * Construct wires the buttons and starts the polling; each check awaits the country code, posts
 * the request and passes a result other than None to Show, which decides whether the popup can be
 * dismissed.
 */
#include "game/ui/views/UpdatePopup.h"

#include "engine/ui/UIView.h"
#include "game/foundation/GlobalVars.h"
#include "game/net/CountryCodeUtils.h"
#include "game/net/NetWorkController.h"

namespace orvale {
namespace {

constexpr double CheckInterval = 30 * 60;
constexpr double CheckDelay = 5;

}  // namespace

void UpdatePopup::Bind(Refs& refs) {
    refs("buttonUpdate", _buttonUpdate);
    refs("btn_Hides", _btnHides);
}

void UpdatePopup::Construct() {
    Instance = this;
    _buttonUpdate->OnClick().Subscribe(this, &GameStoreUtils::MoveToStore);
    for (const Ref<Button>& button : _btnHides)
        button->OnClick().Subscribe(this, [this] { GetComponent<UIView>()->Hide(); });
    // StartWith adds a tick at once and Delay shifts every tick by 5 seconds, so checks come 5,
    // 1805 and 3605 seconds after Construct.
    Clock::Interval(CheckInterval).StartWith().Delay(CheckDelay).Subscribe(this, [this] { CheckUpdate(); });
}

Task<> UpdatePopup::CheckUpdate() {
    using Result = VersionResponse::VersionCheckResult;
    const VersionRequest request(co_await CountryCodeUtils::AsyncCountryCodeUtils());
    const VersionResponse reply = co_await NetWorkController::AsyncPost<VersionResponse>(request);
    // An unsuccessful reply counts as None, so a failed check never brings up the popup.
    const Result result = reply.result() ? reply.GetVersionCheckResult(GlobalVars::VersionNumber()) : Result::None;
    if (result != Result::None) Show(result == Result::ForceUpdate);
}

void UpdatePopup::Show(bool isForceUpdate) {
    GetNode()->Set("forced", isForceUpdate);
    GetComponent<UIView>()->Show();
    // A forced update loses its closing buttons; an optional one gets them back, as the same popup
    // may have been forced before.
    for (const Ref<Button>& button : _btnHides) button->SetActive(!isForceUpdate);
}

/// Opens the game's page in the store.
class UpdateButton final : public Component {
    void Awake() override { GetComponent<Button>()->OnClick().Subscribe(this, &GameStoreUtils::MoveToStore); }
};

ORVALE_COMPONENT(UpdatePopup)
ORVALE_COMPONENT(UpdateButton)

}  // namespace orvale
