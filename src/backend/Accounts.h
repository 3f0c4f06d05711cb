#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "backend/Api.h"
#include "backend/Budget.h"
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
    /// Told of a player for whom a session is asked, by a sign-in of their device or a renewal, before anything is
    /// done for it; throws to refuse. Each takes from the player's budget of calls, as any other call does.
    std::function<void(const std::string& userId)> onSessionAsked;
    /// Told when every session of a player has been ended (a spent refresh token came back), so that their
    /// connections end too.
    std::function<void(const std::string& userId)> onSessionsEnded;

    /// The address that the request being handled comes from; empty in-process, where nobody's sign-ups are paced.
    void SetCallerAddress(std::string address) { _address = std::move(address); }
    /// Whether the last request was a sign-up that the pace refused; asking forgets it.
    bool TakePaced() { return std::exchange(_paced, false); }

    /// What other players may see of a player.
    Json User(std::string_view userId) const;
    Json Metadata(std::string_view userId) const;
    /// Sets the given members and keeps the others.
    void UpdateMetadata(std::string_view userId, const Json& members);
    /// The same, as a note of what the server saw rather than a change the player made: the account's update time,
    /// which tells a new account from one played before, stays as it was.
    void NoteMetadata(std::string_view userId, const Json& members);

    /// The spent refresh tokens that are remembered for each player. Beyond them, the oldest are forgotten and every
    /// refresh token that ran out no later than they do counts as spent: a game renews once a day on each device, so
    /// only a player who renews far more often than that (a flood) loses a token that was still good.
    static constexpr int SpentRenewalsKept = 64;

    /// False when there is no such player.
    bool SetBanned(std::string_view userId, bool banned);
    /// Throws for an unknown player and for one whom the operator has banned.
    void RequireGoodStanding(std::string_view userId) const;

private:
    Json SignInDevice(const Call& call);
    HttpResponse Refresh(const Call& call);
    Json Account(const Call& call) const;
    Json UnlinkDevice(const Call& call);

    std::string CreateAccount(std::string_view deviceId);
    /// Keeps the player's spent refresh tokens to the newest SpentRenewalsKept, raising the floor below which every
    /// token counts as spent.
    void ForgetOldestSpent(std::string_view userId);
    /// A session's claims: the player, the session's id, the device (its digest) and its count of moves.
    Json IssueSession(const Json& claims) const;
    std::string UserOfDigest(std::string_view digest) const;
    int64_t MovesOf(std::string_view digest) const;
    /// How many times every session of the player has been ended at once.
    int64_t EndingsOf(std::string_view userId) const;
    /// The claims of a token of that kind whose device is still this player's; throws otherwise.
    Json VerifiedClaims(std::string_view tokenKind, std::string_view token) const;

    /// A session that held when it was last checked, as committed: its player, its id and when it runs out.
    struct Checked {
        Call call;
        int64_t expires = 0;
    };
    /// The session's caller, if it held at a check since which nothing that a check reads has changed.
    std::optional<Call> KnownCaller(const std::string& token) const;
    /// Forgets every check: a device has moved or left, a player's sessions have ended, or a ban has changed.
    void ForgetChecks() const { _checked.clear(); }

    Database& _database;
    const Tokens& _tokens;
    /// The sessions checked lately, by their token, so that a call whose head was checked before its body came (and
    /// a player's next calls) are not checked again, while nothing that the check reads has changed: this
    /// connection's own writes forget them, and another's commits (an operator's ban) change the file's version.
    mutable std::unordered_map<std::string, Checked> _checked;
    mutable int64_t _checkedVersion = -1;
    static constexpr size_t ChecksKept = 4096;
    /// New accounts that each address may make: a few at once, and a few more a minute.
    Budgets _signUps;
    std::string _address;
    bool _paced = false;
};

}  // namespace orvale::backend
