#pragma once

#include "engine/core/Task.h"

namespace orvale {

/// A platform account's id, and the token that proves it to the game server. Both are empty when no sign-in happened.
struct SignInResult {
    std::string id;
    std::string token;
    /// The player closed the sheet: nothing failed.
    bool cancelled = false;
    /// A test account named on the desktop's sheet, which no real provider signed in.
    bool test = false;
};

/// The account sign-in of a phone. On the desktop a sheet asks for the name of a test account, and the backend plays
/// the provider. A sign-in lasts for the run.
class SignIn final : public Object {
public:
    static SignIn& Instance();

    bool IsSignedIn() const { return !_current.id.empty(); }
    /// While the sheet is up, the back key is its own.
    bool IsShowing() const { return static_cast<bool>(_sheet); }
    const SignInResult& Current() const { return _current; }

    /// Shows the sheet. Cancelling it gives an empty result marked cancelled; a provider that cannot be reached, an
    /// empty one.
    Task<SignInResult> LogIn(std::string provider);
    /// What the sheet does with the name.
    Task<SignInResult> LogInAs(std::string provider, std::string name);

private:
    SignInResult _current;
    Ref<Object> _sheet;
};

}  // namespace orvale
