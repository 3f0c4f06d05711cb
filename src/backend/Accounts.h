#pragma once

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
    void MoveDevice(std::string_view deviceId, std::string_view userId);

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
    Json IssueSession(const std::string& userId, const std::string& sessionId) const;
    Call CallerOf(std::string_view tokenKind, std::string_view token) const;
    void RequireGoodStanding(std::string_view userId) const;

    Database& _database;
    const Tokens& _tokens;
};

}  // namespace orvale::backend
