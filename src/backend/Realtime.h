#pragma once

#include <memory>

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
    static constexpr int HistoryPage = 100;

    Realtime(Database& database, Accounts& accounts, const Social& social, Purchases& purchases);

    std::shared_ptr<RealtimeSession> Open(std::string userId, std::function<void(const std::string&)> deliver);
    void Close(const std::shared_ptr<RealtimeSession>& session);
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
    void Discard() { _outbox.clear(); }

    bool IsMember(std::string_view userId, std::string_view groupId) const;
    /// Writes a member's message under the rules of its kind, as a residents' guild does for its townsfolk.
    Json Write(std::string_view userId, std::string_view groupId, const Json& content);

private:
    Json JoinChannel(const std::shared_ptr<RealtimeSession>& session, const Json& request);
    Json History(const RealtimeSession& session, const Json& request) const;
    Json Send(const RealtimeSession& session, const Json& request);
    /// The content as it is relayed, after the rules of its kind.
    Json Checked(std::string_view me, std::string_view groupId, Json content);
    Json Store(std::string_view groupId, int code, std::string_view senderId, std::string_view secondId,
               const std::string& content);
    void Broadcast(std::string_view groupId, const Json& frame);

    Database& _database;
    Accounts& _accounts;
    const Social& _social;
    Purchases& _purchases;
    std::vector<std::weak_ptr<RealtimeSession>> _sessions;
    std::vector<std::pair<std::weak_ptr<RealtimeSession>, std::string>> _outbox;
};

/// UTF-8 text cut to at most that many bytes, never inside a character.
std::string CutUtf8(std::string_view text, size_t maxBytes);

}  // namespace orvale::backend
