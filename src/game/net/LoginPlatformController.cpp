/*
 * Keeps the Google or Facebook id in memory and in the save file, and the Apple id in the file
 * alone. Every setter goes through Store, which wipes all three keys before it writes one, so at
 * most one id stays recorded. The current platform is then worked out from whichever id in memory
 * is not empty.
 */
#include "game/net/LoginPlatformController.h"

#include "engine/base/RunInstance.h"
#include "game/data/SaveFile.h"

namespace orvale {
namespace {

constexpr std::string_view GoogleKey = "GoogleId";
// The text is the key in existing save files, capitals included: another spelling would no longer
// find a stored id.
constexpr std::string_view FacebookKey = "FaceBookId";
constexpr std::string_view AppleKey = "AppleId";

}  // namespace

LoginPlatformController& LoginPlatformController::Instance() { return RunInstance<LoginPlatformController>(); }

LoginPlatformController::LoginPlatformController()
    : _googleId(SaveFile().GetString(GoogleKey)), _facebookId(SaveFile().GetString(FacebookKey)) {}

void LoginPlatformController::SetGoogleId(const std::string& id) {
    // Store comes first because its LogoutAll clears both ids in memory; assigned earlier, the new
    // id would be wiped again.
    Store(GoogleKey, id);
    _googleId = id;
}

void LoginPlatformController::SetFacebookId(const std::string& id) {
    Store(FacebookKey, id);
    _facebookId = id;
}

void LoginPlatformController::SetAppleId(const std::string& id) { Store(AppleKey, id); }

void LoginPlatformController::LogoutAll() {
    _googleId.clear();
    _facebookId.clear();
    for (const std::string_view key : {GoogleKey, AppleKey, FacebookKey}) SaveFile().DeleteKey(key);
}

std::string LoginPlatformController::CurrentPlarformType() const {
    // Past this check one of the two ids is set, so an empty Facebook id can only mean Google.
    if (!IsLogin()) return {};
    return EnumName(_facebookId.empty() ? PlatformLoginType::Google : PlatformLoginType::Facebook);
}

Task<SignInResult> LoginPlatformController::LoginGoogle() {
    co_await NextFrame();
    co_return SignInResult();
}

Task<SignInResult> LoginPlatformController::LoginFacebook() {
    SignIn& signIn = SignIn::Instance();
    // A sign-in that still stands is reused, and only otherwise is a new one started.
    co_return signIn.IsSignedIn() ? signIn.Current() : co_await signIn.LogIn("facebook");
}

Task<SignInResult> LoginPlatformController::LoginApple() { co_return SignInResult(); }

void LoginPlatformController::Store(std::string_view key, const std::string& id) {
    LogoutAll();
    SaveFile().SetString(key, id);
    SaveFile().Save();
}

}  // namespace orvale
