#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "backend/Budget.h"
#include "backend/Purchases.h"
#include "backend/Social.h"

namespace orvale::backend {

/// One player's live connection: a WebSocket of tools/serve, or the game itself in-process. Frames are JSON texts.
struct RealtimeSession {
    std::string userId;
    /// Called with every frame for the player, after the work that made it is stored.
    std::function<void(const std::string&)> deliver;
    /// The guild channels that this connection has joined.
    std::vector<std::string> channels;
    /// The digest of the device whose session opened it.
    std::string device;
    /// Set once the session that opened it has ended: its frames are refused.
    bool ended = false;
    /// Set once an operator has banned the player: its frames are refused, and it is closed.
    bool banned = false;
    /// Ends the connection from the server's side. Empty for one that the game holds in-process.
    std::function<void()> close;
    /// When the connection's token runs out, in Unix seconds.
    int64_t expires = 0;
    /// Set when a frame found the player's budget empty: how long the connection is not to be read from, so that
    /// what a flooder sends waits in their own socket rather than before everyone else's work (milliseconds).
    int restMs = 0;
};

/// How fast one player may write chat lines: a bucket of `burst` lines that refills at `linesPerSecond`.
struct ChatLimit {
    int burst = 5;
    double linesPerSecond = 2;
};

/// The guild channels: one lasting channel for each guild, open to its members only. A message reaches every
/// member who has joined the channel, its sender included, and stays in the history.
///
/// Players write chat lines, energy requests and helps, and guild packages and their claims (the content is the
/// game's JSON, "MessageType" by name or number). The server writes the membership notices and the bingo notices.
class Realtime {
public:
    // The kinds of messages, as the game names them.
    static constexpr int ChatMessage = 0;
    static constexpr int Join = 3;
    static constexpr int AddedToGroup = 4;
    static constexpr int Leave = 5;
    static constexpr int Kicked = 6;
    static constexpr int Ban = 8;
    static constexpr int JoinReject = 55;
    static constexpr int RequestEnergy = 100;
    static constexpr int HelpEnergy = 101;
    static constexpr int BuyPackage = 200;
    static constexpr int BenefitPackage = 201;
    static constexpr int BingoNotice = 300;

    static constexpr int MaxChatBytes = 100;
    static constexpr int MaxHelps = 5;
    static constexpr int64_t EnergyRequestSeconds = 24 * 3600;
    /// The most messages of one history page.
    static constexpr int HistoryPage = 100;
    /// Open connections of one player. A new one beyond it closes the oldest, so that no player holds the server's
    /// memory with connections that they never read, nor makes each line of their guild cost many deliveries. A game
    /// holds one; the rest leave room for a game that opens its new one before the server sees the old one close.
    static constexpr int MaxConnections = 3;
    /// What a guild's history keeps: the newest lines of each shelf, none older than the days. Chat lines and the
    /// server's other notices share one shelf; energy requests, helps and packages have their own, so that no flood
    /// of talk pushes them out, and so do the notices of members joining and leaving, which push no talk out.
    static constexpr int KeptLines = 1000;
    static constexpr int KeptDays = 30;
    /// The most open requests, helps and packages that the newest page brings beyond its own lines.
    static constexpr int MostOpenServed = 300;

    Realtime(Database& database, Accounts& accounts, const Social& social, Purchases& purchases,
             ChatLimit chatLimit = {});

    std::shared_ptr<RealtimeSession> Open(RealtimeSession session);
    void Close(const std::shared_ptr<RealtimeSession>& session);
    /// Ends the player's connections that the device opened, when the device leaves the player's account.
    void EndDevice(std::string_view userId, std::string_view device);
    /// Ends every connection of the player once the work in hand is stored and its frames are handed out: for a
    /// player banned from their guild, or whose sessions stop working.
    void CloseSessionsOf(std::string_view userId);
    /// Refuses every frame of the player's connections from now on, and ends them at the next Flush: for a player
    /// whom an operator has banned from the server.
    void EndBanned(std::string_view userId);
    /// The players with a connection open.
    std::vector<std::string> ConnectedPlayers() const;
    /// Refuses a chat line that comes while the player's bucket is empty, before any work is done for it, so that a
    /// flood costs the server next to nothing.
    void Throttle(const RealtimeSession& session, const Json& frame);
    /// Answers one frame of the session. Throws ApiError to refuse it; the caller reports that to the session.
    void Receive(const std::shared_ptr<RealtimeSession>& session, const Json& frame);
    /// Stores a message of the server in the guild's channel and sends it to the members who are there.
    void Post(std::string_view groupId, int code, std::string_view senderId, std::string_view secondId,
              const Json& content);
    /// Sends a notification to every connection of the player, channel or not, so that a screen can show it at once.
    void Push(std::string_view userId, const Json& notification);
    /// Takes the player out of the guild's channel on every connection, as leaving or a kick does.
    void Drop(std::string_view userId, std::string_view groupId);
    /// Hands out what the last work left to send. Backend calls it once that work is stored.
    void Flush();
    /// Forgets what was left to send, when the work that made it was not stored.
    void Discard() {
        _outbox.clear();
        _closing.clear();
        _ending.clear();
    }

    bool IsMember(std::string_view userId, std::string_view groupId) const;
    /// Writes a member's message under the rules of its kind, as a residents' guild does for its townsfolk.
    Json Write(std::string_view userId, std::string_view groupId, const Json& content);

private:
    Json JoinChannel(const std::shared_ptr<RealtimeSession>& session, const Json& request);
    /// A page of the history, newest first, with the cursor of the next older page. The newest page also brings
    /// what the member may still act on: open energy requests with their helps, and packages they have not claimed.
    Json History(const RealtimeSession& session, const Json& request) const;
    Json Send(const RealtimeSession& session, const Json& request);
    /// The content as it is relayed, after the rules of its kind.
    Json Checked(std::string_view me, std::string_view groupId, Json content);
    Json Store(std::string_view groupId, int code, int kind, std::string_view key, std::string_view senderId,
               std::string_view secondId, const std::string& content);
    /// Drops what the guild's history no longer keeps on the shelf of that kind, and with it the requests and
    /// packages whose messages go, with their helps and claims.
    void Prune(std::string_view groupId, int shelf);
    /// Drops the requests and packages of these messages ({`kind`, `key`}), with their helps and claims.
    void Forget(std::string_view groupId, const std::vector<Json>& messages);
    /// Drops, at start-up, the requests and packages whose messages the history no longer keeps.
    void ForgetOrphans();
    /// Gives databases of an earlier version the columns that sort messages onto their shelves.
    void Upgrade();
    /// Keys the names of lines sent by the channel too, in a file of an earlier server.
    void NameSendsByChannel();
    void Broadcast(std::string_view groupId, const Json& frame);
    /// Puts the connection on the guild's channel, or takes it off, keeping `_members` in step with its `channels`.
    void Enter(const std::shared_ptr<RealtimeSession>& session, const std::string& groupId);
    void Exit(const std::shared_ptr<RealtimeSession>& session, std::string_view groupId);
    void ExitAll(const std::shared_ptr<RealtimeSession>& session);

    Database& _database;
    Accounts& _accounts;
    const Social& _social;
    Purchases& _purchases;
    /// Chat lines that each player may still write now.
    Budgets _chatBudget;
    std::vector<std::weak_ptr<RealtimeSession>> _sessions;
    /// The connections on each guild's channel, so that a message goes to them without a walk of every connection.
    std::map<std::string, std::vector<std::weak_ptr<RealtimeSession>>, std::less<>> _members;
    std::vector<std::pair<std::weak_ptr<RealtimeSession>, std::string>> _outbox;
    /// Connections to end after the outbox is handed out; of them, those whose session has ended for good.
    std::vector<std::weak_ptr<RealtimeSession>> _closing, _ending;
};

/// UTF-8 text cut to at most that many bytes, never inside a character.
std::string CutUtf8(std::string_view text, size_t maxBytes);

}  // namespace orvale::backend
