#include "backend/Backend.h"

#include <QHostAddress>

#include "backend/GameInfo.h"
#include "backend/Promotion.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/core/Log.h"

namespace orvale::backend {
namespace {

std::string DatabasePath(const std::string& folder) {
    Files::CreateFolder(folder);
    return folder + "/orvale.db";
}

const Routes::Handler* FindHandler(const decltype(Routes::functions)& handlers, std::string_view prefix,
                                   std::string_view path) {
    const auto found = path.starts_with(prefix) ? handlers.find(path.substr(prefix.size())) : handlers.end();
    return found != handlers.end() ? &found->second : nullptr;
}

ApiError KeyInUse() { return ApiError(Code::AlreadyExists, "That key is already in use"); }

/// What a request did wrong, in the words of an error reply; an error of the server's own is `Internal`. Where the
/// request's JSON was read already, a JSON error is a field of the wrong type, and `readBody` says so.
ApiError RefusalOf(const std::exception_ptr& thrown, bool readBody = false) {
    try {
        std::rethrow_exception(thrown);
    } catch (const ApiError& error) {
        return error;
    } catch (const Database::KeyInUse&) {
        return KeyInUse();
    } catch (const JsonError& error) {
        return ApiError(Code::InvalidArgument,
                        (readBody ? "A field has the wrong type: " : "") + std::string(error.what()));
    } catch (const FormatError& error) {
        return ApiError(Code::InvalidArgument, error.what());
    } catch (const std::exception& error) {
        Log::Error(std::string("Backend failure: ") + error.what());
        return ApiError(Code::Internal, "Internal error");
    } catch (...) {
        Log::Error("Backend failure of an unknown kind");
        return ApiError(Code::Internal, "Internal error");
    }
}

/// A connection that finds its player's budget empty is not read from until the budget has refilled this far, and
/// for this long at least.
constexpr double RestUntilShare = 0.5;
constexpr int MinimumRestMs = 100;
/// Players noted as seen that are remembered before the oldest are let go.
constexpr size_t MaxSeenStamped = 10000;

int Rest(Budgets& budgets, const std::string& userId) {
    return std::max(budgets.MsUntil(userId, RestUntilShare), MinimumRestMs);
}

/// Sign-ups are paced by address. One IPv6 subscriber holds a whole /64, so its first four groups count as one.
std::string PacedAddress(const std::string& address) {
    QHostAddress host(QString::fromStdString(address));
    if (host.isNull()) return address;
    bool mapped = false;
    if (const quint32 four = host.toIPv4Address(&mapped); mapped) return QHostAddress(four).toString().toStdString();
    if (host.protocol() != QAbstractSocket::IPv6Protocol) return host.toString().toStdString();
    Q_IPV6ADDR bytes = host.toIPv6Address();
    std::fill(std::begin(bytes.c) + 8, std::end(bytes.c), 0);
    return QHostAddress(bytes).toString().toStdString() + "/64";
}

/// What the lossy fault forgets at each start.
constexpr int ForgottenAtStart = 5;

}  // namespace

Backend::Backend(Config config) : _config(std::move(config)), _database(DatabasePath(_config.dataFolder)) {
    AddGameInfoRoutes(_config, _database, _content, _routes);
    AddPromotionRoutes(_config, _routes);
    if (_config.loseAcknowledged) {
        Log::Warning("This server forgets some of what it acknowledged, for a test");
        _database.Run(
            "DELETE FROM channel_messages WHERE seq IN (SELECT seq FROM channel_messages WHERE code = 0 AND kind = 0 "
            "ORDER BY seq DESC LIMIT ?)",
            {ForgottenAtStart});
        _database.Run(
            "DELETE FROM notifications WHERE seq IN (SELECT seq FROM notifications WHERE code = 10 ORDER BY seq DESC "
            "LIMIT ?)",
            {ForgottenAtStart});
    }
    _accounts.onDeviceLeft = [this](const std::string& userId, const std::string& device) {
        _realtime.EndDevice(userId, device);
    };
    _accounts.onSessionsEnded = [this](const std::string& userId) { _realtime.CloseSessionsOf(userId); };
    _accounts.onSessionAsked = [this](const std::string& userId) {
        try {
            _budgets.Spend(userId, SessionCost);
        } catch (const ApiError&) {
            _holdAnswer = true;
            throw;
        }
    };
    _seenVersion = _database.DataVersion();
    _tablesWhileMade.reset();
}

void Backend::CloseBanned() {
    const int64_t version = _database.DataVersion();
    if (version == _seenVersion) return;
    _seenVersion = version;
    Json connected = Json::Array();
    for (const std::string& userId : _realtime.ConnectedPlayers()) connected.Push(userId);
    if (connected.Items().empty()) return;
    for (const Json& row :
         _database.Rows("SELECT id FROM users WHERE banned AND id IN (SELECT value FROM json_each(?))", {connected})) {
        _realtime.EndBanned(row["id"].AsString());
    }
    _realtime.Flush();
}

namespace {

/// What a call without a session takes from its address's budget: a sign-in or a renewal waits for the disk, as a
/// dozen calls' work.
double AddressCostOf(std::string_view path) {
    if (path.starts_with("/game/")) return 0;
    return path.starts_with("/session/") ? Backend::SessionCost : 1;
}

std::string PathOf(const std::string& url) { return Url::Parse(url).value_or(Url{}).Path(); }

}  // namespace

int Backend::WaitOf(const std::string& userId, const HttpRequest& request) {
    if (!userId.empty())
        return _budgets.Has(userId, 1) ? 0 : std::max(_budgets.MsUntil(userId, 1 / _config.calls.burst), 1);
    const double cost = AddressCostOf(PathOf(request.url));
    if (cost <= 0 || _config.addressCalls.burst <= 0) return 0;
    const std::string address = PacedAddress(request.Header(PeerHeader));
    if (_addressCalls.Has(address, cost)) return 0;
    return std::max(_addressCalls.MsUntil(address, std::min(cost / _config.addressCalls.burst, 1.0)), 1);
}

bool Backend::TakeHandshake(const std::string& peer) {
    if (_config.addressCalls.burst <= 0) return true;
    const std::string address = PacedAddress(peer);
    if (!_addressCalls.Has(address, HandshakeCost)) return false;
    _addressCalls.Take(address, HandshakeCost);
    return true;
}

std::optional<HttpResponse> Backend::Group(const std::function<void()>& work) {
    try {
        _database.Group(work);
        return std::nullopt;
    } catch (...) {
        return RefusalOf(std::current_exception()).ToResponse();
    }
}

HttpResponse Backend::Handle(const HttpRequest& request) {
    const std::string address = PacedAddress(request.Header(PeerHeader));
    _accounts.SetCallerAddress(address);
    _caller.clear();
    _wrote = false;
    try {
        // A call without a session takes from its address's budget, sign-ins and renewals by their cost.
        if (const double cost = AddressCostOf(PathOf(request.url)); cost > 0 && !request.Header(PeerHeader).empty())
            _addressCalls.Spend(address, cost);
        HttpResponse response;
        const int64_t before = _database.Changes();
        _database.Transact([&] {
            response = Route(request);
            NoteWrite(_caller.empty() ? "@" + address : _caller, before);
        });
        _realtime.Flush();
        // A large answer (a save read back) costs as much as a body of its size: its bytes beyond the first few kB
        // take from the same budget, once it is known how many there are, so that the player's next calls wait
        // until the budget is back.
        if (!_caller.empty() && response.body.size() > FreeBodyBytes)
            _bodyBytes.Take(_caller, static_cast<double>(response.body.size() - FreeBodyBytes));
        return response;
    } catch (const SealedError& error) {
        _realtime.Discard();
        return error.response;
    } catch (...) {
        _realtime.Discard();
        return RefusalOf(std::current_exception()).ToResponse();
    }
}

namespace {

/// The calls that a reader answers: they read and write nothing once their caller is checked, and their reading grows
/// with what they find (lists, searches, pages, a save). A call that reads a row or two (a player's metadata, a
/// tag, their own guilds, their guild's join requests, which only its leaders have) costs this thread more through a
/// reader than on its own connection, since the handing over and the transaction of their own outweigh the reading:
/// those stay here, as do all that write.
constexpr std::string_view ReaderPaths[] = {
    "/game/function/save_download",
    "/game/function/filter_users",
    "/game/function/find_random_suggestions",
    "/game/function/friend_check",
    "/game/function/group_info",
    "/game/friend/list",
    "/game/user/get",
    "/game/notification/list",
    "/game/group/list",
    "/game/group/users",
};

}  // namespace

bool Backend::ForReaders(std::string_view path) {
    return std::ranges::find(ReaderPaths, path) != std::end(ReaderPaths);
}

std::variant<HttpResponse, Backend::Reading> Backend::BeginRead(const HttpRequest& request) {
    _accounts.SetCallerAddress(PacedAddress(request.Header(PeerHeader)));
    _caller.clear();
    try {
        Reading reading;
        _wrote = false;
        const int64_t before = _database.Changes();
        _database.Transact([&] {
            const auto url = Url::Parse(request.url);
            if (!url) throw ApiError(Code::InvalidArgument, "Malformed address");
            const std::string path = url->Path();
            if (request.body.size() > BodyLimitOf(path))
                throw ApiError(Code::ResourceExhausted, "The request is too large");
            reading.handler = FindHandler(_routes.functions, "/game/function/", path);
            if (!reading.handler) reading.handler = FindHandler(_routes.operations, "/game/", path);
            if (!reading.handler || !ForReaders(path)) throw ApiError(Code::InvalidArgument, "No such endpoint");
            reading.call = Authorize(request);
            NoteWrite(_caller, before);
        });
        _realtime.Flush();
        return reading;
    } catch (...) {
        _realtime.Discard();
        return RefusalOf(std::current_exception()).ToResponse();
    }
}

HttpResponse Backend::Read(const Reading& reading, Database& reader) {
    const Database::ReadingOn through(_database, reader);
    HttpResponse response;
    _database.Transact([&] { response = JsonResponse((*reading.handler)(reading.call)); });
    return response;
}

HttpResponse Backend::EndRead(const Reading& reading, HttpResponse answer, const std::exception_ptr& thrown) {
    _wrote = false;
    if (thrown) {
        try {
            std::rethrow_exception(thrown);
        } catch (const Database::NeedsWriter&) {
            // Not a reader's work after all: done again where writes go, in a transaction of its own.
            try {
                const int64_t before = _database.Changes();
                _database.Transact([&] {
                    answer = JsonResponse((*reading.handler)(reading.call));
                    NoteWrite(reading.call.userId, before);
                });
                _realtime.Flush();
            } catch (...) {
                _realtime.Discard();
                return RefusalOf(std::current_exception()).ToResponse();
            }
        } catch (...) {
            return RefusalOf(std::current_exception()).ToResponse();
        }
    }
    // As Handle charges a large answer: its bytes beyond the first few kB take from the caller's budget of bytes.
    if (answer.body.size() > FreeBodyBytes)
        _bodyBytes.Take(reading.call.userId, static_cast<double>(answer.body.size() - FreeBodyBytes));
    return answer;
}

std::pair<std::optional<HttpResponse>, std::string> Backend::Admit(const HttpRequest& head, size_t bodySize) {
    try {
        const auto url = Url::Parse(head.url);
        if (!url) throw ApiError(Code::InvalidArgument, "Malformed address");
        const std::string path = url->Path();
        if (bodySize > BodyLimitOf(path)) throw ApiError(Code::ResourceExhausted, "The request is too large");
        if (!path.starts_with("/game/")) return {std::nullopt, ""};
        const Call call = _accounts.Authorize({.method = head.method, .url = head.url, .headers = head.headers});
        // The body's bytes take from their own budget, by its announced length, whether it can be read or not.
        _budgets.Spend(call.userId, 0);
        const double bytes = bodySize > FreeBodyBytes ? static_cast<double>(bodySize - FreeBodyBytes) : 0;
        if (!_bodyBytes.Has(call.userId, bytes)) {
            // The refusal is a call too.
            _budgets.Take(call.userId, 1);
            throw TooManyRequests(
                _bodyBytes.MsUntil(call.userId, std::min(bytes / BodyBytesLimit(_config.calls).burst, 1.0)));
        }
        _bodyBytes.Take(call.userId, bytes);
        return {std::nullopt, call.userId};
    } catch (...) {
        return {RefusalOf(std::current_exception()).ToResponse(), ""};
    }
}

std::shared_ptr<RealtimeSession> Backend::OpenRealtime(const std::string& token,
                                                       std::function<void(const std::string&)> deliver,
                                                       std::function<void()> close) {
    const Call call =
        _accounts.Authorize({.method = "GET", .url = "", .headers = {{"Authorization", "Bearer " + token}}});
    Heard(call.userId);
    return _realtime.Open({.userId = call.userId,
                           .deliver = std::move(deliver),
                           .channels = {},
                           .device = _accounts.DeviceOfSession(token),
                           .close = std::move(close),
                           .expires = _tokens.Verify("session", token)["exp"].LongOr()});
}

void Backend::Receive(const std::shared_ptr<RealtimeSession>& session, std::string_view frame) {
    Json cid;
    // A frame refused before its work wrote nothing.
    _wrote = false;
    try {
        // A socket ends when its token runs out; a frame that comes before it has gone is not answered. The game's
        // own connection in-process lives as long as the game does.
        if (session->close && session->expires > 0 && UnixNow() >= session->expires) {
            _realtime.Close(session);
            std::exchange(session->close, nullptr)();
            throw ApiError(Code::Unauthenticated, "The session has expired");
        }
        const auto request = Json::TryParse(frame);
        if (!request || !request->IsObject()) throw ApiError(Code::InvalidArgument, "Unreadable frame");
        cid = (*request)["cid"];
        // Every frame takes its cost before any work is done for it, whether it is refused later or not.
        try {
            _budgets.Spend(session->userId, CostOf(*request));
        } catch (const ApiError&) {
            session->restMs = Rest(_budgets, session->userId);
            throw;
        }
        RefuseNul(*request);
        if (session->ended) throw ApiError(Code::Unauthenticated, "The session's device has left this account");
        CloseBanned();
        if (session->banned) throw ApiError(Code::PermissionDenied, "This account is banned");
        _realtime.Throttle(*session, *request);
        const int64_t before = _database.Changes();
        _database.Transact([&] {
            ActFor(session->userId);
            Stamp(session->userId);
            _realtime.Receive(session, *request);
            // The sender's answer is delivered once the line is on the disk; the others' copies go at once.
            NoteWrite(session->userId, before);
        });
        _realtime.Flush();
        return;
    } catch (...) {
        _realtime.Discard();
        const ApiError error = RefusalOf(std::current_exception(), true);
        Json refusal = Json::Object({{"code", static_cast<int>(error.code)}, {"message", error.what()}});
        // A refusal of pace says when the socket is read again, so that the frame can come back then.
        if (error.retryAfterMs > 0) refusal.Set("retry_after_ms", std::max(session->restMs, error.retryAfterMs));
        Json reply = Json::Object({{"error", std::move(refusal)}});
        if (!cid.IsNull()) reply.Set("cid", cid);
        if (session->deliver) session->deliver(reply.Dump());
    }
}

int Backend::RestOf(const std::string& userId) {
    return _budgets.Left(userId) * _config.calls.burst < 1 ? Rest(_budgets, userId) : 0;
}

double Backend::CostOf(const Json& frame) {
    const Json* history = frame.Find("channel_history");
    if (!history || !history->IsObject()) return 1;
    // A page of 100 messages costs as much as eleven lines.
    const double limit = (*history)["limit"].IsNumber() ? (*history)["limit"].AsDouble() : Realtime::HistoryPage;
    return 1 + std::clamp(limit, 0.0, double(Realtime::HistoryPage)) / 10;
}

HttpResponse Backend::Route(const HttpRequest& request) {
    const auto url = Url::Parse(request.url);
    if (!url) throw ApiError(Code::InvalidArgument, "Malformed address");
    const std::string path = url->Path();
    if (request.body.size() > BodyLimitOf(path)) throw ApiError(Code::ResourceExhausted, "The request is too large");

    if (const auto* function = FindHandler(_routes.functions, "/game/function/", path)) {
        return JsonResponse((*function)(Authorize(request)));
    }
    if (const auto* operation = FindHandler(_routes.operations, "/game/", path)) {
        return JsonResponse((*operation)(Authorize(request)));
    }
    if (const auto* command = FindHandler(_routes.commands, "/api/", path)) return RunCommand(*command, request.body);
    for (const auto& [prefix, handler] : _routes.open) {
        if (path.starts_with(prefix)) return handler(request, *url);
    }
    // Not NotFound, which tells the game that its account is gone.
    throw ApiError(Code::InvalidArgument, "No such endpoint");
}

Call Backend::Authorize(const HttpRequest& request) {
    Call call = _accounts.Authorize(request);
    _budgets.Spend(call.userId, 1);
    _caller = call.userId;
    ActFor(call.userId);
    Stamp(call.userId);
    return call;
}

void Backend::ActFor(const std::string& userId) {
    // The townsfolk's turns write, and wait, as the stamp does, for a disk that takes them: on one that refuses
    // writes, a call that only reads is answered without them; and while the log starts again, as the stamp.
    if (_database.DiskRefusing() || _database.WritesHeld()) return;
    _residents.ActFor(userId);
    _residentGuilds.ActFor(userId);
}

void Backend::Stamp(const std::string& userId) {
    if (userId.empty()) return;
    const int64_t now = UnixNow();
    if (const auto last = _seenStamped.find(userId);
        last != _seenStamped.end() && now >= last->second && now - last->second < SeenStampSeconds)
        return;
    // On a disk that refuses writes, the stamp waits for a later call: it would take the call's answer with it. So it
    // does while the log starts again, which holds the writes for a moment.
    if (_database.DiskRefusing() || _database.WritesHeld()) return;
    // Their friends read it beside the time of the last save: a game in play saves only every few minutes.
    _accounts.NoteMetadata(userId, Json::Object({{"seen_timestamp", now}}));
    // Written once the call's work is kept: a call that is refused takes its stamp with it, and the next writes it.
    _database.AfterCommit([this, userId, now] {
        _seenStamped[userId] = now;
        if (_seenStamped.size() > MaxSeenStamped) {
            std::erase_if(_seenStamped, [now](const auto& entry) { return now - entry.second >= SeenStampSeconds; });
        }
    });
}

void Backend::SyncApart(Database::Told told) {
    _syncsApart = true;
    _database.SyncApart([this, told = std::move(told)](uint64_t from, uint64_t upTo, bool kept, double ms) {
        // Each waits for the last commit that wrote for its caller, and those of one caller wait in the order they
        // came: the commits are synced in order, so that each caller's answers go in order.
        while (!_held.empty() && _held.begin()->first <= upTo) {
            auto then = std::move(_held.begin()->second);
            _held.erase(_held.begin());
            then(kept);
        }
        // The callers whose writes are all on the disk are forgotten, once there are twice as many as last time.
        if (_unsynced.size() > std::max<size_t>(2 * _unsyncedPruned, 256)) {
            std::erase_if(_unsynced, [upTo](const auto& entry) { return entry.second <= upTo; });
            _unsyncedPruned = _unsynced.size();
        }
        if (told) told(from, upTo, kept, ms);
    });
}

std::string Backend::DiskKeyOf(const std::string& userId, const std::string& peer) {
    return userId.empty() ? "@" + PacedAddress(peer) : userId;
}

void Backend::NoteWrite(const std::string& key, int64_t before) {
    if (_database.Changes() == before) return;
    _wrote = true;
    if (!_syncsApart || key.empty() || key == "@") return;
    // The commit that keeps it is known once it is made: at the end of this transaction, or of the group's.
    _database.AfterCommit([this, key] {
        uint64_t& last = _unsynced[key];
        last = std::max(last, _database.Commits());
    });
}

bool Backend::OnDisk(const std::string& userId, const std::string& peer) const {
    if (!_syncsApart) return true;
    const auto last = _unsynced.find(DiskKeyOf(userId, peer));
    return last == _unsynced.end() || last->second <= _database.Synced();
}

void Backend::AfterDisk(const std::string& userId, const std::string& peer, std::function<void(bool kept)> then) {
    const auto last = _syncsApart ? _unsynced.find(DiskKeyOf(userId, peer)) : _unsynced.end();
    if (last == _unsynced.end() || last->second <= _database.Synced()) return then(true);
    _held.emplace(last->second, std::move(then));
}

void Backend::Heard(const std::string& userId) {
    // Written down lately: no transaction is opened for nothing.
    if (const auto last = _seenStamped.find(userId); last != _seenStamped.end()) {
        const int64_t now = UnixNow();
        if (now >= last->second && now - last->second < SeenStampSeconds) return;
    }
    try {
        _database.Transact([&] { Stamp(userId); });
    } catch (const std::exception& error) {
        Log::Warning(std::string("Could not note a player as seen: ") + error.what());
    }
}

HttpResponse Backend::RunCommand(const Routes::Handler& command, std::string_view body) {
    const std::string& key = _config.networkKey;
    const auto seal = [&](const Json& reply) { return Base64::Encode(Crypto::EncryptAes128(reply.Dump(), key, key)); };
    Call call;
    try {
        call.body = ParseBody(Crypto::DecryptAes128(Base64::Decode(body), key, key));
    } catch (const std::runtime_error&) {
        // One answer for bad padding and bad content alike, so that errors reveal nothing about a captured body.
        throw ApiError(Code::InvalidArgument, "Unreadable body");
    }
    try {
        // Commands carry no session. The device id is the credential; the "userId" beside it is only a claim.
        call.userId = _accounts.UserOfDevice(call.StringOr("device_id"));
        if (!call.userId.empty()) {
            // The operator's ban reaches the commands as it does the sessions: a banned player's device is refused
            // before anything is read or changed for them.
            _accounts.RequireGoodStanding(call.userId);
            _budgets.Spend(call.userId, 1);
            ActFor(call.userId);
            Stamp(call.userId);
        }
        Json reply = command(call);
        if (!reply.Find("status")) reply.Set("status", "ok");
        reply.Set("responseTimestamp", UnixNow());
        return {200, seal(reply)};
    } catch (...) {
        // A refusal is sealed as every other reply of a command is, and undoes the command's work all the same.
        const ApiError error = RefusalOf(std::current_exception(), true);
        const HttpResponse plain = error.ToResponse();
        Json reply = Json::Parse(plain.body);
        reply.Set("status", "error");
        HttpResponse sealed{plain.status, seal(reply)};
        sealed.headers = plain.headers;
        throw SealedError{std::move(sealed)};
    }
}

}  // namespace orvale::backend
