#pragma once

#include "engine/base/Enum.h"
#include "platform/SignIn.h"

namespace orvale {

ORVALE_ENUM(PlatformLoginType, Google = 1, Apple, Facebook);

/// Remembers the one platform account that this device is signed in with, and runs the platforms' sign-ins.
/// Only Facebook's is available on this platform; the other two give empty results.
class LoginPlatformController final : public Object {
public:
    static LoginPlatformController& Instance();
    LoginPlatformController();

    const std::string& GoogleId() const { return _googleId; }
    const std::string& FacebookId() const { return _facebookId; }
    std::string AppleId() const { return {}; }

    /// Each replaces whichever id was stored, and saves the file.
    void SetGoogleId(const std::string& id);
    void SetFacebookId(const std::string& id);
    void SetAppleId(const std::string& id);
    /// Reaches the disk with the file's next save.
    void LogoutAll();

    bool IsLogin() const { return !CurrentPlatformId().empty(); }
    /// "Facebook", "Google" or the empty text.
    std::string CurrentPlarformType() const;
    std::string CurrentPlatformId() const { return _facebookId.empty() ? _googleId : _facebookId; }

    Task<SignInResult> LoginGoogle();
    Task<SignInResult> LoginFacebook();
    Task<SignInResult> LoginApple();

private:
    void Store(std::string_view key, const std::string& id);

    std::string _googleId;
    std::string _facebookId;
};

}  // namespace orvale
