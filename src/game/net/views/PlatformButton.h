#pragma once

#include "engine/scene/Component.h"
#include "game/net/LoginPlatformController.h"

namespace orvale {

class IIndicator;
class Label;
class UserData;

/// Signs the player in with one platform and settles which game-server account that sign-in belongs to: either the
/// link moves to this device's account, or this device gives its account up for the one that holds the link.
class PlatformButton : public Component {
public:
    void Construct(UserData& userData, IIndicator& indicator);

    PlatformLoginType GetPlatformType() const { return _type; }
    virtual bool IsLogin() const = 0;

protected:
    explicit PlatformButton(PlatformLoginType type) : _type(type) {}

    /// A click while the device is signed in with this platform.
    virtual void OnClickSignedIn() { TryLogout(); }

private:
    struct Platform;

    void Bind(Refs& refs) override;
    void OnEnable() override { ShowStatus(); }
    void Start() override;

    const Platform& Traits() const;
    void ShowStatus();
    void OnClick();
    void TryLogout();

    Task<> TryLogin();
    Task<bool> AsyncServer(SignInResult account);
    Task<bool> PlayerPrefers(std::shared_ptr<UserData> serverSave);
    Task<bool> LinkAccount(SignInResult account);
    Task<bool> SetAsSecondaryDevice(SignInResult account);
    void AsyncLoginSuccessMoveTitle(const SignInResult& account);

    PlatformLoginType _type;
    Ref<Label> _textStatus;
    std::string _termLogin;
    std::string _termAlreadyLogin;
    IIndicator* _indicator = nullptr;
    UserData* _localUserData = nullptr;
    /// Holds the busy indicator during the sign-in.
    Finally _busy;
};

}  // namespace orvale
