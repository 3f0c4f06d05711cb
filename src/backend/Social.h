#pragma once

#include "backend/CloudSaves.h"
#include "backend/WordFilter.h"
#include "engine/base/Random.h"

#include <mutex>
#include <optional>

namespace orvale::backend {

/// Friends, the friend profile (nickname, tag, picture), notifications and presents.
///
/// A relation is kept from each side: 0 friends, 1 a request this player sent, 2 one they received, 3 blocked by
/// this player. Notifications belong to one player; their codes are those of the friend and guild features.
class Social {
public:
    // Notification codes.
    static constexpr int FriendRequest = -2;
    static constexpr int FriendAccepted = -3;
    static constexpr int GuildJoinRequest = -5;
    static constexpr int Gift = 10;
    // Relations, from the side of the player who holds them.
    static constexpr int Friends = 0;
    static constexpr int Sent = 1;
    static constexpr int Received = 2;
    static constexpr int Blocked = 3;
    /// Characters as the game counts them: code points, once composed.
    static constexpr int MinNameLength = 2;
    static constexpr int MaxNameLength = 15;
    static constexpr int GiftLifetimeDays = 7;
    static constexpr int InvitesForReward = 4;

    Social(const Config& config, Database& database, Accounts& accounts, Routes& routes);

    /// Stores a notification for the player. Gives it in the form that the list of notifications shows.
    Json Notify(std::string_view userId, int code, std::string_view senderId, std::string_view subject,
                const Json& content);
    /// A player as other players see them: the metadata holds only what is shown.
    Json PublicUser(std::string_view userId) const;
    /// Empty when the player has no friend profile yet.
    std::string TagOf(std::string_view userId) const;
    const WordFilter& Filter() const { return _filter; }
    /// A name as the server accepts it: cleaned of banned words; empty when its length or characters are wrong.
    std::string CleanName(std::string_view name) const;
    /// Sets the nickname and the picture, creating the friend profile when there is none. Gives the tag.
    std::string SetProfile(std::string_view userId, std::string_view name, int profileImage);

    /// What a resident does through the same rules as a player. False, and nothing changes, when a cap of the
    /// friend table refuses it (CapRefusal).
    bool AddFriend(std::string_view userId, std::string_view otherId);
    void SendGift(std::string_view userId, std::string_view otherId, std::string_view giftId);
    int RelationOf(std::string_view userId, std::string_view otherId) const;
    /// Whether the operator has banned the player.
    bool IsBanned(std::string_view userId) const;

private:
    Json CheckUserName(const Call& call) const;
    Json CreateProfile(const Call& call);
    Json UpdateAccount(const Call& call);
    Json GetMetadata(const Call& call) const;
    Json FindSuggestions(const Call& call);
    Json FindUserByTag(const Call& call) const;
    Json SendGiftFunction(const Call& call);
    Json FriendCheck(const Call& call) const;
    Json UpdateStats(const Call& call);
    Json ClaimSocialReward(const Call& call);
    Json SendSocialInvite(const Call& call);

    Json AddFriends(const Call& call);
    Json DeleteFriends(const Call& call);
    Json BlockFriends(const Call& call);
    Json ListFriends(const Call& call) const;
    Json GetUsers(const Call& call) const;
    Json ListNotifications(const Call& call) const;
    Json DeleteNotifications(const Call& call);

    /// Why a request from the player to the other, or the player's answer to the other's request, goes beyond a cap
    /// of the friend table: the player's own friends or sent requests (ResourceExhausted), or the friends of the
    /// other (FailedPrecondition). Residents have no caps of their own. Null when nothing is beyond one.
    std::optional<ApiError> CapRefusal(std::string_view userId, std::string_view otherId) const;
    int CountRelations(std::string_view userId, int state) const;
    /// The players named by "ids" and "usernames" of a request, without the caller.
    std::vector<std::string> Targets(const Call& call) const;
    void SetRelation(std::string_view userId, std::string_view otherId, int state);
    void RemoveRelation(std::string_view userId, std::string_view otherId);
    void RemoveRequestNotifications(std::string_view fromId, std::string_view toId);
    bool IsVisible(std::string_view userId) const;
    Json GiftsOf(std::string_view userId) const;
    Json InviteOf(std::string_view userId) const;
    /// A throw of the server's dice, from `from` up to `to` (not included): the suggestions are read on several
    /// threads at once.
    int Roll(int from, int to);

    Database& _database;
    Accounts& _accounts;
    WordFilter _filter;
    /// The friend table's caps: friends, and requests sent and not yet answered.
    int _maxFriends;
    int _maxSentRequests;
    Random _dice;
    std::mutex _diceGuard;
};

/// The start of the next day by the server's clock, in milliseconds.
int64_t NextMidnightMs();
/// Microseconds since 1970.
int64_t UnixNowMicros();
/// UTF-16 units, as the game counts a name.
int Utf16Length(std::string_view text);

}  // namespace orvale::backend
