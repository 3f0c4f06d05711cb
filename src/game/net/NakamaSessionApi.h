#pragma once

#include "game/net/GameServerClient.h"

namespace orvale {

/// The game's one session with the game server: the sign-in by device, the ban flag and the account's links to
/// sign-in platforms. Its tasks report failures through their results, except where noted.
class NakamaSessionApi final : public Object {
public:
    enum class LinkResult { NotAuthenticated, NotConnected, LinkInUse, Success, Unknown };

    /// What every server function answers. Which code means success depends on the function.
    struct NakamaResponse {
        int status_code = -1;
        Json payload;
        ORVALE_FIELDS(status_code, payload)
    };

    /// What the server keeps beside a save, and shows of a player to others.
    struct UserMetadata {
        int Level = 0;
        int Vip_Level = 0;
        int Vip_Point = 0;
        int Play_Time = 0;
        int Save_Timestamp = 0;
        bool Disabled = false;
        std::string Servoorvale_Id;
        int Profile_Image = 0;
        int Assist_Count = 0;
        int Helped_Count = 0;
        std::string Request_Message_Key;
        ORVALE_FIELDS(Level, Vip_Level, Vip_Point, Play_Time, Save_Timestamp, Disabled, Servoorvale_Id, Profile_Image,
                      Assist_Count, Helped_Count, Request_Message_Key)
    };

    static NakamaSessionApi& Instance();
    NakamaSessionApi();

    GameServerClient& Client() { return _client; }
    const SessionPtr& Session() const { return _session; }
    /// As it was loaded at sign-in.
    const std::optional<ApiAccount>& Account() const { return _account; }
    Stream<> OnAuthenticate() const { return _authenticated; }

    bool IsAuthenticated() const;
    /// True at once when already authenticated.
    Task<bool> Authenticate();
    void Invalidate();
    /// For an error that IsSessionLost: drops the session and signs in again in the background.
    void Reauthenticate();

    bool IsBanned() const;
    void SetIsBanned(bool banned);
    /// Whether the account has not changed since it was created.
    bool IsFirst() const;

    /// Calls a server function with the current session. Fails as the client's tasks do.
    Task<NakamaResponse> CallFunction(std::string function, Json payload = {});
    /// Fails as the client's tasks do.
    Task<> UnlinkDeviceAsync();
    /// Nothing for the JSON null; an empty record, after an error, for a text that cannot be read.
    static std::optional<UserMetadata> GetUserMetadata(std::string_view metaData);

    Task<LinkResult> LinkFacebook(std::string id, std::string token) { return Link(Facebook, id, token); }
    Task<LinkResult> LinkGoogle(std::string id, std::string token) { return Link(Google, id, token); }
    Task<LinkResult> LinkApple(std::string id, std::string token) { return Link(Apple, id, token); }
    Task<bool> UnlinkFacebook() { return Unlink(Facebook); }
    Task<bool> UnlinkGoogle() { return Unlink(Google); }
    Task<bool> UnlinkApple() { return Unlink(Apple); }
    /// These take the link over from whichever account holds it.
    Task<bool> HijackFacebookLink(std::string id, std::string token) { return Hijack(Facebook, id, token); }
    Task<bool> HijackGoogleLink(std::string id, std::string token) { return Hijack(Google, id, token); }
    Task<bool> HijackAppleLink(std::string id, std::string token) { return Hijack(Apple, id, token); }
    /// Moves this device to the account that holds the given platform id.
    Task<bool> SetAsSecondaryDevice(std::string fbUserId, std::string googleUserId, std::string appleUserId,
                                    std::string nakamaId);
    Task<bool> UpdateSocialMap();
    Task<bool> SetServoorvaleId(std::string servoorvaleId);

private:
    struct Provider;
    static const Provider Facebook, Google, Apple;
    enum class Failures { Logged, Silent };

    Task<bool> SignIn(bool mayStartOver);
    void RestoreSession();
    Task<bool> AuthenticateDevice();

    Task<LinkResult> Link(const Provider& provider, std::string id, std::string token);
    Task<bool> Unlink(const Provider& provider);
    Task<bool> Hijack(const Provider& provider, std::string id, std::string token);
    /// Signs in if need be, calls the function and tests its status code.
    Task<bool> Succeeds(std::string function, Json payload, int successCode, Failures failures);

    Subject<> _authenticated;
    GameServerClient _client;
    SessionPtr _session;
    std::optional<ApiAccount> _account;
    bool _isBanned = false;
    /// Tokens of an earlier run are never used.
    bool _sessionInited = false;
};

using RpcResponse = NakamaSessionApi::NakamaResponse;

/// The result codes of the game server's functions, and those that the game gives when no reply came.
enum class RpcResponseCode : int {
    Success = 1,
    Undefined = 0,
    UnknownError = -1,
    NetworkNotReachable = -2,
    NotAuthenticated = -999,
    InvalidSession = -998,
    InvalidResponse = -997,
    PermissionDenied = -996,
    DenNameNotUnique = -995,
    DenFull = -994,
};

}  // namespace orvale
