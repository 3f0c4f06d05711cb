/*
 * Carries guild chat and the messages that members act on between open connections and the
 * database. A frame enters through Receive; a message sent goes through Send, Checked and Store,
 * which writes it, prunes the history and queues it for the guild's connected members. The
 * server's own notices join at Store by way of Post. Nothing is delivered at once: replies,
 * broadcasts and notifications gather in an outbox, and sessions to be closed in lists, until
 * Flush sends the frames and then closes. Sessions are held weakly here, so whoever opened one
 * must keep it alive.
 */
#include "backend/Realtime.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"

namespace orvale::backend {
namespace {

constexpr size_t MaxContentBytes = 2048;
// Limits the keys of requests and packages, and the names that games give their messages.
constexpr size_t MaxKeyLength = 64;
constexpr int MaxProfileImage = 999;
/// How long the server remembers the names that games give the messages they send.
constexpr int64_t ClientIdSeconds = 24 * 3600;

struct Kind {
    int code;
    std::string_view name;
};

// Read in both directions: KindOf finds the code of a name, and NameOf the name of a code. A kind
// missing here cannot be sent by name, nor written under its name.
constexpr Kind Kinds[] = {
    {Realtime::ChatMessage, "CHAT_MESSAGE"},
    {Realtime::Join, "JOIN"},
    {Realtime::AddedToGroup, "ADDED_TO_GROUP"},
    {Realtime::Leave, "LEAVE"},
    {Realtime::Kicked, "KICKED_FROM_GROUP"},
    {Realtime::Ban, "BAN"},
    {50, "GUILD_NOTICE"},
    {51, "REQ_JOIN"},
    {Realtime::JoinReject, "JOIN_REJECT"},
    {Realtime::RequestEnergy, "REQ_ENERGY"},
    {Realtime::HelpEnergy, "HELP_ENERGY"},
    {Realtime::BuyPackage, "BUY_PACKAGE"},
    {Realtime::BenefitPackage, "BENEFIT_PACKAGE"},
    {Realtime::BingoNotice, "BINGO_NOTICE"},
};

ApiError Refused(const std::string& message) { return ApiError(Code::InvalidArgument, message); }

ApiError TooManyLines() {
    return ApiError(Code::ResourceExhausted, "Too many chat lines: wait a moment before the next one");
}

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// The game reads the envelope's keys in any case.
const Json& Member(const Json& object, std::string_view name) {
    // A missing member is answered by reference, so the empty value must outlive the call. A
    // member found lives only as long as the object passed in.
    static const Json none;
    for (const auto& [key, value] : object.Members()) {
        if (SameLetters(key, name)) return value;
    }
    return none;
}

int KindOf(const Json& type) {
    // A number is passed on without a look at the table; Checked refuses those that a player may
    // not send. A name must match exactly, capitals included.
    if (type.IsNumber()) return type.AsInt();
    for (const Kind& kind : Kinds) {
        if (type.IsString() && kind.name == type.AsString()) return kind.code;
    }
    throw Refused("Unknown message type");
}

std::string_view NameOf(int code) {
    for (const Kind& kind : Kinds) {
        if (kind.code == code) return kind.name;
    }
    throw Refused("Unknown message type");
}

/// The nested payloads are read by exact key, as the game reads them.
Json Payload(const Json& text) {
    // Payloads arrive as JSON text inside the JSON content, so they are parsed a second time here.
    if (!text.IsString()) throw Refused("The payload must be JSON text");
    const auto payload = Json::TryParse(text.AsString());
    if (!payload || !payload->IsObject()) throw Refused("The payload must be an object");
    return *payload;
}

std::string Key(const Json& payload, std::string_view name) {
    const std::string key = payload[name].StringOr();
    if (key.empty() || key.size() > MaxKeyLength) throw Refused("Missing or invalid " + std::string(name));
    return key;
}

/// A member of a request that must be text when it is there; a refusal names it otherwise.
std::string TextField(const Json& request, std::string_view name) {
    const Json& value = request[name];
    if (!value.IsNull() && !value.IsString()) throw Refused(std::string(name) + " must be text");
    return value.StringOr();
}

bool IsEmoticon(std::string_view text) {
    // One or two digits must follow the prefix: "Emoticon_7" and "Emoticon_42" pass, "Emoticon_"
    // and "Emoticon_123" are treated as ordinary text.
    constexpr std::string_view Prefix = "Emoticon_";
    if (!text.starts_with(Prefix) || text.size() > Prefix.size() + 2 || text.size() == Prefix.size()) return false;
    return std::ranges::all_of(text.substr(Prefix.size()), [](unsigned char c) { return std::isdigit(c); });
}

/// Angle brackets become look-alikes, so that no screen can take a player's text for markup. Line breaks and tabs
/// become spaces, and the other control characters (terminal escapes, C1 codes) go.
std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    // C1 codes take two bytes in UTF-8, C2 followed by 80 to 9F, and both are skipped. C2 A0, the
    // no-break space, falls outside that range and stays, as do the bytes of other characters.
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '<') plain += "\u2039";
        else if (c == '>') plain += "\u203a";
        else if (c == '\n' || c == '\r' || c == '\t') plain += ' ';
        else if (c < 0x20 || c == 0x7f) continue;
        else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xa0 &&
                 static_cast<unsigned char>(text[i + 1]) >= 0x80)
            ++i;
        else plain.push_back(text[i]);
    }
    return plain;
}

bool IsBlank(std::string_view text) { return IsBlankText(text); }

/// Energy requests, helps and packages: messages that members act on, kept apart from the talk.
bool IsDeed(int kind) {
    return kind == Realtime::RequestEnergy || kind == Realtime::HelpEnergy || kind == Realtime::BuyPackage ||
           kind == Realtime::BenefitPackage;
}

/// The history's shelves: the talk, what members act on, and the server's notices of who joined, left or was taken
/// in, kicked, banned or refused, which come as fast as players join and leave and so push out only one another.
constexpr int TalkShelf = 0;
// The shelf is stored in the column "deed". This one must stay 1, because History and Prune ask
// for deed = 1 in their SQL and Upgrade writes the result of IsDeed there.
constexpr int DeedShelf = 1;
constexpr int MembershipShelf = 2;

// A deed is known by its kind, since a player's message is stored with the code ChatMessage
// whatever its kind; a membership notice is known by its code.
int ShelfOf(int code, int kind) {
    if (IsDeed(kind)) return DeedShelf;
    const bool membership = code == Realtime::Join || code == Realtime::AddedToGroup || code == Realtime::Leave ||
                            code == Realtime::Kicked || code == Realtime::Ban || code == Realtime::JoinReject;
    return membership ? MembershipShelf : TalkShelf;
}

/// The request or package that a deed of the relayed content is about.
std::string KeyOf(int kind, const Json& content) {
    // Expects content whose MessageContent is JSON text holding the key, as Checked writes it for
    // deeds. Talk, and a payload that cannot be read, give an empty key.
    if (!IsDeed(kind)) return "";
    const auto payload = Json::TryParse(Member(content, "MessageContent").StringOr());
    return payload && payload->IsObject() ? (*payload)["requestMessageKey"].StringOr() : "";
}

/// Where the next page starts: the sequence number of the oldest message of the last one.
std::optional<int64_t> CursorOf(const Json& cursor) {
    // No cursor, or an empty one, means the newest page.
    if (cursor.IsNull() || (cursor.IsString() && cursor.AsString().empty())) return std::nullopt;
    const std::string text = cursor.IsString() ? cursor.AsString() : "";
    // Eighteen digits at most: the largest such number, just under 10^18, fits in 64 signed bits,
    // so stoll cannot overflow.
    if (text.empty() || text.size() > 18 || !std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); }))
        throw Refused("Unreadable cursor");
    return std::stoll(text);
}

// Gives a stored row the same shape that Store gives a new message, so a game reads history and
// live lines alike. A sender without a user row gets an empty name.
Json MessageOf(const Json& row, std::string_view groupId) {
    return Json::Object({{"message_id", row["id"]},
                         {"channel_id", groupId},
                         {"group_id", groupId},
                         {"code", row["code"]},
                         {"sender_id", row["sender_id"]},
                         {"username", row["username"].StringOr()},
                         {"content", row["content"]},
                         {"create_time", row["create_time"]},
                         {"second_user_id", row["second_id"]}});
}

}  // namespace

// Looks at the first byte to be dropped and steps back while it continues a character. "aé" is
// three bytes; cut to 2, the byte at index 2 is a continuation, so the end moves to 1 and "a" is
// left. The result may thus be shorter than the limit.
std::string CutUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

Realtime::Realtime(Database& database, Accounts& accounts, const Social& social, Purchases& purchases,
                   ChatLimit chatLimit)
    : _database(database),
      _accounts(accounts),
      _social(social),
      _purchases(purchases),
      _chatBudget({double(chatLimit.burst), chatLimit.linesPerSecond}) {
    // Must come before the tables are defined: it drops the index chat_sends_by_age when it
    // rebuilds an old table, and the definition below creates it again.
    NameSendsByChannel();
    // History pages and pruning go by seq, not by time, so messages of the same instant still have
    // an order.
    _database.Define(R"(
        CREATE TABLE IF NOT EXISTS channel_messages (
            seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, group_id TEXT NOT NULL,
            code INTEGER NOT NULL, sender_id TEXT NOT NULL, second_id TEXT NOT NULL, content TEXT NOT NULL,
            create_time TEXT NOT NULL, kind INTEGER NOT NULL DEFAULT 0, key TEXT NOT NULL DEFAULT '',
            deed INTEGER NOT NULL DEFAULT 0);
        CREATE INDEX IF NOT EXISTS channel_messages_of_group ON channel_messages (group_id, seq);
        CREATE TABLE IF NOT EXISTS energy_requests (
            key TEXT PRIMARY KEY, group_id TEXT NOT NULL, user_id TEXT NOT NULL, created INTEGER NOT NULL,
            helps INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE IF NOT EXISTS energy_helps (
            key TEXT NOT NULL, helper_id TEXT NOT NULL, PRIMARY KEY (key, helper_id));
        CREATE TABLE IF NOT EXISTS guild_packages (
            key TEXT PRIMARY KEY, group_id TEXT NOT NULL, buyer_id TEXT NOT NULL, package TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS package_claims (
            key TEXT NOT NULL, user_id TEXT NOT NULL, PRIMARY KEY (key, user_id));
        CREATE TABLE IF NOT EXISTS energy_request_times (user_id TEXT PRIMARY KEY, created INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS chat_sends (
            user_id TEXT NOT NULL, group_id TEXT NOT NULL, client_id TEXT NOT NULL, message_id TEXT NOT NULL,
            created INTEGER NOT NULL, PRIMARY KEY (user_id, group_id, client_id));
        CREATE INDEX IF NOT EXISTS chat_sends_by_age ON chat_sends (created))");
    // Adds the columns kind, key and deed to an older table, so it must come before the index on
    // deed below, which an older table could not take.
    Upgrade();
    _database.Define(R"(
        CREATE INDEX IF NOT EXISTS channel_messages_by_shelf ON channel_messages (group_id, deed, seq);
        CREATE INDEX IF NOT EXISTS channel_messages_by_age ON channel_messages (group_id, create_time);
        CREATE INDEX IF NOT EXISTS energy_requests_of_group ON energy_requests (group_id, created))");
    // Each ask for energy looks for the asker's open request and lets the day's old asks go: without these, each read
    // every open request and every asker of the day, and a player refused as often as her calls allow held the
    // server for everyone.
    _database.Define(R"(
        CREATE INDEX IF NOT EXISTS energy_requests_of_player ON energy_requests (user_id, created);
        CREATE INDEX IF NOT EXISTS energy_request_times_by_age ON energy_request_times (created))");
    // A guild deleted takes its packs still to be shared with it, which every other guild's packs stood beside.
    _database.Define("CREATE INDEX IF NOT EXISTS guild_packages_of_group ON guild_packages (group_id)");
    // Runs last, when the tables and columns that it reads are sure to be there.
    ForgetOrphans();
}

void Realtime::ForgetOrphans() {
    // Requests and packages live only as long as the message that announced them. They go first,
    // because the helps and claims below are judged by whether their request or package is still
    // there.
    _database.Transact([&] {
        _database.Run(
            "DELETE FROM energy_requests WHERE (group_id, key) NOT IN "
            "(SELECT group_id, key FROM channel_messages WHERE kind = ?)",
            {RequestEnergy});
        _database.Run(
            "DELETE FROM guild_packages WHERE (group_id, key) NOT IN "
            "(SELECT group_id, key FROM channel_messages WHERE kind = ?)",
            {BuyPackage});
        _database.Run("DELETE FROM energy_helps WHERE key NOT IN (SELECT key FROM energy_requests)");
        _database.Run("DELETE FROM package_claims WHERE key NOT IN (SELECT key FROM guild_packages)");
        // Asks that have run out no longer hold back a new request.
        _database.Run("DELETE FROM energy_request_times WHERE created <= ?", {UnixNow() - EnergyRequestSeconds});
    });
}

void Realtime::NameSendsByChannel() {
    // No columns means that the table does not exist yet, and a group_id column that it already
    // has the new form; both leave nothing to do.
    const auto columns = _database.Rows("PRAGMA table_info(chat_sends)");
    if (columns.empty() ||
        std::ranges::any_of(columns, [](const Json& column) { return column["name"].StringOr() == "group_id"; }))
        return;
    // A name was the player's alone: each is now the player's in one channel, the channel of the line it names.
    _database.Transact([&] {
        // The channel of an old name is found through the message it points to. A name whose
        // message is gone is left out by the join, as there would be no line to answer a repeat
        // with.
        _database.Define(R"(
            ALTER TABLE chat_sends RENAME TO chat_sends_of_players;
            DROP INDEX IF EXISTS chat_sends_by_age;
            CREATE TABLE chat_sends (
                user_id TEXT NOT NULL, group_id TEXT NOT NULL, client_id TEXT NOT NULL, message_id TEXT NOT NULL,
                created INTEGER NOT NULL, PRIMARY KEY (user_id, group_id, client_id));
            INSERT OR IGNORE INTO chat_sends SELECT s.user_id, m.group_id, s.client_id, s.message_id, s.created
                FROM chat_sends_of_players s JOIN channel_messages m ON m.id = s.message_id;
            DROP TABLE chat_sends_of_players)");
    });
}

void Realtime::Upgrade() {
    const auto columns = _database.Rows("PRAGMA table_info(channel_messages)");
    // The column deed is the sign that the upgrade has been made. The changes and the rows filled
    // in are one transaction, so the column does not appear without them.
    if (std::ranges::any_of(columns, [](const Json& column) { return column["name"].StringOr() == "deed"; })) return;
    _database.Transact([&] {
        _database.Define(R"(
            ALTER TABLE channel_messages ADD COLUMN kind INTEGER NOT NULL DEFAULT 0;
            ALTER TABLE channel_messages ADD COLUMN key TEXT NOT NULL DEFAULT '';
            ALTER TABLE channel_messages ADD COLUMN deed INTEGER NOT NULL DEFAULT 0;
            UPDATE channel_messages SET kind = code WHERE code != 0)");
        // Rows with another code took it as their kind above, as Post does. For code 0 the kind
        // has to be read from the content.
        for (const Json& row : _database.Rows("SELECT seq, content FROM channel_messages WHERE code = 0")) {
            const auto content = Json::TryParse(row["content"].StringOr());
            if (!content || !content->IsObject()) continue;
            // KindOf throws for a name it does not know. Caught for each row, so that one old line
            // does not undo the whole upgrade.
            try {
                const int kind = KindOf(Member(*content, "MessageType"));
                _database.Run("UPDATE channel_messages SET kind = ?, key = ?, deed = ? WHERE seq = ?",
                              {kind, KeyOf(kind, *content), IsDeed(kind), row["seq"]});
            } catch (const ApiError&) {
                // A line of a kind that no longer exists stays a chat line.
            }
        }
    });
}

// Takes a new session in and ends the player's oldest ones beyond MaxConnections. The caller holds
// the only lasting reference to the result.
std::shared_ptr<RealtimeSession> Realtime::Open(RealtimeSession opened) {
    auto session = std::make_shared<RealtimeSession>(std::move(opened));
    // Clears expired entries first, so that lock below gives a session for each entry and needs no
    // check.
    std::erase_if(_sessions, [](const auto& weak) { return weak.expired(); });
    // The oldest go first; they leave the list before they are ended, since ending one may call Close.
    std::vector<std::shared_ptr<RealtimeSession>> surplus;
    // The new session counts as the first. With a limit of 2, going from newest to oldest, the
    // next one makes 2 and stays, and the one before it makes 3 and is surplus.
    int open = 1;
    for (auto it = _sessions.rbegin(); it != _sessions.rend(); ++it) {
        const auto other = it->lock();
        if (other->userId == session->userId && ++open > MaxConnections) surplus.push_back(other);
    }
    std::erase_if(_sessions,
                  [&](const auto& weak) { return std::ranges::find(surplus, weak.lock()) != surplus.end(); });
    _sessions.push_back(session);
    for (const auto& old : surplus) {
        ExitAll(old);
        // The callback is taken out before it is called, so it runs once at most, even when it
        // leads back here.
        if (const auto close = std::exchange(old->close, nullptr)) close();
    }
    return session;
}

// Only forgets the session and its channels; it does not call the session's close callback, so
// that callback may itself call Close.
void Realtime::Close(const std::shared_ptr<RealtimeSession>& session) {
    std::erase_if(_sessions, [&](const auto& weak) { return weak.expired() || weak.lock() == session; });
    ExitAll(session);
}

// Membership of a channel is written on both sides, in the session's list and in _members, and
// Exit undoes both. Joining twice changes nothing, so a member does not get each line twice.
void Realtime::Enter(const std::shared_ptr<RealtimeSession>& session, const std::string& groupId) {
    if (std::ranges::find(session->channels, groupId) != session->channels.end()) return;
    session->channels.push_back(groupId);
    _members[groupId].push_back(session);
}

void Realtime::Exit(const std::shared_ptr<RealtimeSession>& session, std::string_view groupId) {
    std::erase_if(session->channels, [&](const std::string& channel) { return channel == groupId; });
    if (const auto it = _members.find(groupId); it != _members.end()) {
        // Clears out expired sessions along with the one that leaves.
        std::erase_if(it->second, [&](const auto& weak) {
            const auto member = weak.lock();
            return !member || member == session;
        });
        // A guild with nobody connected keeps no entry.
        if (it->second.empty()) _members.erase(it);
    }
}

void Realtime::ExitAll(const std::shared_ptr<RealtimeSession>& session) {
    // A copy, because Exit removes entries from the session's own list while this loop runs.
    const auto channels = session->channels;
    for (const std::string& channel : channels) Exit(session, channel);
}

// Only notes the sessions; Flush marks them as ended before it delivers the waiting frames, and
// closes them afterwards.
void Realtime::EndDevice(std::string_view userId, std::string_view device) {
    for (const auto& weak : _sessions) {
        const auto session = weak.lock();
        if (session && session->userId == userId && session->device == device) _ending.push_back(session);
    }
}

// The sessions stay open until Flush, so frames already queued for them are delivered first.
void Realtime::CloseSessionsOf(std::string_view userId) {
    for (const auto& weak : _sessions) {
        const auto session = weak.lock();
        if (session && session->userId == userId) {
            _closing.push_back(session);
        }
    }
}

void Realtime::EndBanned(std::string_view userId) {
    for (const auto& weak : _sessions) {
        if (const auto session = weak.lock(); session && session->userId == userId) {
            // Set at once, unlike the closing, which waits for Flush.
            session->banned = true;
            _closing.push_back(session);
        }
    }
}

std::vector<std::string> Realtime::ConnectedPlayers() const {
    std::vector<std::string> players;
    for (const auto& weak : _sessions) {
        if (const auto session = weak.lock()) players.push_back(session->userId);
    }
    // Sorted first, because unique drops only neighbours that are equal; a player with two
    // connections is then listed once.
    std::ranges::sort(players);
    players.erase(std::ranges::unique(players).begin(), players.end());
    return players;
}

// Asks the database each time. _members cannot answer this, as it lists connections that joined a
// channel, not who belongs to the guild.
bool Realtime::IsMember(std::string_view userId, std::string_view groupId) const {
    return !_database
                .Row("SELECT state FROM group_users WHERE group_id = ? AND user_id = ? AND state < 3",
                     {groupId, userId})
                .IsNull();
}

// A cheap early refusal of chat beyond the player's budget, made without touching the database. It
// only looks at the budget; Send takes from it. Frames that it cannot read pass through, for
// Receive and Send to refuse with their own reasons.
void Realtime::Throttle(const RealtimeSession& session, const Json& frame) {
    const Json* send = frame.Find("channel_message_send");
    if (!send || !(*send)["content"].IsString()) return;
    const auto content = Json::TryParse((*send)["content"].AsString());
    if (!content || !content->IsObject()) return;
    const Json& type = Member(*content, "MessageType");
    // Compared directly rather than through KindOf, which would throw for an unknown type.
    const bool chat = type.IsNumber() ? type.AsDouble() == ChatMessage : type == Json("CHAT_MESSAGE");
    if (chat && !_chatBudget.Has(session.userId, 1)) throw TooManyLines();
}

// Answers one frame by the first request member found in it. A refusal leaves as an exception
// before any reply is queued, so the caller has to report it.
void Realtime::Receive(const std::shared_ptr<RealtimeSession>& session, const Json& frame) {
    const Json cid = frame["cid"];
    Json reply;
    if (frame.Find("channel_join")) {
        reply = Json::Object({{"channel", JoinChannel(session, frame["channel_join"])}});
    } else if (frame.Find("channel_leave")) {
        // Needs no membership check: leaving a channel that the session is not in does nothing,
        // and a player who has left the guild may still leave its channel.
        Exit(session, TextField(frame["channel_leave"], "group_id"));
        reply = Json::Object();
    } else if (frame.Find("channel_history")) {
        reply = History(*session, frame["channel_history"]);
    } else if (frame.Find("channel_message_send")) {
        reply = Json::Object({{"channel_message_ack", Send(*session, frame["channel_message_send"])}});
    } else {
        throw Refused("Unknown request");
    }
    // Returned as it came, so the game can match the reply to its request.
    if (!cid.IsNull()) reply.Set("cid", cid);
    // Queued after whatever the request itself queued: a sender who has joined the channel gets
    // the broadcast of the message before its acknowledgement.
    _outbox.emplace_back(session, reply.Dump());
}

Json Realtime::JoinChannel(const std::shared_ptr<RealtimeSession>& session, const Json& request) {
    const std::string groupId = TextField(request, "group_id");
    // Checked before entering, because Broadcast sends to those in the channel without asking
    // again.
    if (!IsMember(session->userId, groupId)) throw ApiError(Code::PermissionDenied, "Not a member of the guild");
    Enter(session, groupId);
    // The game reads the server's clock from it, to judge the ages of the lines and the requests as the server does.
    return Json::Object({{"id", groupId}, {"group_id", groupId}, {"server_time", DateTime::UtcNow().ToIso8601()}});
}

Json Realtime::History(const RealtimeSession& session, const Json& request) const {
    const std::string groupId = request["group_id"].StringOr();
    if (!IsMember(session.userId, groupId)) throw ApiError(Code::PermissionDenied, "Not a member of the guild");
    // A missing limit gives a full page, and 0 or less gives one message.
    const int limit = std::clamp(request["limit"].IntOr(HistoryPage), 1, HistoryPage);
    // Without a cursor, the query below takes INT64_MAX as its bound and so starts at the newest
    // message.
    const std::optional<int64_t> before = CursorOf(request["cursor"]);
    // One more than the page, to tell whether an older page follows.
    auto rows = _database.Rows(
        "SELECT m.seq, m.id, m.code, m.sender_id, m.second_id, m.content, m.create_time, u.username FROM "
        "channel_messages m LEFT JOIN users u ON u.id = m.sender_id "
        "WHERE m.group_id = ? AND m.seq < ? ORDER BY m.seq DESC LIMIT ?",
        {groupId, before.value_or(INT64_MAX), limit + 1});
    // With a limit of 20 the query asks for 21 rows: 21 found means that an older page exists, and
    // the extra row is dropped; 20 or fewer means the end.
    const bool more = std::cmp_greater(rows.size(), limit);
    if (more) rows.pop_back();
    Json messages = Json::Array();
    for (const Json& row : rows) messages.Push(MessageOf(row, groupId));
    Json page = Json::Object({{"channel_messages", messages}});
    if (!more) return page;
    // Rows run from newest to oldest, so the last one kept is the oldest. The next page asks for
    // seq below it, which neither repeats nor skips a message.
    const int64_t oldest = rows.back()["seq"].AsLong();
    page.Set("cursor", std::to_string(oldest));
    // Open deeds go only with the newest page; the pages after it are plain history.
    if (before) return page;

    Json open = Json::Array();
    // Finds what the player can still act on beyond this page: energy requests and their helps
    // while the request is open, and packages of others that this player has not claimed. The
    // bound on seq keeps out what the page already shows. When no older page exists, the function
    // has returned before this point, since the page then holds everything.
    for (const Json& row : _database.Rows(
             "SELECT m.seq, m.id, m.code, m.sender_id, m.second_id, m.content, m.create_time, u.username FROM "
             "channel_messages m LEFT JOIN users u ON u.id = m.sender_id "
             "WHERE m.group_id = ? AND m.deed = 1 AND m.seq < ? AND ("
             "(m.kind IN (?, ?) AND m.key IN (SELECT key FROM energy_requests WHERE group_id = ? AND created > ?))"
             " OR (m.kind = ? AND m.sender_id != ? AND NOT EXISTS "
             "(SELECT 1 FROM package_claims c WHERE c.key = m.key AND c.user_id = ?))) ORDER BY m.seq DESC LIMIT ?",
             {groupId, oldest, RequestEnergy, HelpEnergy, groupId, UnixNow() - EnergyRequestSeconds, BuyPackage,
              session.userId, session.userId, MostOpenServed})) {
        open.Push(MessageOf(row, groupId));
    }
    page.Set("open_messages", open);
    return page;
}

// Refuses, recognises a repeat, checks the budget, writes, and only then charges the budget and
// remembers the name. The order matters: a repeat costs nothing, and a refused message leaves no
// name behind.
Json Realtime::Send(const RealtimeSession& session, const Json& request) {
    const std::string named = TextField(request, "group_id");
    // The channel's id is the guild's id, so either field will do; group_id wins when both are
    // given.
    const std::string groupId = named.empty() ? TextField(request, "channel_id") : named;
    if (!IsMember(session.userId, groupId)) throw ApiError(Code::PermissionDenied, "Not a member of the guild");
    const std::string text = TextField(request, "content");
    if (text.size() > MaxContentBytes) throw Refused("The message is too long");
    const auto content = Json::TryParse(text);
    if (!content || !content->IsObject()) throw Refused("The content must be an object");
    // A game names each message it sends, so that one it sends again, having heard nothing of the first time, is
    // written once: the second time is answered with what the first wrote.
    const std::string clientId = TextField(request, "client_id");
    if (clientId.size() > MaxKeyLength) throw Refused("Invalid client_id");
    if (!clientId.empty()) {
        // The name counts only within this player and this channel. The join also needs the
        // message itself, so a name whose line has been pruned finds nothing and the message is
        // written anew.
        const Json sent = _database.Row(
            "SELECT m.seq, m.id, m.code, m.sender_id, m.second_id, m.content, m.create_time, u.username FROM "
            "chat_sends s JOIN channel_messages m ON m.id = s.message_id LEFT JOIN users u ON u.id = m.sender_id "
            "WHERE s.user_id = ? AND s.group_id = ? AND s.client_id = ?",
            {session.userId, groupId, clientId});
        // A repeat is answered from the stored row: it is not broadcast again and takes nothing
        // from the budget.
        if (!sent.IsNull()) return MessageOf(sent, groupId);
    }
    // Only a line that is kept counts against the player's bucket.
    const bool chat = KindOf(Member(*content, "MessageType")) == ChatMessage;
    if (chat && !_chatBudget.Has(session.userId, 1)) throw TooManyLines();
    Json ack = Write(session.userId, groupId, *content);
    // Taken only after Write has returned, so a line refused there, a blank one for instance, is
    // free.
    if (chat) _chatBudget.Take(session.userId, 1);
    if (!clientId.empty()) {
        // A game sends a message again within minutes of the first time; a day covers a device put away meanwhile.
        _database.Run("DELETE FROM chat_sends WHERE created < ?", {UnixNow() - ClientIdSeconds});
        // REPLACE, because a row of the same name may remain from a message that has since been
        // pruned.
        _database.Run("INSERT OR REPLACE INTO chat_sends VALUES (?, ?, ?, ?, ?)",
                      {session.userId, groupId, clientId, ack["message_id"], UnixNow()});
    }
    return ack;
}

Json Realtime::Write(std::string_view userId, std::string_view groupId, const Json& content) {
    // Only the rebuilt content goes further; what else the player put into the message is left
    // behind.
    const Json relayed = Checked(userId, groupId, content);
    const int kind = KindOf(relayed["MessageType"]);
    // The code is ChatMessage for whatever a player sends. The kind column tells talk from
    // requests, helps and packages.
    return Store(groupId, ChatMessage, kind, KeyOf(kind, relayed), userId, "", relayed.Dump());
}

// Rebuilds a player's message from checked fields, and for deeds also does the deed: requests,
// helps, purchases and claims are written to the database here, before Store writes the message.
// Within each case the refusals come before the writes, so a refused deed changes nothing. The
// content is taken by value and body points into it, so it must not be changed while body is in
// use.
Json Realtime::Checked(std::string_view userId, std::string_view groupId, Json content) {
    const int kind = KindOf(Member(content, "MessageType"));
    const Json& body = Member(content, "MessageContent");
    // Brought into 0 to 999 rather than refused; a missing picture is 0.
    const int picture = std::clamp(Member(content, "ProfileImage").IntOr(), 0, MaxProfileImage);
    const std::string me(userId);
    Json relayed;
    switch (kind) {
        case ChatMessage: {
            std::string text = body.StringOr();
            // An emoticon's name passes as it is. Other text loses its markup, is masked, loses
            // its direction controls and is cut last, so that the replacements made before cannot
            // push it over MaxChatBytes.
            if (!IsEmoticon(text)) {
                // Masked while the direction controls still show how the line reads, and relayed without them.
                text = CutUtf8(WithoutDirectionControls(_social.Filter().Mask(WithoutMarkup(text))), MaxChatBytes);
                // Checked at the end, since a line of nothing but removed characters is blank only
                // by now.
                if (IsBlank(text)) throw Refused("The message is blank");
            }
            relayed = text;
            break;
        }
        case RequestEnergy: {
            const Json payload = Payload(body);
            const std::string key = Key(payload, "requestMessageKey");
            // The payload names its sender itself, and it must be the player of this connection.
            if (payload["sender_uid"].StringOr() != me) throw ApiError(Code::PermissionDenied, "Not the sender");
            // Only what was created later than this is open. A request exactly
            // EnergyRequestSeconds old has run out, and HelpEnergy draws the line at the same
            // second.
            const int64_t since = UnixNow() - EnergyRequestSeconds;
            // The player's last request counts for its day even when a busy guild's history has let it go.
            if (!_database.Row("SELECT key FROM energy_requests WHERE user_id = ? AND created > ?", {me, since})
                     .IsNull() ||
                !_database
                     .Row("SELECT user_id FROM energy_request_times WHERE user_id = ? AND created > ?", {me, since})
                     .IsNull()) {
                throw Refused("An energy request is still open");
            }
            // Goes when its message is pruned or when a new start finds the message gone.
            _database.Run("INSERT INTO energy_requests (key, group_id, user_id, created) VALUES (?, ?, ?, ?)",
                          {key, groupId, me, UnixNow()});
            _database.Run("DELETE FROM energy_request_times WHERE created <= ?", {since});
            // One row for each player, which pruning leaves alone; it keeps the wait in force
            // after the request's own row has gone.
            _database.Run("INSERT OR REPLACE INTO energy_request_times VALUES (?, ?)", {me, UnixNow()});
            // Resets the count that helps raise. Both spellings are written together here and in
            // HelpEnergy, so that they agree.
            _accounts.UpdateMetadata(me, Json::Object({{"Request_Message_Key", key},
                                                       {"request_message_key", key},
                                                       {"Helped_Count", 0},
                                                       {"helped_count", 0}}));
            relayed = Json::Object({{"sender_uid", me}, {"target_uid", ""}, {"requestMessageKey", key}}).Dump();
            break;
        }
        case HelpEnergy: {
            const Json payload = Payload(body);
            const std::string key = Key(payload, "requestMessageKey");
            if (payload["sender_uid"].StringOr() != me) throw ApiError(Code::PermissionDenied, "Not the sender");
            // Looked up with the guild, so a key from another guild finds nothing.
            const Json request = _database.Row(
                "SELECT user_id, helps, created FROM energy_requests WHERE key = ? AND group_id = ?", {key, groupId});
            if (request.IsNull() || request["created"].AsLong() <= UnixNow() - EnergyRequestSeconds) {
                throw Refused("No such energy request");
            }
            const std::string requester = request["user_id"].AsString();
            if (requester == me) throw Refused("A player cannot help their own request");
            // One who has left, or whom the operator has banned, can receive no help: none is taken for them.
            if (!IsMember(requester, groupId) || _social.IsBanned(requester))
                throw Refused("The request's player is not a member of the guild");
            // The helper must name the player whose request it is; the name is compared with the
            // stored one, not taken on trust.
            if (payload["target_uid"].StringOr() != requester) throw Refused("The request is someone else's");
            if (request["helps"].AsInt() >= MaxHelps) throw Refused("The request has all its helps");
            // Each helper counts once for a request, which the primary key of energy_helps also
            // demands.
            if (!_database.Row("SELECT key FROM energy_helps WHERE key = ? AND helper_id = ?", {key, me}).IsNull()) {
                throw Refused("Already helped");
            }
            // With 2 helps stored, this one makes 3, and the 3 goes to the request's row, to the
            // requester's metadata and to the relayed receiveCount, so the three agree.
            const int helps = request["helps"].AsInt() + 1;
            _database.Run("INSERT INTO energy_helps VALUES (?, ?)", {key, me});
            _database.Run("UPDATE energy_requests SET helps = ? WHERE key = ?", {helps, key});
            _accounts.UpdateMetadata(requester, Json::Object({{"Helped_Count", helps}, {"helped_count", helps}}));
            // The helper's own tally runs across requests and is not reset here.
            const int assists = _accounts.Metadata(me)["Assist_Count"].IntOr() + 1;
            _accounts.UpdateMetadata(me, Json::Object({{"Assist_Count", assists}, {"assist_count", assists}}));
            relayed = Json::Object({{"sender_uid", me},
                                    {"target_uid", requester},
                                    {"requestMessageKey", key},
                                    {"receiveCount", helps}})
                          .Dump();
            break;
        }
        case BuyPackage: {
            const Json payload = Payload(body);
            const std::string key = Key(payload, "requestMessageKey");
            const std::string package = Key(payload, "packageKey");
            // Paid for, as the store's receipt shows, before any member hears of it.
            _purchases.TakeGuildPack(me, package, payload["receipt"].StringOr());
            // BenefitPackage finds the package by this key and guild, and the buyer stored here
            // decides who may not share in it.
            _database.Run("INSERT INTO guild_packages VALUES (?, ?, ?, ?)", {key, groupId, me, package});
            relayed = Json::Object({{"packageKey", package}, {"requestMessageKey", key}}).Dump();
            break;
        }
        case BenefitPackage: {
            const Json payload = Payload(body);
            const std::string key = Key(payload, "requestMessageKey");
            const Json package = _database.Row(
                "SELECT buyer_id, package FROM guild_packages WHERE key = ? AND group_id = ?", {key, groupId});
            if (package.IsNull()) throw Refused("No such package");
            if (package["buyer_id"].AsString() == me) throw Refused("The buyer does not share in their own package");
            // Checks and claims in one step: the pair of key and player is the primary key, so a
            // second claim inserts nothing and the count of changed rows is 0.
            if (_database.Run("INSERT OR IGNORE INTO package_claims VALUES (?, ?)", {key, me}) == 0) {
                throw Refused("Already claimed");
            }
            // Counted after the insert, so this claim is included: the first to claim sees 1.
            const int claims =
                _database.Row("SELECT count(*) AS n FROM package_claims WHERE key = ?", {key})["n"].AsInt();
            // The pack and its buyer are taken from the stored row, not from what the claimant
            // sent.
            relayed = Json::Object({{"key", package["package"]},
                                    {"target_uid", package["buyer_id"]},
                                    {"requestMessageKey", key},
                                    {"receiveCount", claims}})
                          .Dump();
            break;
        }
        case BingoNotice: throw ApiError(Code::PermissionDenied, "Bingo notices come from the server");
        // Also catches numbers that stand in no table, which KindOf lets through.
        default: throw ApiError(Code::PermissionDenied, "Only the server writes this kind of message");
    }
    // The kind is written by name even when the player sent a number, and under fixed spellings of
    // the keys, so that exact lookups such as the one in Write find them.
    return Json::Object({{"MessageType", NameOf(kind)}, {"MessageContent", relayed}, {"ProfileImage", picture}});
}

// The one place where messages are inserted, for players and server alike: it writes the row,
// prunes the history and queues the message for the guild. Callers must have checked the content,
// as nothing is refused here.
Json Realtime::Store(std::string_view groupId, int code, int kind, std::string_view key, std::string_view senderId,
                     std::string_view secondId, const std::string& content) {
    const std::string id = Guid::New();
    const std::string created = DateTime::UtcNow().ToIso8601();
    _database.Run(
        "INSERT INTO channel_messages (id, group_id, code, sender_id, second_id, content, create_time, kind, key, "
        "deed) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, groupId, code, senderId, secondId, content, created, kind, key, ShelfOf(code, kind)});
    // Only the shelf that has just grown can be over its count, so only that one is counted.
    Prune(groupId, ShelfOf(code, kind));
    const Json user = _database.Row("SELECT username FROM users WHERE id = ?", {senderId});
    const Json message = Json::Object({{"message_id", id},
                                       {"channel_id", groupId},
                                       {"group_id", groupId},
                                       {"code", code},
                                       {"sender_id", senderId},
                                       {"username", user["username"].StringOr()},
                                       {"content", content},
                                       {"create_time", created},
                                       {"second_user_id", secondId}});
    // Only queued; the members get it at the next Flush.
    Broadcast(groupId, Json::Object({{"channel_message", message}}));
    return message;
}

void Realtime::Prune(std::string_view groupId, int shelf) {
    // Skips the KeptLines newest of the shelf and finds the next one, the newest that has to go.
    // If 100 were kept and 101 stood there, this would be the oldest, and the rows up to its seq
    // are deleted.
    const Json last = _database.Row(
        "SELECT seq FROM channel_messages WHERE group_id = ? AND deed = ? ORDER BY seq DESC LIMIT 1 OFFSET ?",
        {groupId, shelf, KeptLines});
    if (!last.IsNull()) {
        if (shelf == DeedShelf) {
            // Must come before the delete below, since the keys of the requests and packages to
            // forget are read from the very rows that it removes. Only this shelf holds such rows.
            Forget(groupId, _database.Rows("SELECT kind, key FROM channel_messages WHERE group_id = ? AND deed = 1 AND "
                                           "seq <= ? AND kind IN (?, ?)",
                                           {groupId, last["seq"], RequestEnergy, BuyPackage}));
        }
        _database.Run("DELETE FROM channel_messages WHERE group_id = ? AND deed = ? AND seq <= ?",
                      {groupId, shelf, last["seq"]});
    }
    // Age is judged across all shelves of the guild. Times are compared as text, which works while
    // each is written in the same ISO 8601 form, as Store does.
    const std::string oldest = DateTime::UtcNow().AddDays(-KeptDays).ToIso8601();
    Forget(groupId, _database.Rows("SELECT kind, key FROM channel_messages WHERE group_id = ? AND create_time < ? AND "
                                   "kind IN (?, ?)",
                                   {groupId, oldest, RequestEnergy, BuyPackage}));
    _database.Run("DELETE FROM channel_messages WHERE group_id = ? AND create_time < ?", {groupId, oldest});
}

void Realtime::Forget(std::string_view groupId, const std::vector<Json>& messages) {
    for (const Json& message : messages) {
        const Json& key = message["key"];
        if (message["kind"].AsInt() == RequestEnergy) {
            // Helps go only when a request of this guild was really deleted. The key alone does
            // not name the guild, so without the count a message here could clear the helps of
            // another guild's request.
            if (_database.Run("DELETE FROM energy_requests WHERE key = ? AND group_id = ?", {key, groupId}) > 0)
                _database.Run("DELETE FROM energy_helps WHERE key = ?", {key});
        } else if (_database.Run("DELETE FROM guild_packages WHERE key = ? AND group_id = ?", {key, groupId}) > 0) {
            _database.Run("DELETE FROM package_claims WHERE key = ?", {key});
        }
    }
}

// For the server's own messages: they skip the membership check, the chat budget and Checked.
// Content posted as ChatMessage must carry a MessageType that KindOf knows.
void Realtime::Post(std::string_view groupId, int code, std::string_view senderId, std::string_view secondId,
                    const Json& content) {
    // A notice is its own kind: Join is stored with kind Join and lands on the membership shelf.
    // Under ChatMessage the content decides.
    const int kind = code != ChatMessage ? code : KindOf(Member(content, "MessageType"));
    Store(groupId, code, kind, KeyOf(kind, content), senderId, secondId, content.Dump());
}

// Takes each of the player's connections out of the guild's channel and leaves them open for
// everything else.
void Realtime::Drop(std::string_view userId, std::string_view groupId) {
    for (const auto& weak : _sessions) {
        if (const auto session = weak.lock(); session && session->userId == userId) Exit(session, groupId);
    }
}

void Realtime::Push(std::string_view userId, const Json& notification) {
    // Written out once and queued for each connection of the player; with none open, the
    // notification is dropped.
    const std::string text = Json::Object({{"notification", notification}}).Dump();
    for (const auto& weak : _sessions) {
        if (const auto session = weak.lock(); session && session->userId == userId) _outbox.emplace_back(session, text);
    }
}

// Reaches the connections that have joined the channel, not all members. Others find the message
// in the history.
void Realtime::Broadcast(std::string_view groupId, const Json& frame) {
    const auto it = _members.find(groupId);
    if (it == _members.end()) return;
    const std::string text = frame.Dump();
    // Removes sessions that ended without Close; if none is left, the guild's entry goes below.
    std::erase_if(it->second, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : it->second) _outbox.emplace_back(weak, text);
    if (it->second.empty()) _members.erase(it);
}

// The caller must run this after handling requests, as frames and closings wait here until then.
// The order is fixed: mark the ended sessions, deliver the frames, then close.
void Realtime::Flush() {
    // Taken out whole before anything is delivered, since a callback may queue more frames and so
    // change the list being walked; those wait for the next Flush.
    auto outbox = std::move(_outbox);
    _outbox.clear();
    // Marked before the delivery, so the deliver callback can already see that the session has
    // ended.
    for (const auto& weak : _ending) {
        if (const auto session = weak.lock()) session->ended = true;
    }
    auto closing = std::move(_closing);
    _closing.clear();
    // Ended sessions are closed along with the others, after their last frames.
    closing.insert(closing.end(), _ending.begin(), _ending.end());
    _ending.clear();
    for (const auto& [weak, frame] : outbox) {
        if (const auto session = weak.lock(); session && session->deliver) session->deliver(frame);
    }
    for (const auto& weak : closing) {
        const auto session = weak.lock();
        if (!session) continue;
        // Forgotten first, then the connection is told. A session that stands in the list twice is
        // closed once, because its callback has been taken out by the second time.
        Close(session);
        if (const auto close = std::exchange(session->close, nullptr)) close();
    }
}

}  // namespace orvale::backend
