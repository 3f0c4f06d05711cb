#pragma once

#include <functional>

#include "backend/Api.h"
#include "backend/Config.h"
#include "backend/Tokens.h"

namespace orvale::backend {

/// Players, their devices and their sessions. A device's id is its credential: the first sign-in creates its account.
class Accounts {
public:
    Accounts(const Config& config, Database& database, const Tokens& tokens, Routes& routes);

    /// The caller of a request with a session. Throws for a bad token and for a banned or unknown player.
    Call Authorize(const HttpRequest& request) const;
    /// Empty for a device without an account.
    std::string UserOfDevice(std::string_view deviceId) const;
    /// Ties the device to that player. A device that leaves another player ends every session that it held there.
    void MoveDevice(std::string_view deviceId, std::string_view userId);

    /// The device (its digest) whose session the token is; empty for a token that is no good.
    std::string DeviceOfSession(std::string_view token) const;
    /// Told of a device that leaves a player's account, so that the connections it opened there end too.
    std::function<void(const std::string& userId, const std::string& device)> onDeviceLeft;

    /// What other players may see of a player.
    Json User(std::string_view userId) const;
    Json Metadata(std::string_view userId) const;
    /// Sets the given members and keeps the others.
    void UpdateMetadata(std::string_view userId, const Json& members);

    /// False when there is no such player.
    bool SetBanned(std::string_view userId, bool banned);

private:
    Json SignInDevice(const Call& call);
    Json Refresh(const Call& call) const;
    Json Account(const Call& call) const;
    Json UnlinkDevice(const Call& call);

    std::string CreateAccount(std::string_view deviceId);
    /// A session's claims: the player, the session's id, the device (its digest) and its count of moves.
    Json IssueSession(const Json& claims) const;
    std::string UserOfDigest(std::string_view digest) const;
    int64_t MovesOf(std::string_view digest) const;
    /// The claims of a token of that kind whose device is still this player's; throws otherwise.
    Json VerifiedClaims(std::string_view tokenKind, std::string_view token) const;
    Call CallerOf(std::string_view tokenKind, std::string_view token) const;
    void RequireGoodStanding(std::string_view userId) const;

    Database& _database;
    const Tokens& _tokens;
};

}  // namespace orvale::backend
