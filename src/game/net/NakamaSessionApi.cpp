/*
 * Signs the device in to the game server and keeps the session that results. SignIn reuses a
 * usable session or gets one through AuthenticateDevice, then loads the account, and only both
 * together count as authenticated. Tokens are written to the save file at sign-in and at each
 * renewal of the current session. A failure on the way ends in Invalidate, which drops session and
 * account together.
 */
#include "game/net/NakamaSessionApi.h"

#include "engine/base/Format.h"
#include "engine/base/JsonMapping.h"
#include "engine/base/RunInstance.h"
#include "engine/base/Strings.h"
#include "engine/core/Log.h"
#include "game/data/SaveFile.h"
#include "game/net/Defines.h"
#include "game/net/UidController.h"

namespace orvale {
namespace {

// The tokens are secrets, so they go in the encrypted file; the ban flag is a plain preference.
constexpr std::string_view KEY_SESSION_AUTH_TOKEN = "__nakama_session_auth_token";
constexpr std::string_view KEY_SESSION_REFRESH_TOKEN = "__nakama_session_refresh_token";
/// When the tokens came, in Unix seconds of this device's clock: their lifetimes run from then.
constexpr std::string_view KEY_SESSION_RECEIVED = "__nakama_session_received";
constexpr std::string_view KEY_IS_BANNED = "__nakama_acount_is_banned";

// Takes the place of the client's defaults of 500 ms and 4 attempts once the first session is
// there. It is set on the client as a whole, so later calls and sign-ins use it too.
constexpr GameServerClient::RetryConfiguration SignedInRetry{.BaseDelayMs = 1, .MaxAttempts = 5};

// An expired auth token is enough to refuse a session, even while its refresh token is still good.
bool IsUsable(const SessionPtr& session) { return session && !session->IsExpired() && !session->IsRefreshExpired(); }

}  // namespace

NakamaSessionApi& NakamaSessionApi::Instance() { return RunInstance<NakamaSessionApi>(); }

NakamaSessionApi::NakamaSessionApi() : _client(Defines::Environment().ToString(), Defines::Environment().ServerKey) {
    // A renewed session replaces the stored one: its old refresh token is spent, and the next start must not use it.
    _client.onRenewed = [this](const GameServerSession& session) {
        // The client renews the shared object in place, so the address tells whether this is still
        // the current session. A renewal that ends after Invalidate or a new sign-in must not
        // overwrite the stored tokens.
        if (&session != _session.get()) return;
        SaveFile().SetString(KEY_SESSION_AUTH_TOKEN, session.AuthToken);
        SaveFile().SetString(KEY_SESSION_REFRESH_TOKEN, session.RefreshToken);
        SaveFile().SetString(KEY_SESSION_RECEIVED, std::to_string(DateTimeOffset::UtcNow().ToUnixTimeSeconds()));
        SaveFile().Save();
    };
}

// Between the device's sign-in and the arrival of the account there is a session but no account,
// which still counts as not authenticated.
bool NakamaSessionApi::IsAuthenticated() const { return IsUsable(_session) && _account; }

Task<bool> NakamaSessionApi::Authenticate() { return SignIn(true); }

Task<bool> NakamaSessionApi::SignIn(bool mayStartOver) {
    if (IsAuthenticated()) co_return true;
    RestoreSession();
    if (!_session && !co_await AuthenticateDevice()) co_return false;

    _client.SetGlobalRetryConfiguration(SignedInRetry);
    try {
        _account = co_await _client.GetAccountAsync(_session);
        // A game that started out of the server's reach learns its player here, from whichever call signed it in:
        // what was played meanwhile goes up under that id.
        if (UidController::Instance().EmptyId()) UidController::Instance().SetId(_account->User.Id);
        _authenticated.OnNext();
        // Asked again instead of assumed, so a session that has expired or been dropped by now
        // gives false.
        co_return IsAuthenticated();
    } catch (const ApiResponseException& error) {
        Invalidate();
        // Not awaited: this call still answers false, and a success of the second try shows
        // through the authenticated stream. Passing false allows a single fresh start, so a server
        // that keeps refusing cannot cause an endless loop. Invalidate has to run before it, or
        // the refused session would be taken up again.
        if (error.IsSessionLost() && mayStartOver) SignIn(false);
    } catch (const std::exception&) {
        Invalidate();
    }
    co_return false;
}

void NakamaSessionApi::RestoreSession() {
    // Set only by a device sign-in in this run, so the first sign-in after a start passes over the
    // file.
    if (_sessionInited) {
        const auto received = Strings::TryParseLong(SaveFile().GetString(KEY_SESSION_RECEIVED));
        const SessionPtr stored =
            received ? GameServerSession::Restore(SaveFile().GetString(KEY_SESSION_AUTH_TOKEN),
                                                  SaveFile().GetString(KEY_SESSION_REFRESH_TOKEN),
                                                  DateTimeOffset::FromUnixTimeSeconds(*received).UtcDateTime())
                     : nullptr;
        // A missing or unreadable time of receipt gives null here, and the session in memory then
        // stays as it is.
        if (IsUsable(stored)) _session = stored;
    }
    // Null is what sends SignIn on to the device sign-in, so an expired session must not remain.
    if (!IsUsable(_session)) _session = nullptr;
}

Task<bool> NakamaSessionApi::AuthenticateDevice() {
    try {
        _session = co_await _client.AuthenticateDeviceAsync(Defines::Environment().UDID);
        _sessionInited = true;
        SaveFile().SetString(KEY_SESSION_AUTH_TOKEN, _session->AuthToken);
        SaveFile().SetString(KEY_SESSION_REFRESH_TOKEN, _session->RefreshToken);
        SaveFile().SetString(KEY_SESSION_RECEIVED, std::to_string(DateTimeOffset::UtcNow().ToUnixTimeSeconds()));
        SaveFile().Save();
        // The server let the device in, so a ban remembered from earlier is lifted.
        SetIsBanned(false);
        co_return true;
    } catch (const ApiResponseException& error) {
        // Only this refusal is taken as a ban. Other failures leave the flag as it was, so being
        // offline neither sets nor clears it.
        if (error.GrpcStatusCode == ApiResponseException::PermissionDenied) {
            Log::Error(std::string("Authenticate error: ") + error.what());
            SetIsBanned(true);
        }
    } catch (const std::exception&) {
        // Playing without a connection is normal.
    }
    Invalidate();
    co_return false;
}

void NakamaSessionApi::Invalidate() {
    _session = nullptr;
    _account.reset();
    // Spares a write of the file when there is no token to remove, as on repeated failures
    // offline.
    if (!SaveFile().HasKey(KEY_SESSION_AUTH_TOKEN)) return;
    SaveFile().DeleteKey(KEY_SESSION_AUTH_TOKEN);
    SaveFile().Save();
}

void NakamaSessionApi::Reauthenticate() {
    Invalidate();
    Authenticate();
}

// The stored flag carries a ban over a restart, before any sign-in has been tried.
bool NakamaSessionApi::IsBanned() const { return _isBanned || Preferences().GetInt(KEY_IS_BANNED) == 1; }

void NakamaSessionApi::SetIsBanned(bool banned) {
    _isBanned = banned;
    Preferences().SetInt(KEY_IS_BANNED, banned ? 1 : 0);
}

// False as well while no account is loaded.
bool NakamaSessionApi::IsFirst() const { return _account && _account->User.CreateTime == _account->User.UpdateTime; }

Task<NakamaSessionApi::NakamaResponse> NakamaSessionApi::CallFunction(std::string function, Json payload) {
    // Uses the session as it stands and does not sign in first, so the caller has to see to that.
    co_return FromJson<NakamaResponse>(co_await _client.RpcAsync(_session, function, std::move(payload)));
}

Task<> NakamaSessionApi::UnlinkDeviceAsync() {
    const Json request = Json::Object({{"device_id", _account.value().User.Id}});
    co_await _client.CallAsync(_session, "unlink/device", request);
}

std::optional<NakamaSessionApi::UserMetadata> NakamaSessionApi::GetUserMetadata(std::string_view metaData) {
    try {
        return FromJsonText<std::optional<UserMetadata>>(metaData);
    } catch (const JsonError& error) {
        // Only JSON errors become an empty record; any other exception reaches the caller.
        Log::Error(Format("[GetUserMetadata] {0}", error));
        return UserMetadata();
    }
}

}  // namespace orvale
