/*
 * Runs a sign-in from the click to its outcome. TryLogin gets an account from the platform, and
 * AsyncServer fetches what the game server stores for it. Then either LinkAccount takes the link
 * over for this device's save, or SetAsSecondaryDevice gives that save up for the server's. The
 * steps pass a failure back as false, and TryLogin turns it into the error dialog. The platforms
 * differ in the row that Traits picks, in IsLogin and in a few overrides.
 */
#include "game/net/views/PlatformButton.h"

#include "engine/core/Log.h"
#include "engine/ui/UIView.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/title/StartScene.h"
#include "game/app/title/UserProfileSelectPopup.h"
#include "game/data/SaveFile.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"
#include "game/foundation/LocText.h"
#include "game/foundation/ReactiveAssistant.h"
#include "game/net/NakamaStorageApi.h"
#include "game/ui/Indicator.h"
#include "game/ui/UIViewController.h"
#include "game/ui/views/DialogPlatformLoginSuccessPopup.h"

namespace orvale {
namespace {

void FailedLogin() { DialogPopup::Instance->DialogForget("Popup_desc_loginerr", "Popup_title_loginerr"); }

void AllowUploads(bool allowed) {
    if (UserProfileSaveServerController::Instance) UserProfileSaveServerController::Instance->SetState(allowed);
}

}  // namespace

// What differs between the platforms, as one row, so that the sign-in flow is written once. The
// member pointers are called on the login and session singletons.
struct PlatformButton::Platform {
    /// As the game server calls it.
    const char* type;
    const char* successTerm;
    Task<SignInResult> (LoginPlatformController::*signIn)();
    void (LoginPlatformController::*storeId)(const std::string&);
    // Takes the account's id, then its token; false means that the link was not made.
    Task<bool> (NakamaSessionApi::*hijackLink)(std::string, std::string);
};

const PlatformButton::Platform& PlatformButton::Traits() const {
    using Login = LoginPlatformController;
    using Session = NakamaSessionApi;
    static constexpr Platform Google{"googlesign", "Popup_desc_googlesuccess", &Login::LoginGoogle, &Login::SetGoogleId,
                                     &Session::HijackGoogleLink};
    static constexpr Platform Apple{"applesign", "Popup_desc_applesuccess", &Login::LoginApple, &Login::SetAppleId,
                                    &Session::HijackAppleLink};
    static constexpr Platform Facebook{"facebook", "Popup_desc_fbsuccess", &Login::LoginFacebook, &Login::SetFacebookId,
                                       &Session::HijackFacebookLink};
    // Whatever is neither Google nor Apple gets the Facebook row, so a new platform needs a case
    // here as well as a row.
    return _type == PlatformLoginType::Google ? Google : _type == PlatformLoginType::Apple ? Apple : Facebook;
}

// Keeps bare pointers, so both objects must outlive the button. It has to run before the first
// click, as TryLogin uses the indicator unchecked.
void PlatformButton::Construct(UserData& userData, IIndicator& indicator) {
    _localUserData = &userData;
    _indicator = &indicator;
}

void PlatformButton::Bind(Refs& refs) {
    refs("label", _textStatus);
    refs("termLogin", _termLogin);
    refs("termAlreadyLogin", _termAlreadyLogin);
}

void PlatformButton::Start() {
    ReactiveAssistant::OnClickSoundAsObservable(GetComponent<Button>()).Subscribe(this, [this] { OnClick(); });
}

void PlatformButton::ShowStatus() { AppUtils::LocFormat(_textStatus, IsLogin() ? _termAlreadyLogin : _termLogin); }

void PlatformButton::OnClick() {
    if (IsLogin()) OnClickSignedIn();
    else TryLogin();
}

// The confirmed action is LogoutAll, not a logout from this button's platform alone.
void PlatformButton::TryLogout() {
    UIViewController::GetView<RequestPopup>(ViewDB::Request)
        ->DialogForgetNo("Popup_desc_logout_try", "Popup_btn_logout", "Popup_btn_logout", "Text_Cancel",
                         [] { LoginPlatformController::Instance().LogoutAll(); });
}

Task<> PlatformButton::TryLogin() {
    // The lock sits in a member, not in this coroutine, because PlayerPrefers lets it go midway
    // and takes it again. The guard below releases whichever lock is held on every way out, and
    // tests the button first, as it may be gone after a wait.
    _busy = _indicator->ScopeLock();
    const Finally release([self = Ref(this)] {
        if (self) self->_busy.Run();
    });
    LoginPlatformController& login = LoginPlatformController::Instance();
    const SignInResult account = co_await (login.*Traits().signIn)();
    // A cancelled sign-in ends without a dialog, while an account without an id counts as failed.
    // Both leave before the uploads are touched.
    if (account.cancelled) co_return;
    if (account.id.empty()) co_return FailedLogin();

    // No upload may run while the account can change. After a success, the return to the title starts them anew.
    AllowUploads(false);
    // The id is stored only after the server's part succeeded. IsLogin goes by the stored id, so
    // storing it sooner would show a failed attempt as signed in.
    if (co_await AsyncServer(account)) co_return (login.*Traits().storeId)(account.id);
    AllowUploads(true);
    FailedLogin();
}

Task<bool> PlatformButton::AsyncServer(SignInResult account) {
    if (!co_await NakamaSessionApi::Instance().Authenticate()) co_return false;
    const auto stored =
        co_await NakamaStorageApi::Instance().SyncDataWithAuth(account.id, Traits().type, account.token);
    if (!stored) co_return false;
    const ServerCopy server = NakamaStorageApi::ReadServerCopy(*stored);
    // Linking would take the account away from a save that the player was never shown.
    if (server.failed) co_return false;
    // Has to come before PlayerPrefers opens its popup, which would otherwise be hidden with the
    // rest.
    UIViewController::Instance->HideAll();
    // With no save on the server the link is made at once. With one, the player chooses: the
    // server's save makes this device secondary, and the local save goes on to the link.
    if (server.data && co_await PlayerPrefers(server.data)) co_return co_await SetAsSecondaryDevice(account);
    co_return co_await LinkAccount(account);
}

Task<bool> PlatformButton::PlayerPrefers(std::shared_ptr<UserData> serverSave) {
    // The indicator would swallow the player's choice.
    _busy.Run();
    const auto popup = UIViewController::GetView<UserProfileSelectPopup>(ViewDB::UserDataDiff, false);
    // Borrowed: the live record outlives every popup of its scene.
    const std::shared_ptr<UserData> localSave(std::shared_ptr<void>(), _localUserData);
    // The popup answers with one of the two pointers it was given, so comparing pointers tells
    // which. Any answer but the server's pointer counts as keeping the local save.
    const bool pickedServer = co_await popup->Show(localSave, serverSave) == serverSave;
    // Taken anew for the server calls that follow; the guard in TryLogin releases this one.
    _busy = _indicator->ScopeLock();
    AnalyticsController::LogEvent_ProfileSave_SelectProfile(Traits().type, !pickedServer);
    co_return pickedServer;
}

Task<bool> PlatformButton::LinkAccount(SignInResult account) {
    // The link comes first: if it fails, nothing has been saved or announced, and TryLogin reports
    // the failure.
    if (!co_await (NakamaSessionApi::Instance().*Traits().hijackLink)(account.id, account.token)) co_return false;
    // The title loads the save anew, and leaving the scene does not write it.
    UserProfileSaveController::Save(*_localUserData, true);
    AsyncLoginSuccessMoveTitle(account);
    co_return true;
}

Task<bool> PlatformButton::SetAsSecondaryDevice(SignInResult account) {
    using enum PlatformLoginType;
    // Only this button's platform gets the account's id. On the Google button, with the id "42",
    // the call below receives "", "42", "", "".
    const auto idFor = [&](PlatformLoginType type) { return type == _type ? account.id : ""; };
    NakamaSessionApi& session = NakamaSessionApi::Instance();
    // Must stay ahead of the steps below, which give up the live record and empty the save file: a
    // refusal has to leave this device's save as it was.
    if (!co_await session.SetAsSecondaryDevice(idFor(Facebook), idFor(Google), idFor(Apple), "")) co_return false;

    UserProfileSaveController::AbandonLiveRecord();
    AsyncLoginSuccessMoveTitle(account);
    Log::Error("SetAsSecondaryDevice success and will quit.");
    session.Invalidate();
    SaveFile().DeleteAll();
    StartScene::QuitGame();
    co_return true;
}

// Logs the link and opens the success dialog, for a moved link and a secondary device alike. It
// does not change the scene itself.
void PlatformButton::AsyncLoginSuccessMoveTitle(const SignInResult& account) {
    AnalyticsController::LogEvent_ProfileSave_LinkAcount(Traits().type, account.id);
    // The desktop's sheet signs in a test account whatever the button, and the success names no provider then.
    DialogPlatformLoginSuccessPopup::Open(account.test ? "Popup_desc_testsuccess" : Traits().successTerm);
}

class FacebookButton final : public PlatformButton {
public:
    FacebookButton() : PlatformButton(PlatformLoginType::Facebook) {}
    bool IsLogin() const override { return !LoginPlatformController::Instance().FacebookId().empty(); }
};

/// No Google sign-in exists on this platform, so the button only shows for a Google account that is already signed in,
/// and then says so.
class GoogleButton final : public PlatformButton {
public:
    GoogleButton() : PlatformButton(PlatformLoginType::Google) {}
    bool IsLogin() const override { return !LoginPlatformController::Instance().GoogleId().empty(); }

private:
    void Awake() override {
        ShowWhileSignedIn();
        // The enclosing view's signal repeats the check, so a button that hid itself can come back
        // once an account is signed in.
        if (const auto view = GetComponentInParent<UIView>())
            view->OnShowStarted().Subscribe(this, [this] { ShowWhileSignedIn(); });
    }
    void ShowWhileSignedIn() { GetNode()->SetActive(IsLogin()); }
    // Replaces the base class's offer to log out with a plain notice.
    void OnClickSignedIn() override {
        DialogPopup::Instance->DialogForget("Popup_desc_alreadygoogle", "Popup_title_alreadylogin");
    }
};

/// Apple's sign-in does not exist on this platform, so the button removes itself.
class AppleButton final : public PlatformButton {
public:
    AppleButton() : PlatformButton(PlatformLoginType::Apple) {}
    bool IsLogin() const override { return !LoginPlatformController::Instance().AppleId().empty(); }

private:
    void Awake() override { GetNode()->Destroy(); }
};

ORVALE_COMPONENT(FacebookButton)
ORVALE_COMPONENT(GoogleButton)
ORVALE_COMPONENT(AppleButton)

}  // namespace orvale
