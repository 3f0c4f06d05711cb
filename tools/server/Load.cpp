// Puts a crowd of made-up players on a server of its own, on the loopback address, for a bounded time: they sign in,
// save, chat, give presents, change guilds and deliver to the bingo, while the server may be killed and started
// again. After every restart, and at the end, it reads back everything that the server acknowledged (every save, every
// present and, page by page, every chat line that the history still keeps) and prints what it found.

#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "backend/Realtime.h"
#include "engine/base/Crypto.h"
#include "engine/base/Json.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"

namespace orvale::load {
namespace {

constexpr const char* Usage = R"(usage: tools/load [--players N] [--seconds N] [--restarts N] [--fault NAME]
Starts a server of its own on 127.0.0.1 and plays N made-up players against it (default 200, for 600 seconds,
killing and restarting the server twice on the way). After every restart and at the end, reads back every save,
present and chat line that the server acknowledged, and prints how many of each were acknowledged, read back and
lost. Then prints the requests and socket messages per second, the latency and the server's memory. Exits with 1
when anything was lost or the server failed.
  --fault NAME   starts the server with that fault (lose-acknowledged), to see the checks fail
)";

constexpr int MostPlayers = 1000;
constexpr int LongestRun = 3600;
constexpr int PlayersPerGuild = 20;

struct Options {
    int players = 200;
    int seconds = 600;
    int restarts = 2;
    std::string fault;
};

/// What one check found of one kind of thing.
struct Tally {
    int64_t acknowledged = 0;
    int64_t readBack = 0;
    /// Chat lines that the history no longer keeps, being older than its limit.
    int64_t beyondLimit = 0;
    int64_t lost = 0;
};

/// One reading back of everything acknowledged so far.
struct Check {
    std::string when;
    Tally lines, presents, saves;
    std::vector<std::string> losses;
    /// Requests that got no answer, so that their part was never checked.
    int unanswered = 0;

    void Lose(Tally& tally, std::string what, int64_t count = 1) {
        tally.lost += count;
        losses.push_back(std::move(what));
    }
};

/// What the run measured.
struct Figures {
    std::vector<double> latencies;
    int64_t requests = 0;
    int64_t serverErrors = 0;
    int64_t refused = 0;
    int64_t unreachable = 0;
    int64_t framesSent = 0;
    int64_t framesHeard = 0;
    std::vector<Check> checks;

    double Percentile(double p) const {
        if (latencies.empty()) return 0;
        std::vector<double> sorted = latencies;
        std::ranges::sort(sorted);
        return sorted[std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())))];
    }
};

Figures figures;
/// The check under way.
Check* check = nullptr;

/// The items of a list, or none when the value is no list.
const std::vector<Json>& ItemsOf(const Json& value) {
    static const std::vector<Json> none;
    return value.IsArray() ? value.Items() : none;
}

/// Energy requests, helps and packages, which the history keeps apart from the talk. The server writes the type of
/// its own messages as a number.
bool IsDeed(const Json& type) {
    using backend::Realtime;
    if (type.IsNumber()) {
        const int kind = type.AsInt();
        return kind == Realtime::RequestEnergy || kind == Realtime::HelpEnergy || kind == Realtime::BuyPackage ||
               kind == Realtime::BenefitPackage;
    }
    const std::string name = type.IsString() ? type.AsString() : "";
    return name == "REQ_ENERGY" || name == "HELP_ENERGY" || name == "BUY_PACKAGE" || name == "BENEFIT_PACKAGE";
}

/// The server's notices of members joining, leaving, taken in, kicked, banned or refused, which the history keeps on
/// a shelf of their own, apart from the talk.
bool IsMembershipNotice(int code) {
    using backend::Realtime;
    return code == Realtime::Join || code == Realtime::AddedToGroup || code == Realtime::Leave ||
           code == Realtime::Kicked || code == Realtime::Ban || code == Realtime::JoinReject;
}

/// The server program beside this one, on a port that stays the same across restarts.
class Server {
public:
    Server(std::string folder, std::string fault) : _folder(std::move(folder)), _fault(std::move(fault)) {}

    void Start() {
        const QString program = QCoreApplication::applicationDirPath() + "/orvale-serve";
        _process = std::make_unique<QProcess>();
        _process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments = {
            "--address", "127.0.0.1", "--port", QString::number(_port), "--data", QString::fromStdString(_folder)};
        if (!_fault.empty()) arguments << "--fault" << QString::fromStdString(_fault);
        _process->start(program, arguments);
        if (!_process->waitForStarted(10000) || !_process->waitForReadyRead(30000))
            throw std::runtime_error("The server did not start");
        const std::string url(Strings::Trim(_process->readLine().toStdString()));
        if (_port == 0) _port = Strings::ParseInt(url.substr(url.rfind(':') + 1));
        _url = url;
    }

    /// As a crash would: the process gets no chance to finish anything. (What was committed is on the disk all the
    /// same; only a power cut tests the database's sync setting.)
    void Kill() {
        if (!_process) return;
        ::kill(static_cast<pid_t>(_process->processId()), SIGKILL);
        _process->waitForFinished(10000);
        _process.reset();
    }

    void Stop() {
        if (!_process) return;
        _process->terminate();
        _process->waitForFinished(10000);
        _process.reset();
    }

    bool Running() const { return _process != nullptr; }
    const std::string& Url() const { return _url; }

    /// Resident memory in megabytes.
    double MemoryMb() const {
        if (!_process) return 0;
        std::ifstream status("/proc/" + std::to_string(_process->processId()) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
        }
        return 0;
    }

private:
    std::string _folder;
    std::string _fault;
    std::unique_ptr<QProcess> _process;
    int _port = 0;
    std::string _url;
};

Server* server = nullptr;
QNetworkAccessManager* network = nullptr;

/// An answer: the HTTP status (0 when nothing answered) and the body.
struct Answer {
    int status = 0;
    Json body;
    bool Ok() const { return status == 200; }
};

void Post(const std::string& path, const std::string& authorization, const std::string& body,
          std::function<void(const Answer&)> done) {
    QNetworkRequest request(QUrl(QString::fromStdString(server->Url() + path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (!authorization.empty()) request.setRawHeader("Authorization", QByteArray::fromStdString(authorization));
    request.setTransferTimeout(10000);
    auto* timer = new QElapsedTimer;
    timer->start();
    QNetworkReply* reply = network->post(request, QByteArray::fromStdString(body));
    QObject::connect(reply, &QNetworkReply::finished, [reply, timer, done = std::move(done)] {
        Answer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const std::string text = reply->readAll().toStdString();
        ++figures.requests;
        if (answer.status == 0) {
            ++figures.unreachable;
        } else {
            figures.latencies.push_back(static_cast<double>(timer->nsecsElapsed()) / 1e6);
            if (answer.status >= 500) ++figures.serverErrors;
            else if (answer.status != 200) ++figures.refused;
            try {
                answer.body = text.empty() ? Json::Object() : Json::Parse(text);
            } catch (const JsonError&) {
                answer.body = Json::Object({{"text", text}});
            }
        }
        delete timer;
        reply->deleteLater();
        done(answer);
    });
}

/// A command of the HTTP API, sealed as the game seals it.
void Command(const std::string& name, Json body, std::function<void(const Answer&)> done) {
    const std::string key = Settings::GetString("networkKey");
    const std::string sealed = Base64::Encode(Crypto::EncryptAes128(body.Dump(), key, key));
    Post("/api/" + name, "", sealed, [key, done = std::move(done)](const Answer& answer) {
        Answer opened = answer;
        if (answer.Ok() && answer.body.Find("text")) {
            try {
                opened.body =
                    Json::Parse(Crypto::DecryptAes128(Base64::Decode(answer.body["text"].AsString()), key, key));
            } catch (const std::exception&) {
                opened.status = 0;
            }
        }
        done(opened);
    });
}

struct Guild {
    std::string id;
    /// The chat lines that the server acknowledged: id and time.
    std::map<std::string, std::string> acknowledged;
    /// Its founder, who never leaves it, and so can always read its history.
    class Player* founder = nullptr;
};

std::vector<Guild> guilds;

class Player {
public:
    Player(int index, std::mt19937& dice) : _index(index), _dice(dice()) {}
    // A socket that closes as it goes must not call back into what is already gone.
    ~Player() {
        if (_socket) QObject::disconnect(_socket.get(), nullptr, nullptr, nullptr);
    }

    void Begin() {
        Post("/session/device", "Key " + Settings::GetString("serverKey"),
             Json::Object({{"device_id", Device()}}).Dump(), [this](const Answer& answer) {
                 if (!answer.Ok()) return Retry([this] { Begin(); });
                 _token = answer.body["token"].StringOr();
                 Function("create_profile", Json::Object({{"user_name", Name()}, {"profile_image", _index % 28 + 1}}),
                          [this](const Answer&) {
                              Game("account", Json::Object(), [this](const Answer& account) {
                                  _id = account.body["user"]["id"].StringOr();
                                  Save([this] { JoinFirstGuild(); });
                              });
                          });
             });
    }

    /// One thing a player might do now.
    void Act() {
        if (_token.empty() || _busy) return;
        const int roll = std::uniform_int_distribution(0, 99)(_dice);
        _busy = true;
        const auto idle = [this] { _busy = false; };
        if (roll < 30) Save(idle);
        else if (roll < 55) Chat(idle);
        else if (roll < 65) Gift(idle);
        else if (roll < 75) Deliver(idle);
        else if (roll < 77) ChangeGuild(idle);
        else if (roll < 88)
            Function("group_info", Json::Object({{"guild_id", GuildId()}}), [idle](const Answer&) { idle(); });
        else Game("friend/list", Json::Object({{"limit", 20}}), [idle](const Answer&) { idle(); });
    }

    /// Whatever this player had the server keep, read back: the save, then every page of notifications.
    void Check(const std::function<void()>& done) {
        Function("save_download", Json::Object({{"keys", Json::Array({"save_player_data"})}}),
                 [this, done](const Answer& answer) {
                     if (!answer.Ok()) {
                         ++check->unanswered;
                         return done();
                     }
                     const std::string read = answer.body["payload"]["save_player_data"].StringOr();
                     if (!_saved.empty()) {
                         ++check->saves.acknowledged;
                         // A save whose answer was lost to a kill may have been kept all the same.
                         if (read == _saved || _unconfirmed.contains(read)) ++check->saves.readBack;
                         else check->Lose(check->saves, Name() + " saved " + _saved + " but reads " + read);
                     }
                     ReadPresents("", {}, done);
                 });
    }

    /// Pages through the chat history of the guild, newest first, back to its limit.
    void ReadHistory(Guild& guild, const std::function<void()>& done) {
        auto seen = std::make_shared<std::map<std::string, std::string>>();
        auto talk = std::make_shared<std::vector<std::string>>();
        ReadPage(guild, "", seen, talk, 0, done);
    }

    void Connected(std::function<void()> done, int tries = 20) {
        if (_joined || tries == 0) return done();
        Retry([this, tries, done = std::move(done)] { Connected(done, tries - 1); });
    }

    const std::string& Id() const { return _id; }
    int GuildIndex() const { return _guild; }
    /// Presents this player got, by giver: filled by the givers.
    std::map<std::string, int> received;
    Player* friendOf = nullptr;

private:
    std::string Device() const { return "load-device-" + std::to_string(_index); }
    std::string Name() const { return "Loader" + std::to_string(_index); }
    std::string GuildId() const { return _guild >= 0 ? guilds[_guild].id : ""; }
    static std::string Format(const std::string& giver, int sent, int found) {
        return "presents from " + giver + ": " + std::to_string(sent) + " sent, " + std::to_string(found) + " arrived";
    }

    void ReadPresents(const std::string& cursor, std::map<std::string, int> presents,
                      const std::function<void()>& done) {
        Json body = Json::Object({{"limit", 100}});
        if (!cursor.empty()) body.Set("cursor", cursor);
        Game("notification/list", body, [this, cursor, presents, done](const Answer& answer) mutable {
            if (!answer.Ok()) {
                ++check->unanswered;
                return done();
            }
            const auto& notes = ItemsOf(answer.body["notifications"]);
            for (const Json& note : notes)
                if (note["code"].IntOr() == 10) ++presents[note["sender_id"].StringOr()];
            const std::string next = answer.body["cacheable_cursor"].StringOr();
            if (!notes.empty() && next != cursor) return ReadPresents(next, std::move(presents), done);
            for (const auto& [giver, count] : received) {
                check->presents.acknowledged += count;
                const int found = presents[giver];
                check->presents.readBack += std::min(found, count);
                if (found < count) check->Lose(check->presents, Format(giver, count, found), count - found);
            }
            done();
        });
    }

    void ReadPage(Guild& guild, const std::string& cursor, std::shared_ptr<std::map<std::string, std::string>> seen,
                  std::shared_ptr<std::vector<std::string>> talk, int tries, const std::function<void()>& done) {
        Json request = Json::Object({{"group_id", guild.id}, {"limit", backend::Realtime::HistoryPage}});
        if (!cursor.empty()) request.Set("cursor", cursor);
        Ask(Json::Object({{"channel_history", request}}), [=, this, &guild](const Json& reply) {
            if (!reply.Find("channel_messages")) {
                // The socket may still be coming back after a restart.
                if (tries < 20)
                    return Retry([=, this, &guild] { ReadPage(guild, cursor, seen, talk, tries + 1, done); });
                check->Lose(check->lines, "the history of guild " + guild.id + " could not be read: " + reply.Dump());
                return done();
            }
            for (const Json& message : ItemsOf(reply["channel_messages"])) {
                const std::string id = message["message_id"].StringOr();
                if (seen->contains(id)) check->Lose(check->lines, "chat line " + id + " came twice in the history");
                (*seen)[id] = message["create_time"].StringOr();
                const auto content = Json::TryParse(message["content"].StringOr());
                const bool deed = content && content->IsObject() && IsDeed((*content)["MessageType"]);
                if (!deed && !IsMembershipNotice(message["code"].IntOr())) talk->push_back((*seen)[id]);
            }
            const std::string next = reply["cursor"].IsString() ? reply["cursor"].AsString() : "";
            if (!next.empty()) return ReadPage(guild, next, seen, talk, 0, done);
            // The history keeps the newest lines of talk: what is older than the oldest of a full shelf went by its
            // limit. Times are ISO dates of one form, so they sort as text.
            const bool full = std::cmp_greater_equal(talk->size(), backend::Realtime::KeptLines);
            const std::string oldest = full ? *std::ranges::min_element(*talk) : "";
            for (const auto& [id, time] : guild.acknowledged) {
                ++check->lines.acknowledged;
                if (seen->contains(id)) ++check->lines.readBack;
                else if (time <= oldest) ++check->lines.beyondLimit;
                else check->Lose(check->lines, "chat line " + id + " of guild " + guild.id + " is lost");
            }
            done();
        });
    }

    void Retry(std::function<void()> again) {
        QTimer::singleShot(1000, [again = std::move(again)] { again(); });
    }

    void Game(const std::string& operation, const Json& body, std::function<void(const Answer&)> done) {
        Post("/game/" + operation, "Bearer " + _token, body.Dump(), std::move(done));
    }
    void Function(const std::string& name, const Json& body, std::function<void(const Answer&)> done) {
        Game("function/" + name, body, std::move(done));
    }

    void Save(std::function<void()> done) {
        const std::string value = std::to_string(_index) + ":" + std::to_string(++_saves);
        Function(
            "set_user_data",
            Json::Object({{"data", Json::Object({{"save_player_data", value}})}, {"level", 8}, {"play_time", _saves}}),
            [this, value, done = std::move(done)](const Answer& answer) {
                if (answer.Ok() && answer.body["status_code"].IntOr() == 1) {
                    _saved = value;
                    _unconfirmed.clear();
                } else if (answer.status == 0) {
                    _unconfirmed.insert(value);
                }
                done();
            });
    }

    void JoinFirstGuild() {
        const int guild = _index / PlayersPerGuild;
        if (_index % PlayersPerGuild == 0) {
            Function("create_group",
                     Json::Object({{"name", "Load Guild " + std::to_string(guild)},
                                   {"desc", "a crowd"},
                                   {"open", true},
                                   {"meta", Json::Object({{"logo", 1}, {"min_level", 0}})}}),
                     [this, guild](const Answer& answer) {
                         const std::string id = answer.body["payload"]["guild_id"].StringOr();
                         if (!id.empty()) return Founded(guild, id);
                         // A creation that the server kept but whose answer was lost to a restart.
                         Game("group/list_user", Json::Object({{"user_id", _id}, {"limit", 1}}),
                              [this, guild](const Answer& mine) {
                                  const auto& groups = ItemsOf(mine.body["user_groups"]);
                                  if (groups.empty()) return Retry([this] { JoinFirstGuild(); });
                                  Founded(guild, groups.front()["group"]["id"].StringOr());
                              });
                     });
        } else if (guilds[guild].id.empty()) {
            Retry([this] { JoinFirstGuild(); });
        } else {
            Join(guild, [this] { Connect(); });
        }
    }

    void Founded(int guild, const std::string& id) {
        guilds[guild].id = id;
        guilds[guild].founder = this;
        _guild = guild;
        _leader = true;
        Connect();
    }

    void Join(int guild, std::function<void()> done) {
        Game("group/join", Json::Object({{"group_id", guilds[guild].id}}),
             [this, guild, done = std::move(done)](const Answer& answer) {
                 if (answer.Ok()) _guild = guild;
                 done();
             });
    }

    void Connect() {
        _socket = std::make_unique<QWebSocket>();
        QObject::connect(_socket.get(), &QWebSocket::textMessageReceived,
                         [this](const QString& text) { Heard(text.toStdString()); });
        QObject::connect(_socket.get(), &QWebSocket::connected, [this] { JoinChannel(); });
        QObject::connect(_socket.get(), &QWebSocket::disconnected, [this] {
            _joined = false;
            for (auto& [cid, reply] : _waiting) reply(Json::Object());
            _waiting.clear();
            Retry([this] { Reconnect(); });
        });
        Reconnect();
    }

    void Reconnect() {
        if (!server->Running() || _socket->state() != QAbstractSocket::UnconnectedState) {
            if (!server->Running()) Retry([this] { Reconnect(); });
            return;
        }
        std::string url = server->Url();
        url.replace(0, 4, "ws");
        QNetworkRequest request(QUrl(QString::fromStdString(url + "/ws")));
        request.setRawHeader("Authorization", QByteArray::fromStdString("Bearer " + _token));
        _socket->open(request);
    }

    void JoinChannel() {
        if (_guild < 0) return;
        Ask(Json::Object({{"channel_join", Json::Object({{"group_id", GuildId()}})}}),
            [this](const Json& reply) { _joined = reply.Find("channel") != nullptr; });
    }

    void Ask(Json frame, std::function<void(const Json&)> reply) {
        if (!_socket || _socket->state() != QAbstractSocket::ConnectedState) return reply(Json::Object());
        const std::string cid = std::to_string(++_asked);
        _waiting[cid] = std::move(reply);
        ++figures.framesSent;
        _socket->sendTextMessage(QString::fromStdString(frame.Set("cid", cid).Dump()));
    }

    void Heard(const std::string& text) {
        ++figures.framesHeard;
        const Json frame = Json::Parse(text);
        const std::string cid = frame["cid"].StringOr();
        const auto waiting = _waiting.find(cid);
        if (cid.empty() || waiting == _waiting.end()) return;
        const auto reply = std::move(waiting->second);
        _waiting.erase(waiting);
        reply(frame);
    }

    void Chat(std::function<void()> done) {
        if (!_joined) return done();
        const int guild = _guild;
        const Json content = Json::Object({{"MessageType", "CHAT_MESSAGE"},
                                           {"MessageContent", "line " + std::to_string(++_lines) + " from " + Name()},
                                           {"ProfileImage", 1}});
        Ask(Json::Object(
                {{"channel_message_send", Json::Object({{"group_id", GuildId()}, {"content", content.Dump()}})}}),
            [guild, done = std::move(done)](const Json& reply) {
                if (const Json* ack = reply.Find("channel_message_ack"))
                    guilds[guild].acknowledged[(*ack)["message_id"].StringOr()] = (*ack)["create_time"].StringOr();
                done();
            });
    }

    void Gift(std::function<void()> done) {
        Player* other = friendOf;
        if (!other || other->Id().empty()) return done();
        if (!_befriended) {
            _befriended = true;
            return Game("friend/add", Json::Object({{"ids", Json::Array({other->Id()})}}),
                        [done = std::move(done)](const Answer&) { done(); });
        }
        Function("send_gift", Json::Object({{"user_id", other->Id()}, {"gift_id", "present"}}),
                 [this, other, done = std::move(done)](const Answer& answer) {
                     if (answer.Ok() && answer.body["status_code"].IntOr() == 0) ++other->received[_id];
                     done();
                 });
    }

    void Deliver(std::function<void()> done) {
        if (_guild < 0) return done();
        const Json who = Json::Object({{"device_id", Device()}, {"groupId", GuildId()}});
        Command("guildBingo/info", who, [this, who, done = std::move(done)](const Answer& answer) {
            const auto& cells = ItemsOf(answer.body["data"]["missionInfo"]);
            if (!answer.Ok() || cells.empty()) return done();
            const Json& cell = cells[std::uniform_int_distribution<size_t>(0, cells.size() - 1)(_dice)];
            Json items = Json::Array();
            for (int i = 0; i < cell["goal_cnt"].IntOr(1); ++i) items.Push(cell["goal_id"]);
            Json submit = who;
            submit.Set("mid", cell["mid"]).Set("items", items);
            Command("guildBingo/submit", submit, [done](const Answer&) { done(); });
        });
    }

    /// Leaves for the next guild along; a leader stays, since a guild needs one.
    void ChangeGuild(std::function<void()> done) {
        if (_leader || _guild < 0) return done();
        const int next = (_guild + 1) % static_cast<int>(guilds.size());
        if (guilds[next].id.empty()) return done();
        const std::string left = GuildId();
        Game("group/leave", Json::Object({{"group_id", left}}),
             [this, next, done = std::move(done)](const Answer& answer) {
                 if (!answer.Ok()) return done();
                 _guild = -1;
                 _joined = false;
                 Join(next, [this, done] {
                     JoinChannel();
                     done();
                 });
             });
    }

    int _index;
    std::mt19937 _dice;
    std::string _token, _id, _saved;
    /// Saves sent after the last acknowledged one whose answer never came.
    std::set<std::string> _unconfirmed;
    int _saves = 0, _lines = 0, _guild = -1;
    int64_t _asked = 0;
    bool _leader = false, _busy = false, _joined = false, _befriended = false;
    std::unique_ptr<QWebSocket> _socket;
    std::map<std::string, std::function<void(const Json&)>> _waiting;
};

std::optional<Options> ParseOptions(const std::vector<std::string>& args) {
    if (args.size() % 2 != 0) return std::nullopt;
    Options options;
    for (size_t i = 0; i < args.size(); i += 2) {
        const int value = Strings::TryParseInt(args[i + 1]).value_or(-1);
        if (args[i] == "--players") options.players = value;
        else if (args[i] == "--seconds") options.seconds = value;
        else if (args[i] == "--restarts") options.restarts = value;
        else if (args[i] == "--fault" && args[i + 1] == "lose-acknowledged") options.fault = args[i + 1];
        else return std::nullopt;
    }
    // Bounded, so that nobody floods the machine by a slip of the finger.
    if (options.players < 2 || options.players > MostPlayers || options.seconds < 10 || options.seconds > LongestRun ||
        options.restarts < 0 || options.restarts > 10)
        return std::nullopt;
    return options;
}

void Wait(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Print(const char* what, const Tally& tally, bool lines = false) {
    std::printf("  %-11s acknowledged %7lld  read back %7lld", what, static_cast<long long>(tally.acknowledged),
                static_cast<long long>(tally.readBack));
    if (lines) std::printf("  beyond the history's limit %6lld", static_cast<long long>(tally.beyondLimit));
    std::printf("  lost %lld\n", static_cast<long long>(tally.lost));
}

/// Reads back what every player and guild had the server keep, while nobody acts.
void CheckAll(const std::string& when, std::vector<std::unique_ptr<Player>>& players) {
    Check& current = figures.checks.emplace_back();
    current.when = when;
    check = &current;
    int checking = 0;
    for (auto& player : players) {
        ++checking;
        player->Check([&] { --checking; });
        Wait(20);
    }
    for (Guild& guild : guilds) {
        if (guild.id.empty() || !guild.founder) continue;
        ++checking;
        guild.founder->Connected([&] { guild.founder->ReadHistory(guild, [&] { --checking; }); });
    }
    for (int second = 0; second < 120 && checking > 0; ++second) Wait(1000);
    if (checking > 0) current.losses.push_back(std::to_string(checking) + " checks got no answer");
    if (current.unanswered > 0)
        current.losses.push_back(std::to_string(current.unanswered) + " reads got no answer from the server");
    check = nullptr;

    std::printf("read back %s:\n", when.c_str());
    Print("chat lines", current.lines, true);
    Print("presents", current.presents);
    Print("saves", current.saves);
    constexpr size_t MostShown = 20;
    for (size_t i = 0; i < current.losses.size() && i < MostShown; ++i)
        std::printf("  LOST: %s\n", current.losses[i].c_str());
    if (current.losses.size() > MostShown) std::printf("  LOST: and %zu more\n", current.losses.size() - MostShown);
    std::fflush(stdout);
}

int Run(const Options& options) {
    QTemporaryDir folder;
    // The crowd comes from one address, as no real one does: the operator's setting lets it make all its accounts.
    std::ofstream(folder.path().toStdString() + "/settings.json")
        << Json::Object({{"backendSignUpsPerMinute", std::max(options.players, 1) * 60},
                         {"backendAddressCallBurst", std::max(options.players, 1) * 40},
                         {"backendAddressCallsPerSecond", std::max(options.players, 1) * 4}})
               .Dump();
    Server host(folder.path().toStdString(), options.fault);
    server = &host;
    QNetworkAccessManager manager;
    network = &manager;
    host.Start();
    const double memoryAtStart = host.MemoryMb();

    std::mt19937 dice(8470);
    guilds.resize(static_cast<size_t>((options.players + PlayersPerGuild - 1) / PlayersPerGuild));
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < options.players; ++i) players.push_back(std::make_unique<Player>(i, dice));
    for (int i = 0; i + 1 < options.players; i += 2) {
        players[i]->friendOf = players[i + 1].get();
        players[i + 1]->friendOf = players[i].get();
    }
    for (auto& player : players) player->Begin();

    // Each player acts about every two seconds.
    QTimer acting;
    QObject::connect(&acting, &QTimer::timeout, [&] {
        for (auto& player : players)
            if (std::uniform_int_distribution(0, 19)(dice) == 0) player->Act();
    });
    acting.start(100);

    // The clock of the play alone: the checks stop it.
    QElapsedTimer clock;
    clock.start();
    int64_t checkingMs = 0, checkRequests = 0, checkFrames = 0;
    const auto played = [&] { return clock.elapsed() - checkingMs; };
    const auto checkAll = [&](const std::string& when) {
        acting.stop();
        QElapsedTimer spent;
        spent.start();
        const int64_t requests = figures.requests, frames = figures.framesHeard;
        // Answers under way arrive, and the sockets come back after a restart.
        Wait(5000);
        CheckAll(when, players);
        checkRequests += figures.requests - requests;
        checkFrames += figures.framesHeard - frames;
        checkingMs += spent.elapsed();
        acting.start(100);
    };
    const int64_t total = options.seconds * 1000LL;
    for (int restart = 1; restart <= options.restarts; ++restart) {
        Wait(static_cast<int>(total * restart / (options.restarts + 1) - played()));
        std::printf("killing the server at %llds\n", static_cast<long long>(played() / 1000));
        std::fflush(stdout);
        host.Kill();
        Wait(3000);
        host.Start();
        checkAll("after restart " + std::to_string(restart));
    }
    Wait(static_cast<int>(total - played()));
    const double memoryAtEnd = host.MemoryMb();
    const double elapsed = static_cast<double>(played()) / 1000;
    acting.stop();
    const int64_t requests = figures.requests - checkRequests, frames = figures.framesHeard - checkFrames;
    checkAll("at the end");
    acting.stop();
    host.Stop();

    std::printf("players %d, %.0f s of play, %d restarts\n", options.players, elapsed, options.restarts);
    std::printf("requests %lld (%.1f/s), socket frames heard %lld (%.1f/s), sent %lld\n",
                static_cast<long long>(requests), static_cast<double>(requests) / elapsed,
                static_cast<long long>(frames), static_cast<double>(frames) / elapsed,
                static_cast<long long>(figures.framesSent));
    std::printf("latency p50 %.1f ms, p99 %.1f ms\n", figures.Percentile(0.5), figures.Percentile(0.99));
    std::printf("refused %lld, unanswered (server down) %lld, server errors %lld\n",
                static_cast<long long>(figures.refused), static_cast<long long>(figures.unreachable),
                static_cast<long long>(figures.serverErrors));
    std::printf("server memory %.1f MB at the start, %.1f MB at the end\n", memoryAtStart, memoryAtEnd);
    size_t lines = 0;
    for (const Guild& guild : guilds) lines += guild.acknowledged.size();
    std::printf("chat lines acknowledged %zu in %zu guilds\n", lines, guilds.size());
    int64_t lost = 0;
    size_t losses = 0;
    for (const Check& done : figures.checks) {
        lost += done.lines.lost + done.presents.lost + done.saves.lost;
        losses += done.losses.size();
    }
    const bool sound = losses == 0 && figures.serverErrors == 0;
    if (sound) std::printf("nothing lost, no server errors\n");
    else
        std::printf("FAILED: %lld losses found over %zu checks, %lld server errors\n", static_cast<long long>(lost),
                    figures.checks.size(), static_cast<long long>(figures.serverErrors));
    return sound ? 0 : 1;
}

}  // namespace
}  // namespace orvale::load

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    try {
        if (const auto options = orvale::load::ParseOptions({argv + 1, argv + argc}))
            return orvale::load::Run(*options);
        std::fputs(orvale::load::Usage, stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 2;
}
