#pragma once

#include <map>
#include <unordered_map>
#include <variant>

#include "backend/Bingo.h"
#include "backend/ContentServer.h"
#include "backend/Links.h"
#include "backend/Mail.h"
#include "backend/Purchases.h"
#include "backend/ResidentGuilds.h"
#include "backend/Residents.h"

namespace orvale::backend {

/// The header of each request that the listener hands to the backend that names the address it came from, on a
/// port: each address makes only a few new accounts a minute. In-process there is none, and no pace. The listener
/// sets it itself and passes on no header of that name from a caller.
inline constexpr const char* PeerHeader = "Peer";

/// The game server, the HTTP API and the content server as one function from request to response. The game calls it
/// in-process; Listener puts it on a port. Each service is a member that enters its handlers in the routes.
class Backend {
public:
    /// The largest body of any call (a save's); most calls may send far less (`BodyLimitOf`).
    static constexpr size_t MaxRequestSize = SaveBodyLimit;

    explicit Backend(Config config);

    /// One transaction. Never throws: whatever goes wrong becomes an error reply.
    HttpResponse Handle(const HttpRequest& request);
    /// A call that only reads, made ready on this thread for a reader's connection to answer (see Readers): its
    /// caller checked and charged, and what the caller's coming did to the file (the townsfolk's answers, the time
    /// the player was seen) committed.
    struct Reading {
        const Routes::Handler* handler = nullptr;
        Call call;
    };
    /// Whether a reader answers the call of that path: it reads and writes nothing once its caller is checked, and
    /// reads enough to be worth handing over.
    static bool ForReaders(std::string_view path);
    /// What Handle does before the call's own work: the answer already (a refusal), or the reading that is left.
    std::variant<HttpResponse, Reading> BeginRead(const HttpRequest& request);
    /// On a reader's thread, through its connection `reader` to this backend's file: the reading's answer, in one
    /// transaction. Throws as the call throws; touches nothing of this thread's but the reading.
    HttpResponse Read(const Reading& reading, Database& reader);
    /// Back on this thread, with what Read gave or threw: the answer as Handle would have given it. A call that
    /// wanted to write after all is answered here, on the writer's connection.
    HttpResponse EndRead(const Reading& reading, HttpResponse answer, const std::exception_ptr& thrown);
    /// Looks at a request by its head alone, before its body of `bodySize` bytes is read: a body too large for its
    /// call is refused, and a player's body takes its cost by size from their budget. Gives the refusal, if any, and
    /// the player whose good session the head carries (empty for none).
    std::pair<std::optional<HttpResponse>, std::string> Admit(const HttpRequest& head, size_t bodySize);
    /// How long the call must wait before its caller's budget holds it: their player's, for the player whose session
    /// its head showed (empty for none), or else their address's (milliseconds; 0 when it holds it now). A caller
    /// who asks faster than their budget waits for it, as their calls come, rather than being refused each time.
    int WaitOf(const std::string& userId, const HttpRequest& request);
    /// Takes from the address's budget of calls without a session what an encrypted connection's handshake costs,
    /// before the handshake is made; false when the budget holds too little, and the connection is then closed
    /// unanswered. The handshake takes the server's time as a few calls do, for whoever opens a connection.
    bool TakeHandshake(const std::string& peer);
    /// Runs `work`, whose calls of Handle commit what they write together once it has run, with one write to the
    /// disk (Database::Group): their answers are to go only after it returns. Gives the refusal that each of them is
    /// to have in place of its answer when that commit fails, and nothing was kept.
    std::optional<HttpResponse> Group(const std::function<void()>& work);
    /// From now on a commit returns before the disk has it, and a thread of its own syncs the file's log for every
    /// commit made since its last sync (Database::SyncApart): an answer goes through AfterDisk, once what its caller
    /// has had written is on the disk. `told` hears of each sync on this thread, with the time it took.
    void SyncApart(Database::Told told = {});
    /// Whether everything that the caller has had written is on the disk: the player's writes, or for a call without
    /// a session (`userId` empty) its address's (`peer`, as PeerHeader names it).
    bool OnDisk(const std::string& userId, const std::string& peer) const;
    /// Does `then` once everything that the caller has had written is on the disk, at once when it is: `kept` is false
    /// when that sync failed, and the writes may or may not outlast a power cut. What waits is done in the order it
    /// came, for each caller.
    void AfterDisk(const std::string& userId, const std::string& peer, std::function<void(bool kept)> then);
    /// Tells the syncs that have ended meanwhile, between the turns of a busy thread.
    void TellSynced() { _database.TellSynced(); }
    /// Whether the calls that write wait while the log starts again (Database::WritesHeld): one that would write is
    /// refused before it does, and TakeHeldWrite says so, to be asked again once `resumed` is told.
    bool WritesHeld() const { return _database.WritesHeld(); }
    bool TakeHeldWrite() { return _database.TakeHeldWrite(); }
    bool HeldWrite() const { return _database.HeldWrite(); }
    void OnWritesResumed(std::function<void()> resumed) { _database.OnWritesResumed(std::move(resumed)); }
    /// Whether the last call answered (Handle, BeginRead, EndRead, Receive) wrote to the file, and how many commits
    /// have written to it so far: a call in a Group is in the next.
    bool Wrote() const { return _wrote; }
    uint64_t Commits() const { return _database.Commits(); }

    /// How long the answer that Handle just gave is to be held back before it is sent (0 for at once). A sign-up that
    /// the pace refuses, and a sign-in or renewal that finds the player's budget empty, wait a second, and their
    /// connection with them, so that a flood of them takes little of the time that everyone else's calls need.
    int HoldAnswerMs() { return _accounts.TakePaced() || std::exchange(_holdAnswer, false) ? PacedAnswerMs : 0; }
    static constexpr int PacedAnswerMs = 1000;
    /// What a sign-in of an account's device or a renewal of its session takes from the player's budget, in calls:
    /// each writes to the disk and waits for it, as a dozen calls' work. A game asks for one at its start and once a
    /// day.
    static constexpr double SessionCost = 10;
    /// What an encrypted connection's handshake takes from its address's budget: its signature costs the server some
    /// 2 ms of its main thread, as much as a score of calls without a session, and a game keeps its connections, so
    /// that it opens a few a minute.
    static constexpr double HandshakeCost = 2;

    /// The server's SQLite file.
    std::string FilePath() const { return _config.dataFolder + "/orvale.db"; }

    Accounts& GetAccounts() { return _accounts; }
    Mail& GetMail() { return _mail; }
    Bingo& GetBingo() { return _bingo; }

    /// A live connection of the player whose session token it is; `deliver` gets every frame for them, and `close`,
    /// where given, ends the connection when the server must (its session runs out, the player opens too many).
    /// Throws ApiError for a bad token.
    std::shared_ptr<RealtimeSession> OpenRealtime(const std::string& token,
                                                  std::function<void(const std::string&)> deliver,
                                                  std::function<void()> close = {});
    void CloseRealtime(const std::shared_ptr<RealtimeSession>& session) { _realtime.Close(session); }
    /// One frame from the connection, in one transaction. A refusal goes back to the connection as an "error".
    void Receive(const std::shared_ptr<RealtimeSession>& session, std::string_view frame);
    /// Ends the connections of the players whom an operator has banned while they were connected: `tools/serve
    /// --ban` is another process, which writes the ban to the same file. Costs next to nothing while no other
    /// process writes to it. Listener calls it every BanCheckMs, and every frame is preceded by it.
    void CloseBanned();
    static constexpr int BanCheckMs = 1000;
    /// What is left of the player's budget of calls and frames, as a share of its burst (1 without a limit).
    double BudgetLeft(const std::string& userId) { return _budgets.Left(userId); }
    /// How long a connection of the player is not to be read from, when their budget has nothing left for even the
    /// cheapest frame (milliseconds; 0 when it has).
    int RestOf(const std::string& userId);
    /// Takes what a connection of the player did beside its frames (pings, pongs) from their budget, even below empty.
    void Charge(const std::string& userId, double cost) { _budgets.Take(userId, cost); }
    /// The player's chat connection answered the server's ping: their game is open, and their friends see them as
    /// here. In a transaction of its own.
    void Heard(const std::string& userId);
    /// How often the time when a player was last heard from is written down, at most.
    static constexpr int64_t SeenStampSeconds = 60;

private:
    /// A refusal of a command, in its sealed form: it ends the transaction as any refusal does.
    struct SealedError {
        HttpResponse response;
    };

    HttpResponse Route(const HttpRequest& request);
    HttpResponse RunCommand(const Routes::Handler& command, std::string_view body);
    Call Authorize(const HttpRequest& request);
    /// Notes that the caller's latest write is in the transaction under way, once it is committed, when the work
    /// since `before` (Database::Changes) wrote.
    void NoteWrite(const std::string& key, int64_t before);
    /// The caller whose writes an answer waits for: the player, or else the address.
    static std::string DiskKeyOf(const std::string& userId, const std::string& peer);

    /// The residents' and their guilds' turns that are due by the time the player calls.
    void ActFor(const std::string& userId);
    /// Writes down that the player was heard from just now, for their friends, within the transaction under way.
    void Stamp(const std::string& userId);

    /// What the frame costs of the player's budget: a page of the history costs more, the more it holds.
    static double CostOf(const Json& frame);

    Config _config;
    /// Held while the parts are made, which read them each, and let go once they are.
    std::shared_ptr<const Json> _tablesWhileMade = ContentTables(_config.contentFolder);
    Budgets _budgets{_config.calls};
    /// What the bodies of a player's calls may bring, in bytes.
    Budgets _bodyBytes{BodyBytesLimit(_config.calls)};
    /// What each address may ask without a session.
    Budgets _addressCalls{_config.addressCalls};
    Database _database;
    bool _holdAnswer = false;
    /// When each player heard from lately was last written down as seen.
    std::unordered_map<std::string, int64_t> _seenStamped;
    /// The player of the call being answered, who is charged for the bytes of its answer.
    std::string _caller;
    /// Whether the commits' syncs are made apart, and the last commit that wrote for each caller while it may not be
    /// on the disk yet; the answers that wait for a sync, by the commit that they wait for.
    bool _syncsApart = false;
    bool _wrote = false;
    std::unordered_map<std::string, uint64_t> _unsynced;
    size_t _unsyncedPruned = 0;
    std::multimap<uint64_t, std::function<void(bool)>> _held;
    /// What the file's DataVersion was at the last look for bans.
    int64_t _seenVersion = 0;
    Routes _routes;
    Tokens _tokens{_database};
    Accounts _accounts{_config, _database, _tokens, _routes};
    CloudSaves _saves{_config, _database, _accounts, _routes};
    Links _links{_database, _tokens, _accounts, _saves, _routes};
    ContentServer _content{_config, _routes};
    Social _social{_config, _database, _accounts, _routes};
    Residents _residents{_database, _accounts, _social};
    Mail _mail{_database, _routes};
    Purchases _purchases{_config, _database, _routes};
    Realtime _realtime{_database, _accounts, _social, _purchases, {_config.chatBurst, _config.chatLinesPerSecond}};
    Guilds _guilds{_database, _accounts, _social, _realtime, _routes};
    Bingo _bingo{_config, _database, _guilds, _realtime, _routes};
    ResidentGuilds _residentGuilds{_database, _guilds, _realtime, _bingo};
};

}  // namespace orvale::backend
