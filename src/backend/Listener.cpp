#include "backend/Listener.h"

#include <QAbstractHttpServer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <numbers>
#include <numeric>
#include <set>
#include <thread>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "backend/Readers.h"
#include "backend/RepeatedLines.h"
#include "backend/TextFragments.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/core/Log.h"

namespace orvale::backend {
namespace {

/// A failure of the server's own, not of the request: whoever runs it should hear of it. A flood of them (each call
/// refused while the disk is full or read-only) is told by its first and then counted, as its message says.
void LogFailure(const std::string& url, const HttpResponse& response) {
    const std::string message = Json::TryParse(response.body).value_or(Json())["message"].StringOr();
    const std::string why = message.empty() ? std::string() : " (" + message + ")";
    LogRepeated(LogLevel::Error, Format("Calls answered {0}{1}", response.status, why),
                Format("{0} answered {1}{2}", Url::Parse(url).value_or(Url{}).Path(), response.status, why));
}

/// The listener's own refusals, which a crowd brings by the thousand: told once, then counted.
void LogTurnedAway() {
    LogRepeated(LogLevel::Warning, "New connections turned away (503): no room for them",
                "New connections turned away (503): no room for them");
}
void LogOverdue() {
    LogRepeated(LogLevel::Warning, "Calls refused (503): they waited too long for their turn",
                "Calls refused (503): they waited too long for their turn");
}

/// The places that the proxy takes at the server for the players' calls, as its configuration gives them: few, so
/// that the turns among a crowd's calls go by the proxy's priorities rather than the order of the server's reads.
constexpr int ProxyCallPlaces = 16;
/// How long the most calls of the proxy's waiting at once for their syncs are remembered (ProxyPlaces).
constexpr qint64 ProxyWaitsLatelyMs = 1000;

/// The head of a request (its request line and headers) may hold this much, in this many lines at most. The game's
/// heads take under 1 KB in a dozen lines; parsing a head costs by its bytes and its lines, so that a stranger
/// who sends the largest heads without pause costs the server little more than one who sends the game's.
constexpr qint64 HeaderAllowance = 4 << 10;
constexpr qsizetype MaxHeadLines = 32;
/// How long the head of a request may take, from the connection's start or from the first byte of a later request.
/// How long a kept connection may stay silent once it has been answered is the listener's option.
constexpr int FirstRequestMs = 5'000;
/// A body may take this long, and a second more for each of these bytes that have come of it: an honest upload,
/// however slow its line, keeps going, and one that stalls or falls below that pace is ended.
constexpr int BodyGraceMs = 5'000;
constexpr qint64 SlowestUpload = 16 << 10;
/// How long a refused request's sender has to take its answer before the connection is reset, and how much of what
/// it still sends meanwhile is read and dropped: beyond that, nothing more is read, so that a sender that goes on
/// and on (a head or body of megabytes, refused again at every connection) costs the server no more than its answer.
constexpr int RefusedLingerMs = 1'000;
constexpr qint64 DropBytes = 16 << 10;
constexpr qint64 MostDroppedBytes = 4 * DropBytes;
/// What the bodies of the requests being received may hold in the server's memory together, and those of one
/// address: a body's announced length is set aside for it before it is read.
constexpr qint64 MaxBodyBytes = 64 << 20;
constexpr qint64 MaxBodyBytesPerAddress = 8 << 20;
/// The bodies of the calls, as against the saves': the large bodies leave this much of the pool to them.
constexpr qint64 SmallBody = 64 << 10;
constexpr qint64 SmallBodyRoom = 4 << 20;
/// What the bodies of one player may hold: two of the largest saves at once.
constexpr qint64 MaxBodyBytesPerAccount = 2 << 20;
/// How long a body has been coming in before its pace is judged, when the pool is short and the slowest must go.
constexpr qint64 BodyJudgedMs = 1'000;
/// Memory that the process's heap holds free beyond this, after a peak, goes back to the system at the next look.
constexpr size_t KeepFreeBytes = 4 << 20;
constexpr int TrimEveryMs = 2'000;
/// Keeps a quiet chat connection from looking idle.
constexpr int PingIntervalMs = 20'000;
/// The largest frame, and the largest message of several frames, that a chat connection may send. A frame that
/// announces more is refused by its header, before its body is read.
constexpr qint64 MaxFrameSize = 64 << 10;
/// What a chat connection's socket reads ahead of the frames it hands out: the rest waits in the kernel, which slows
/// the sender down. It reads little at a time, so that a flood is found out after a few frames rather than after
/// hundreds, and as much as a whole frame while one that does not fit is coming in.
constexpr qint64 ReadAhead = 4 << 10;
constexpr qint64 FrameReadAhead = MaxFrameSize + 64;
/// What may wait for its turn of one chat connection; beyond it, the connection is not read from until half has gone.
constexpr qint64 MaxQueuedBytes = 16 << 10;
constexpr qsizetype MaxQueuedFrames = 8;
/// How long the server answers waiting frames before it looks at what else has come in.
constexpr qint64 TurnSliceNs = 2'000'000;
/// A call that has waited this long for its turn is refused as a passing fault (HTTP 503, `Retry-After`); what a
/// caller has taken of the server's time fades by half in this long.
constexpr qint64 LongestQueuedMs = 2'000;
/// A call whose caller's budget holds it again within this long waits for it; one that would wait longer is refused
/// by the budget, with when to come back.
constexpr int LongestPacedMs = 1'000;
constexpr double SharesHalfLifeMs = 1'000;
/// A caller's share of the server's time, in milliseconds, beyond which all are as heavy; and how long a call's wait
/// weighs as a millisecond of share. A wait weighs little: no call waits beyond `LongestQueuedMs` anyway, and were a
/// second's wait worth a millisecond, a crowd of light callers' calls that have waited would go before a lighter
/// caller's fresh one, and a full server would answer the crowd and refuse the player. So the wait only orders callers
/// of much the same share, the oldest call first.
constexpr double HeavyShareMs = 50;
/// A write is charged its part of the disk's time (a commit's, a sync's) at most at the pace at which a slow disk takes
/// what it wrote. Beyond that the disk waited for itself: its own latency, another program's load, or a fold of the
/// whole log into the file that a commit makes now and then. A player whose chat line was the only write of a sync
/// that took half a second on a busy disk was charged all of it, weighed as the heaviest caller for seconds, and waited
/// behind every call of a crowd that wrote nothing until her calls were refused.
constexpr double SlowDiskBytesPerMs = 16 << 10;
constexpr double WaitEvensShareMs = 100'000;
/// How long a player's calls and chat frames may lately have waited for their turns, in all, and still keep the
/// game's pace, in milliseconds that fade by half each second as the shares do: a tenth of the time. A player at the
/// game's pace is answered in a few milliseconds a call, a few calls a second; a crowd that asks more than the server
/// answers always has a call waiting, however little each of its callers is answered. An address may wait as three
/// players. Every call of a caller within the pace goes before every call beyond it, and each of them by its caller's
/// share as before. Else a crowd that asks more than the server answers brings every share so low that a player who
/// signs up, or shares an address with one who does, weighs more than each of the crowd's callers and waits behind
/// them all, and is refused. What a turn waits for a slice or two before it and their commits counts for none of
/// it, so that a caller who asks ten times a second and is answered in its turn keeps its place; and a call counts
/// for 50 ms at most, so that what makes a caller beyond the pace is waiting often, not one long wait (behind the
/// shares of callers just come, while those of its address fade). But a call whose caller has more waiting behind it
/// when its turn comes (another call or frame of theirs in the queue, more frames of its chat connection) counts
/// whole: that caller has had a call waiting all along. Else a crowd whose turns come round more slowly than every
/// half second (a server that falls behind it, on a busy machine) counts as waiting a tenth of the time at most, and
/// its callers, whose shares fade while they wait, come to weigh as little as a player beside them, who waits
/// behind them all. Only the wait for a place counts: not what a call or turn waited while the log started again,
/// which holds every frame and every write whatever its place (WaitedItsPlace).
constexpr double PaceWaitedMs = 0.1 * SharesHalfLifeMs / std::numbers::ln2;
constexpr qint64 UnheldWaitMs = 10;
constexpr qint64 MostCountedWaitMs = 50;
constexpr double AddressPaceWaitedMs = 3 * PaceWaitedMs;
/// A caller whose share is below the next waiting caller's by this much (that many times over, and this many
/// milliseconds more) is answered at once, its slice ending with its call.
constexpr double LightBeside = 2;
constexpr double LightMarginMs = 0.1;
/// How often every waiting call is weighed again; between, each call keeps the place that it took as it came.
constexpr qint64 ReweighMs = 100;
/// Connections read again between two looks at the idle ones.
constexpr size_t LookAtIdleEvery = 8;
/// What may wait to be sent on one chat connection, of whatever kind: frames, pongs, a close. A connection that reads
/// too slowly for it is ended, so that a player who never reads holds no more than this on each of their few
/// connections.
constexpr qint64 MaxUnsentBytes = 256 << 10;
/// What the server sends that its player asked for beside their frames (the pongs to their pings) takes a unit of
/// their budget for each of these bytes: a pong to an empty ping is 2 bytes.
constexpr double ControlBytesPerUnit = 4;
/// A connection with frames waiting that takes none of them for this long (up to twice as long) has stopped reading.
constexpr int StalledMs = 5'000;
/// Connections of one address, and of them those that have not been answered a first request nor shown a good
/// session; and those of all addresses. The limits of the process's files lower them, so that no address can take
/// the files that others need: one address holds an eighth of the files, and half of that waiting.
constexpr int MaxPerAddress = 512;
constexpr int MaxWaitingPerAddress = 128;
constexpr int MaxWaiting = 1024;
/// Files that connections leave to the database and the turning away of others.
constexpr int SpareFiles = 64;
/// How long a server that starts waits for its port to be let go of, and the connections that may wait in the kernel
/// to be accepted (as many as the kernel lets a queue hold, 4,096 by default). A connection that finds the queue full
/// is not refused: its handshake is left unfinished, and it is taken in only when the client or the kernel tries
/// again, seconds later and later each time. A server stopped under a crowd (its machine asleep) wakes with its queue
/// full of connections given up on, and those of the games still there behind them; a larger queue holds more of
/// them, and the server takes those given up on off it at once.
constexpr int PortWaitMs = 10'000;
constexpr int ListenBacklog = 4096;
/// When accepting fails for want of files, it waits for a connection to end, and tries again after this at most.
constexpr int AcceptAgainMs = 250;

template <class Child>
Child* ChildOf(QObject* parent) {
    for (QObject* child : parent->children()) {
        if (auto* found = dynamic_cast<Child*>(child)) return found;
    }
    return nullptr;
}

/// Whether a whole head has come on the connection and waits unread in the kernel: its caller has asked, and waits
/// only for the server to read it.
bool HeadWaits(int fd) {
    char bytes[HeaderAllowance + 4];
    const ssize_t seen = fd < 0 ? -1 : recv(fd, bytes, sizeof bytes, MSG_PEEK | MSG_DONTWAIT);
    return seen > 0 && std::string_view(bytes, static_cast<size_t>(seen)).find("\r\n\r\n") != std::string_view::npos;
}

/// Ends the connection at once, and what the kernel still holds for it with it: a plain close would leave that to be
/// sent, to a peer that may never take it.
void Reset(QTcpSocket& socket) {
    if (const auto fd = static_cast<int>(socket.socketDescriptor()); fd >= 0) {
        const linger now{.l_onoff = 1, .l_linger = 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    }
    socket.abort();
}

/// Whether the other side of the connection has ended its stream, whatever it sent before.
bool SideEnded(int fd) {
    pollfd ended{.fd = fd, .events = POLLRDHUP, .revents = 0};
    return fd >= 0 && poll(&ended, 1, 0) > 0 && (ended.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

/// Tells a connection that was not listened to for a while of its end, if it has ended meanwhile: the end that came
/// while its signals were blocked was heard by nobody, and the connection is let go of only once it is.
void TellEnd(QTcpSocket& socket) {
    socket.blockSignals(false);
    if (socket.state() == QAbstractSocket::UnconnectedState) Q_EMIT socket.disconnected();
}

/// The property of a socket that holds the address of the client that a trusted proxy named for the connection.
constexpr const char* ClientProperty = "orvaleClient";

/// The path of the chat's handshake.
constexpr QByteArrayView ChatPath = "/ws";

/// A Host header's value as a URL's authority can hold it: a name, an address or a bracketed one, and a port.
bool IsHostName(QByteArrayView value) {
    static constexpr std::string_view Allowed = "-._~!$&'()*+,;=:%[]";
    return !value.isEmpty() && std::ranges::all_of(value, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               Allowed.find(c) != std::string_view::npos;
    });
}

/// The property of a socket that came through the trusted proxy, whatever its first line named.
constexpr const char* ProxiedProperty = "orvaleProxied";

/// Whether the connection came through the trusted proxy. Behind the proxy, a call that the server holds back holds
/// one of the proxy's few places at the server for as long, which the players of every other address wait for: there,
/// what would wait for its caller's budget, or be held before its refusal goes, is refused at once with when to come
/// back, which the game waits for.
bool Proxied(const QTcpSocket* socket) { return socket && socket->property(ProxiedProperty).toBool(); }

/// The address that a connection counts by: the client's that the trusted proxy named for it, or else its peer's.
QString ClientOf(const QTcpSocket& socket) {
    const QVariant named = socket.property(ClientProperty);
    return named.isValid() ? named.toString() : socket.peerAddress().toString();
}

/// The listener's own clock, in milliseconds.
qint64 NowMs() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

class Admission;

/// An epoll handle of a watch's own, made when first needed and closed with it.
class EpollWatch {
public:
    EpollWatch() = default;
    EpollWatch(const EpollWatch&) = delete;
    EpollWatch& operator=(const EpollWatch&) = delete;
    ~EpollWatch() {
        if (_epoll >= 0) close(_epoll);
    }

protected:
    int _epoll = -1;
};

/// The kept connections that wait idle for their next request, watched apart from the others through one descriptor
/// of their own. The event loop looks at every descriptor it watches at each of its turns, several of which each call
/// takes: thousands of idle connections cost every call of everyone else the time to look at them all. A connection
/// parked here is not watched by the loop until something comes on it (a request, or its end), and is then handed
/// back to it.
class IdleWatch : EpollWatch {
public:
    ~IdleWatch() { _notifier.reset(); }
    void Park(Admission& admission);
    void Unpark(Admission& admission);
    /// Reads at once what has come on the parked connections.
    void Woken();

private:
    std::unique_ptr<QSocketNotifier> _notifier;
    std::unordered_map<int, Admission*> _parked;
};

/// Reads at once what comes on the sockets that it watches, when asked to look, rather than at the loop's next turn:
/// the loop's turn under a crowd is its reading and answering of the crowd's calls, and what comes after the loop
/// has looked waits for all of it. Each socket is told once for each time something comes on it.
class ReadyWatch : EpollWatch {
public:
    void Add(QTcpSocket& socket) {
        const auto fd = static_cast<int>(socket.socketDescriptor());
        QSocketNotifier* reads = nullptr;
        for (QSocketNotifier* notifier : socket.findChildren<QSocketNotifier*>())
            if (notifier->type() == QSocketNotifier::Read) reads = notifier;
        if (fd < 0 || !reads) return;
        if (_epoll < 0 && (_epoll = epoll_create1(EPOLL_CLOEXEC)) < 0) return;
        epoll_event event{};
        event.events = EPOLLIN | EPOLLET;
        event.data.fd = fd;
        // A closed socket's descriptor leaves the watch by itself; one that is open again under the same number is
        // watched anew.
        if (epoll_ctl(_epoll, EPOLL_CTL_ADD, fd, &event) != 0 && epoll_ctl(_epoll, EPOLL_CTL_MOD, fd, &event) != 0)
            return;
        _watched[fd] = reads;
    }

    void Look() {
        if (_epoll < 0) return;
        std::array<epoll_event, 64> events{};
        const int got = epoll_wait(_epoll, events.data(), static_cast<int>(events.size()), 0);
        for (int i = 0; i < got; ++i) {
            const auto found = _watched.find(events[static_cast<size_t>(i)].data.fd);
            if (found == _watched.end()) continue;
            const QPointer<QSocketNotifier> reads = found->second;
            if (!reads) {
                _watched.erase(found);
                continue;
            }
            if (!reads->isEnabled()) continue;
            QEvent event(QEvent::SockAct);
            QCoreApplication::sendEvent(reads, &event);
        }
    }

private:
    std::unordered_map<int, QPointer<QSocketNotifier>> _watched;
};

/// The open connections, by the address they come from, and what the bodies that they are sending hold.
///
/// When the places run short, the address that holds the most connections gives one up for a newcomer of an address
/// that holds fewer: of its connections, its newest that waits unanswered, else its newest kept idle one, else its
/// newest that is busy, and its newest chat connection last, where it holds two more than the newcomer's address.
/// An address that holds as many as any other is turned away instead, so that an address that opens connections as
/// fast as they close takes places from none but those that hold as many, and another player's few connections (a
/// kept one idle between the game's calls, a chat connection) stay. When only the places of those that wait are
/// short, the address with the most of them, more than the newcomer's, gives up its newest, and a newcomer of an
/// address with as many is turned away. An address where a player has shown a good session counts two fewer of
/// them, for the calls that a game opens beside its kept and chat connections.
class Doors {
public:
    /// Whether a new connection of the address may come in, making room for it if need be. One that `asks`, having
    /// sent a whole head already, waits for nothing but its turn to be read: it takes none of the places of those
    /// that wait, and makes no room among them.
    bool Admits(const QString& address, bool asks);
    /// Whether a new connection of the address is to be turned away, as Admits would, without making room: told as
    /// soon as the connection is accepted, before anything is made for it.
    bool Refuses(const QString& address, bool asks);
    /// Counts the connection, among those that wait unless it asks already.
    void Add(Admission* admission, bool asks);
    /// Whether the new connection `fd` of the address asks already, where it matters: where the places of those
    /// that wait are short, for all or for its address. Elsewhere it is not looked at, and counts as one that waits.
    bool Asks(const QString& address, int fd) {
        if (!std::exchange(_measured, true)) Measure();
        return (_waiting >= _mostWaiting || HeldBy(address).second >= size_t(_mostWaitingPerAddress)) && HeadWaits(fd);
    }
    /// Takes the connection out of every count, once.
    void Remove(Admission* admission);
    /// The connection leaves the count of those that wait: it has been answered or has shown a good session.
    void Settle(Admission* admission);
    /// A kept connection that has nothing whole to ask, or that has again.
    void SetIdle(Admission* admission, bool idle);
    /// The connection has become a chat connection.
    void SetChat(Admission* admission);
    /// The connection has shown a good session.
    void SetPlayer(Admission* admission);
    /// Sets aside room for a body of that many bytes of the connection, closing slower bodies if the pool is short,
    /// or says that there is none.
    bool Reserve(Admission* admission, qint64 bytes);
    void Release(Admission* admission);
    /// How many more connections the files leave room for.
    int Room() {
        if (!std::exchange(_measured, true)) Measure();
        return _most - _open;
    }

    /// Called when a connection ends.
    std::function<void()> onFreed;
    /// Answers a connection that gives up its place before it asked anything, and closes it, apart from its socket;
    /// false when it cannot.
    std::function<bool(QTcpSocket&)> answerAway;
    /// Reads at once what has come on the kept connections that were idle.
    void LookAtIdle() { _idleWatch.Woken(); }

private:
    struct Count {
        int open = 0;
        /// Those that have shown a good session.
        int players = 0;
        /// Oldest first: those that wait, the kept ones that are idle, the chat connections, and all of them.
        std::list<Admission*> waiting, idle, chats, all;
        qint64 bodies = 0;
    };
    /// The limits for the files that the process may open, once it has raised its own: they are measured as the first
    /// connection comes.
    void Measure();
    bool _measured = false;
    void Forget(const QString& address) {
        const auto found = _counts.find(address);
        if (found != _counts.end() && found->second.open <= 0 && found->second.bodies <= 0) _counts.erase(found);
    }
    /// The connection that waits and makes room for a newcomer of the address: of the address with the most that
    /// wait, more than the newcomer's, the newest. None when no other address has more.
    Admission* WaitingVictim(const QString& address);
    /// How many of the address's connections wait, less two where one of them has shown a good session.
    static size_t WaitingWeight(const Count& count);
    /// Of the bodies that have come in for a second, larger than `above` (and of that address), the slowest.
    Admission* SlowBodyVictim(qint64 above = 0, const QString* address = nullptr);
    /// The connection that makes room for a newcomer of the address, which holds `open` connections: of the address
    /// that holds the most, more than `open`, the one that does least. None when no other address holds more.
    Admission* FairVictim(const QString& address, int open);
    /// Of the address's connections, the one that does least, and how much it does: 0 waits unanswered, 1 is kept
    /// idle, 2 is busy, 3 is a chat connection. The newest of each kind goes first.
    static std::pair<Admission*, int> LeastOf(const Count& count);
    /// What the address holds: its connections and those of them that wait.
    std::pair<int, size_t> HeldBy(const QString& address) const;

    std::map<QString, Count> _counts;
    std::map<std::string, qint64> _accountBodies;
    /// The connections whose bodies have room set aside.
    std::set<Admission*> _bodies;
    int _open = 0, _waiting = 0;
    /// What the bodies hold, and those of them larger than SmallBody.
    qint64 _bodyBytes = 0, _largeBodyBytes = 0;
    int _most = 16, _mostPerAddress = 4, _mostWaiting = 4, _mostWaitingPerAddress = 2;
    IdleWatch _idleWatch;
};

/// A connection's place in the count of its address, given back when the socket goes, and what it is doing.
class Admission final : public QObject {
public:
    Admission(QTcpSocket* socket, std::shared_ptr<Doors> doors, bool asks)
        : QObject(socket), socket(socket), address(ClientOf(*socket)), _doors(std::move(doors)) {
        _doors->Add(this, asks);
    }
    ~Admission() override { _doors->Remove(this); }
    /// The connection has ended before the server took it (its encryption's handshake failed or ran out of time):
    /// it leaves every count now, whenever its socket goes.
    void Leave() { _doors->Remove(this); }

    static Admission* Of(QTcpSocket* socket) { return ChildOf<Admission>(socket); }

    /// The connection has had its first answer, has shown a good session, or has become a chat connection.
    void Settle() { _doors->Settle(this); }
    /// A request's head has come whole, or its answer has gone and the connection waits for the next one.
    void Busy() { _doors->SetIdle(this, false); }
    void Idle() { _doors->SetIdle(this, true); }
    void Chat() { _doors->SetChat(this); }
    void Player() { _doors->SetPlayer(this); }
    /// Makes room for another: the connection leaves every count at once, and ends. One that is not listened to for
    /// now (its call waits for its turn, or its answer for the disk) is told of its end at the loop's next turn: it
    /// would never hear of it otherwise, and its socket would stay for as long as the server runs. One that has not
    /// asked yet (`unasked`) is answered 503 and closed as a connection turned away at the door is, where the door
    /// can; the others are reset.
    void Evict(bool unasked = false) {
        _doors->Remove(this);
        const bool deaf = socket->signalsBlocked();
        if (unasked && _doors->answerAway && _doors->answerAway(*socket)) socket->abort();
        else Reset(*socket);
        if (deaf) QTimer::singleShot(0, socket, [ended = socket] { TellEnd(*ended); });
    }
    /// Room for the body of the request that is coming in.
    bool Reserve(qint64 bytes) {
        Release();
        bodySince = NowMs();
        received = 0;
        return _doors->Reserve(this, bytes);
    }
    void Release() { _doors->Release(this); }

    QTcpSocket* const socket;
    const QString address;
    /// The player whose session the last head showed; empty for none.
    std::string account;
    /// Whether it counts among the connections, among those that wait, and among the idle ones of its address.
    bool counted = true, waiting = true, idle = false, chat = false;
    /// Whether it counts among those of its address that have shown a good session.
    bool player = false;
    /// When it was opened, or last became idle or a chat connection.
    qint64 since = NowMs();
    /// The place of the body being received: its room, when it began and what of it has come.
    qint64 reserved = 0, bodySince = 0, received = 0;
    /// Its place in the list of what it does (waiting, idle or chat), and among all the connections of its address.
    std::list<Admission*>::iterator place, among;
    /// Since when its next request may have waited unread, its connection's turn to be read again not come yet; -1
    /// when it has not (it was read as soon as it came).
    qint64 inLineSince = -1;
    /// The descriptor under which it is parked among the idle connections, or -1; the socket's notice of what comes.
    int parked = -1;
    QPointer<QSocketNotifier> reads;

private:
    std::shared_ptr<Doors> _doors;
};

void IdleWatch::Park(Admission& admission) {
    QTcpSocket& socket = *admission.socket;
    if (admission.parked >= 0 || qobject_cast<QSslSocket*>(&socket) || socket.bytesAvailable() > 0 ||
        socket.state() != QAbstractSocket::ConnectedState)
        return;
    if (!admission.reads) {
        for (QSocketNotifier* notifier : socket.findChildren<QSocketNotifier*>())
            if (notifier->type() == QSocketNotifier::Read) admission.reads = notifier;
    }
    const auto fd = static_cast<int>(socket.socketDescriptor());
    // A socket that reads nothing for now (its buffer full) is left as it is.
    if (fd < 0 || !admission.reads || !admission.reads->isEnabled()) return;
    if (_epoll < 0) {
        _epoll = epoll_create1(EPOLL_CLOEXEC);
        if (_epoll < 0) return;
        _notifier = std::make_unique<QSocketNotifier>(_epoll, QSocketNotifier::Read);
        QObject::connect(_notifier.get(), &QSocketNotifier::activated, [this] { Woken(); });
    }
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP;
    event.data.fd = fd;
    if (epoll_ctl(_epoll, EPOLL_CTL_ADD, fd, &event) != 0) return;
    // A connection that closed while parked left its descriptor to this one.
    if (const auto stale = _parked.find(fd); stale != _parked.end()) stale->second->parked = -1;
    _parked[fd] = &admission;
    admission.parked = fd;
    admission.reads->setEnabled(false);
}

void IdleWatch::Unpark(Admission& admission) {
    const int fd = std::exchange(admission.parked, -1);
    if (fd < 0) return;
    if (const auto found = _parked.find(fd); found != _parked.end() && found->second == &admission) {
        _parked.erase(found);
        epoll_ctl(_epoll, EPOLL_CTL_DEL, fd, nullptr);
    }
    if (admission.reads) admission.reads->setEnabled(true);
}

void IdleWatch::Woken() {
    std::array<epoll_event, 256> events{};
    std::vector<QPointer<QSocketNotifier>> woken;
    for (int got; (got = epoll_wait(_epoll, events.data(), static_cast<int>(events.size()), 0)) > 0;) {
        for (int i = 0; i < got; ++i) {
            const auto found = _parked.find(events[static_cast<size_t>(i)].data.fd);
            if (found == _parked.end()) {
                epoll_ctl(_epoll, EPOLL_CTL_DEL, events[static_cast<size_t>(i)].data.fd, nullptr);
                continue;
            }
            // Handed back to the loop.
            woken.push_back(found->second->reads);
            Unpark(*found->second);
        }
        if (got < static_cast<int>(events.size())) break;
    }
    // What came is read now, rather than at the loop's next turn: a connection that was idle is a player's who asks
    // little, and under a crowd the rest of a turn of the loop is its reading and answering of the crowd's calls.
    for (const QPointer<QSocketNotifier>& reads : woken) {
        if (!reads || !reads->isEnabled()) continue;
        QEvent event(QEvent::SockAct);
        QCoreApplication::sendEvent(reads, &event);
    }
}

void Doors::Measure() {
    rlimit files{};
    const long limit = getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY
                           ? static_cast<long>(std::min<rlim_t>(files.rlim_cur, 1 << 20))
                           : 1 << 20;
    _most = static_cast<int>(std::max(limit - SpareFiles, 16L));
    _mostPerAddress = std::min(MaxPerAddress, std::max(_most / 8, 4));
    _mostWaiting = std::min(MaxWaiting, std::max(_most / 4, 4));
    _mostWaitingPerAddress = std::min(MaxWaitingPerAddress, std::max(_mostPerAddress / 2, 2));
}

size_t Doors::WaitingWeight(const Count& count) {
    return count.waiting.size() - (count.players > 0 ? std::min<size_t>(count.waiting.size(), 2) : 0);
}

Admission* Doors::WaitingVictim(const QString& address) {
    const auto self = _counts.find(address);
    const size_t weight = self != _counts.end() ? WaitingWeight(self->second) : 0;
    const Count* crowd = nullptr;
    for (const auto& [other, count] : _counts) {
        if (other == address || count.waiting.empty() || WaitingWeight(count) <= weight) continue;
        if (!crowd || WaitingWeight(count) > WaitingWeight(*crowd) ||
            (WaitingWeight(count) == WaitingWeight(*crowd) &&
             count.waiting.front()->since < crowd->waiting.front()->since))
            crowd = &count;
    }
    return crowd ? crowd->waiting.back() : nullptr;
}

Admission* Doors::SlowBodyVictim(qint64 above, const QString* address) {
    const qint64 now = NowMs();
    Admission* slowest = nullptr;
    double slowestRate = 0;
    for (Admission* body : _bodies) {
        const qint64 elapsed = now - body->bodySince;
        if (elapsed < BodyJudgedMs || body->reserved <= above || (address && body->address != *address)) continue;
        const double rate = static_cast<double>(body->received) / static_cast<double>(elapsed);
        if (!slowest || rate < slowestRate) slowest = body, slowestRate = rate;
    }
    return slowest;
}

std::pair<Admission*, int> Doors::LeastOf(const Count& count) {
    if (!count.waiting.empty()) return {count.waiting.back(), 0};
    if (!count.idle.empty()) return {count.idle.back(), 1};
    for (auto it = count.all.rbegin(); it != count.all.rend(); ++it)
        if (!(*it)->chat) return {*it, 2};
    if (!count.chats.empty()) return {count.chats.back(), 3};
    return {nullptr, 4};
}

Admission* Doors::FairVictim(const QString& address, int open) {
    Admission* victim = nullptr;
    int most = open, least = 4;
    for (const auto& [other, count] : _counts) {
        // Only an address that holds more than the newcomer's, the most of them, and of those that hold as many,
        // the one whose connection does least. A player's chat connection goes for a newcomer that has shown nothing
        // yet only when its address holds two more: one that holds one is not pushed out by one that holds none.
        if (other == address || count.open <= open || count.open < most) continue;
        const auto [candidate, does] = LeastOf(count);
        if (!candidate || (count.open == most && victim && does >= least) || (does == 3 && count.open < open + 2))
            continue;
        victim = candidate, most = count.open, least = does;
    }
    return victim;
}

std::pair<int, size_t> Doors::HeldBy(const QString& address) const {
    const auto found = _counts.find(address);
    if (found == _counts.end()) return {0, 0};
    return {found->second.open, found->second.waiting.size()};
}

bool Doors::Refuses(const QString& address, bool asks) {
    if (!std::exchange(_measured, true)) Measure();
    const auto [open, waiting] = HeldBy(address);
    if (open >= _mostPerAddress || (!asks && waiting >= size_t(_mostWaitingPerAddress))) return true;
    return (_open >= _most && !FairVictim(address, open)) ||
           (!asks && _waiting >= _mostWaiting && !WaitingVictim(address));
}

bool Doors::Admits(const QString& address, bool asks) {
    if (Refuses(address, asks)) return false;
    if (_open >= _most) FairVictim(address, HeldBy(address).first)->Evict();
    if (!asks && _waiting >= _mostWaiting) {
        Admission* victim = WaitingVictim(address);
        if (!victim) return false;
        victim->Evict(true);
    }
    return true;
}

void Doors::Add(Admission* admission, bool asks) {
    Count& count = _counts[admission->address];
    ++count.open, ++_open;
    admission->among = count.all.insert(count.all.end(), admission);
    if (asks) admission->waiting = false;
    else admission->place = count.waiting.insert(count.waiting.end(), admission), ++_waiting;
}

void Doors::Settle(Admission* admission) {
    if (!admission->counted || !std::exchange(admission->waiting, false)) return;
    _counts[admission->address].waiting.erase(admission->place);
    --_waiting;
}

void Doors::SetIdle(Admission* admission, bool idle) {
    if (!admission->counted || admission->waiting || admission->idle == idle) return;
    auto& list = _counts[admission->address].idle;
    admission->idle = idle;
    if (idle) {
        admission->since = NowMs();
        admission->place = list.insert(list.end(), admission);
        _idleWatch.Park(*admission);
    } else {
        _idleWatch.Unpark(*admission);
        list.erase(admission->place);
    }
}

void Doors::SetChat(Admission* admission) {
    if (!admission->counted || admission->waiting || admission->idle || admission->chat) return;
    auto& chats = _counts[admission->address].chats;
    admission->chat = true;
    admission->since = NowMs();
    admission->place = chats.insert(chats.end(), admission);
}

void Doors::SetPlayer(Admission* admission) {
    if (!admission->counted || std::exchange(admission->player, true)) return;
    ++_counts[admission->address].players;
}

void Doors::Remove(Admission* admission) {
    if (!admission->counted) return;
    if (std::exchange(admission->player, false)) --_counts[admission->address].players;
    Release(admission);
    Settle(admission);
    SetIdle(admission, false);
    if (std::exchange(admission->chat, false)) _counts[admission->address].chats.erase(admission->place);
    admission->counted = false;
    _counts[admission->address].all.erase(admission->among);
    --_counts[admission->address].open, --_open;
    Forget(admission->address);
    if (onFreed) onFreed();
}

bool Doors::Reserve(Admission* admission, qint64 bytes) {
    Count& count = _counts[admission->address];
    const bool signedIn = !admission->account.empty();
    // A small body goes past its address's share of saves coming in, the slowest of which goes for it: players behind
    // one address go on calling while others there send their saves.
    while (count.bodies + bytes > MaxBodyBytesPerAddress) {
        Admission* victim = bytes <= SmallBody ? SlowBodyVictim(SmallBody, &admission->address) : nullptr;
        if (!victim) return false;
        victim->Evict();
    }
    if (signedIn) {
        const auto held = _accountBodies.find(admission->account);
        if ((held != _accountBodies.end() ? held->second : 0) + bytes > MaxBodyBytesPerAccount) return false;
    }
    // The large bodies leave room for the small ones of every call, however many of them come in slowly: the
    // calls of another player go on while a crowd's saves fill the rest.
    if (bytes > SmallBody && _bodyBytes + bytes > MaxBodyBytes - SmallBodyRoom) {
        while (_largeBodyBytes + bytes > MaxBodyBytes - SmallBodyRoom) {
            Admission* victim = SlowBodyVictim(SmallBody);
            if (!victim) return false;
            victim->Evict();
        }
    }
    // The pool is short: the slowest bodies go, so that those that come at a fair pace get through.
    while (_bodyBytes + bytes > MaxBodyBytes) {
        Admission* victim = SlowBodyVictim();
        if (!victim) return false;
        victim->Evict();
    }
    count.bodies += bytes, _bodyBytes += bytes;
    if (bytes > SmallBody) _largeBodyBytes += bytes;
    if (signedIn) _accountBodies[admission->account] += bytes;
    admission->reserved = bytes;
    _bodies.insert(admission);
    return true;
}

void Doors::Release(Admission* admission) {
    const qint64 bytes = std::exchange(admission->reserved, 0);
    if (bytes <= 0) return;
    _bodies.erase(admission);
    _counts[admission->address].bodies -= bytes, _bodyBytes -= bytes;
    if (bytes > SmallBody) _largeBodyBytes -= bytes;
    if (!admission->account.empty()) {
        const auto account = _accountBodies.find(admission->account);
        if (account != _accountBodies.end() && (account->second -= bytes) <= 0) _accountBodies.erase(account);
    }
    Forget(admission->address);
}

/// What the listener asks of the backend about a request whose head has come: the refusal, if any, and the player
/// whose good session it carries (empty for none).
using Gate = std::function<std::pair<std::optional<HttpResponse>, std::string>(const HttpRequest&, size_t)>;

QByteArray StatusLine(int status) {
    const char* reason = status == 400   ? "Bad Request"
                         : status == 401 ? "Unauthorized"
                         : status == 403 ? "Forbidden"
                         : status == 404 ? "Not Found"
                         : status == 411 ? "Length Required"
                         : status == 413 ? "Content Too Large"
                         : status == 429 ? "Too Many Requests"
                         : status == 431 ? "Request Header Fields Too Large"
                         : status == 503 ? "Service Unavailable"
                         : status == 505 ? "HTTP Version Not Supported"
                                         : "Error";
    return "HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\n";
}

/// What the connection becomes once a request has been answered, as its head asked: HTTP/1.1 keeps it unless the head
/// says "close", HTTP/1.0 closes it unless the head says "keep-alive". After a request that closes it, what else was
/// sent is not answered.
enum class Persistence { Keep, KeepAlive, Close, Unanswered };

/// Whether the text is a token of HTTP, as a header's name must be: letters, digits and the marks it allows.
bool IsToken(const QByteArray& text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

/// Whether the list of a Connection header holds the option, in any case.
bool HasOption(const QByteArray& list, const char* option) {
    for (const QByteArray& each : list.split(','))
        if (each.trimmed().compare(option, Qt::CaseInsensitive) == 0) return true;
    return false;
}

/// Whether the value of a Sec-WebSocket-Key is a nonce of 16 bytes in base64, as a handshake must send.
bool IsHandshakeKey(const QByteArray& key) {
    const auto decoded = QByteArray::fromBase64Encoding(key, QByteArray::AbortOnBase64DecodingErrors);
    return key.size() == 24 && decoded && decoded.decoded.size() == 16;
}

/// Whether the head, from `from` to `end`, ends a line otherwise than with CRLF: with a bare LF, or a CR that no LF
/// follows. A parser behind the server, or a proxy before it, may read such a line end another way than the server
/// does, so a head that holds one is refused whole.
bool HasBareLineEnd(const QByteArray& head, qsizetype from, qsizetype end) {
    for (qsizetype i = std::max<qsizetype>(from, 0); i < end; ++i) {
        if (head[i] == '\n' && (i == 0 || head[i - 1] != '\r')) return true;
        if (head[i] == '\r' && i + 1 < head.size() && head[i + 1] != '\n') return true;
    }
    return false;
}

/// Follows the requests of a connection as they come in, before the HTTP parser takes them, which would buffer
/// without limit: each head is judged before its body is read (a body too large for its call, or beyond what the
/// player's budget or the server's memory holds, is refused by its announced length), and a connection that makes
/// no progress is closed. It sees each byte before the parser does, since its reading is connected first.
class ConnectionGuard final : public QObject {
public:
    /// How the next request that the parser hands over is to be answered, in the order that their heads came.
    static Persistence NextAnswer(QTcpSocket* socket) {
        auto* guard = ChildOf<ConnectionGuard>(socket);
        if (!guard || guard->_answers.empty()) return Persistence::Keep;
        const Persistence next = guard->_answers.front();
        guard->_answers.pop_front();
        // The parser has taken the request: what the socket still holds was looked at already. After the last
        // request before a refused one, it is the refused one, which the parser is not to see.
        guard->_ahead = socket->bytesAvailable();
        if (guard->_holding && guard->_answers.empty()) guard->Drop();
        return next;
    }

    /// An answer to one of the connection's requests has been written. A connection whose other side has ended its
    /// stream closes once it owes no more answers and holds no request that the parser has not taken yet.
    static void Responded(QTcpSocket* socket) {
        auto* guard = ChildOf<ConnectionGuard>(socket);
        if (!guard) return;
        guard->_owed = std::max(guard->_owed - 1, 0);
        // The requests before a refused one have all been answered: its refusal goes next.
        if (guard->_holding && guard->_owed == 0) {
            guard->_holding = false;
            if (guard->_held) return guard->RefuseNow(*guard->_held);
        }
        if (socket->bytesAvailable() == 0) guard->EndIfDone();
    }

    ConnectionGuard(QTcpSocket* socket, Gate gate, int idleMs)
        : QObject(socket), _socket(socket), _gate(std::move(gate)), _idleMs(idleMs) {
        // A client may end its side of the stream once it has sent its request, and still read the answer: the
        // socket would close at once, with the answer that waits for its turn unsent.
        for (QSocketNotifier* notifier : socket->findChildren<QSocketNotifier*>()) {
            if (notifier->type() == QSocketNotifier::Read) _notifier = notifier;
        }
        if (_notifier && !qobject_cast<QSslSocket*>(socket)) _notifier->installEventFilter(this);
        _deadline.setSingleShot(true);
        connect(&_deadline, &QTimer::timeout, this, [this] { Expired(); });
        // No more than a head is taken in until it has been judged; the rest waits in the kernel.
        socket->setReadBufferSize(HeaderAllowance + 64);
        connect(socket, &QTcpSocket::bytesWritten, this, [this] { Answered(); });
        connect(socket, &QTcpSocket::readyRead, this, [this] { Read(); });
        _deadline.start(FirstRequestMs);
    }

private:
    /// The end of the other side's stream is not told to the socket while it owes an answer, holds what the parser
    /// has not taken yet (a body that came whole while the connection waited for its turn, or pipelined requests),
    /// or has an answer still to send: the socket would close at once and drop them. It is told nothing more, and
    /// closes once the last answer has gone.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A stream that ends within a body that the guard follows as it comes ends the connection as it comes.
        if (watched != _notifier || event->type() != QEvent::SockAct) return false;
        // A refusal still on its way goes out whole: the end of the stream would close the socket with it unsent.
        if (_refused) {
            if (_socket->bytesToWrite() == 0 || !HasEnded()) return false;
            _ended = true;
            _notifier->setEnabled(false);
            return true;
        }
        if ((_remaining > 0 && !_socket->signalsBlocked()) ||
            (_owed == 0 && _socket->bytesAvailable() == 0 && _socket->bytesToWrite() == 0))
            return false;
        if (!HasEnded()) return false;
        _ended = true;
        _notifier->setEnabled(false);
        // Not from within the socket's own notice, which closing would take away.
        QTimer::singleShot(0, this, [this] {
            if (_socket->bytesAvailable() == 0) EndIfDone();
        });
        return true;
    }

    /// Whether the other side has ended its stream, with nothing more to read before the end.
    bool HasEnded() const {
        const auto fd = static_cast<int>(_socket->socketDescriptor());
        char next = 0;
        return fd >= 0 && recv(fd, &next, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
    }

    /// Closes a connection whose other side has ended its stream once it owes no more answers but to a request whose
    /// body will never be whole; what it still sends goes first.
    void EndIfDone() {
        if (_ended && _owed <= (_remaining > 0 ? 1 : 0) && _socket->state() == QAbstractSocket::ConnectedState)
            _socket->disconnectFromHost();
    }

    void Read() {
        if (!_socket->isOpen()) return;
        if (_refused) return Drop();
        // What comes after a refused head is read by nobody, once the requests before it are with the parser.
        if (_holding) {
            if (_answers.empty()) Drop();
            return;
        }
        // After the parser has read: of a connection whose other side has ended its stream, what is left without a
        // head judged in it will never be whole.
        if (!std::exchange(_following, true)) connect(_socket, &QTcpSocket::readyRead, this, [this] { EndIfDone(); });
        const QByteArray bytes = _socket->peek(_socket->bytesAvailable());
        // The parser reads all that comes but what follows a request that it has taken whole, which it takes once
        // that one is answered: only what came after that is new.
        qsizetype at = std::min<qsizetype>(std::exchange(_ahead, 0), bytes.size());
        while (at < bytes.size() && !_refused && !_holding && !_upgraded) {
            if (_remaining > 0) {
                const qint64 taken = std::min<qint64>(_remaining, bytes.size() - at);
                _remaining -= taken, at += taken;
                if (_remaining == 0) {
                    Done();
                } else if (Admission* admission = Admission::Of(_socket)) {
                    admission->received += taken;
                    KeepPace(admission);
                }
                continue;
            }
            if (!std::exchange(_headTimed, true)) _deadline.start(FirstRequestMs);
            const qsizetype before = _head.size();
            _head.append(bytes.constData() + at, std::min<qsizetype>(bytes.size() - at, HeaderAllowance + 4 - before));
            const qsizetype end = _head.indexOf("\r\n\r\n", std::max<qsizetype>(before - 3, 0));
            // Only CRLF ends the lines of a head, as it does for the parser's checks here.
            if (HasBareLineEnd(_head, before - 1, end < 0 ? _head.size() : end + 4)) return Refuse({400, ""});
            if (end < 0) {
                if (_head.size() > HeaderAllowance) Refuse({431, ""});
                return;
            }
            at += end + 4 - before;
            _head.truncate(end + 4);
            Judge();
            _head.clear();
        }
    }

    /// The head of a request has come whole.
    void Judge() {
        if (_head.count('\n') > MaxHeadLines + 1) return Refuse({431, ""});
        const QList<QByteArray> lines = _head.trimmed().split('\n');
        const QList<QByteArray> request = lines.front().trimmed().split(' ');
        if (request.size() != 3) return Refuse({400, ""});
        // HTTP/1.0 and every 1.x are served as HTTP/1.1 serves them; another major version is refused as such.
        const QByteArray& version = request[2];
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        const bool wellFormed = version.size() == 8 && version.startsWith("HTTP/") && digit(version[5]) &&
                                version[6] == '.' && digit(version[7]);
        if (!wellFormed) return Refuse({400, ""});
        if (version[5] != '1') return Refuse({505, ""});
        const bool oldVersion = version[7] == '0';
        HttpRequest head{.method = request[0].toStdString(),
                         .url = "http://server" + request[1].toStdString(),
                         .headers = {{PeerHeader, ClientOf(*_socket).toStdString()}}};
        std::optional<qint64> length;
        bool upgrade = false, hasKey = false, hasVersion = false, otherVersion = false;
        int hosts = 0;
        bool goodHost = false;
        QByteArray connection;
        // A NUL is in no head of the standard's, and would cut a header short for whoever reads it next.
        if (_head.contains('\0')) return Refuse({400, ""});
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].chopped(lines[i].endsWith('\r') ? 1 : 0);
            const qsizetype colon = line.indexOf(':');
            // A header's name is a token, up to its colon: with a space before the colon, or a line that begins
            // with one, the next reader may take it for another header than this one does.
            if (colon <= 0 || !IsToken(line.left(colon))) return Refuse({400, ""});
            const QByteArray name = line.left(colon).toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length") {
                // Digits alone: no sign, no space and no second value.
                const bool digits =
                    !value.isEmpty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
                bool number = false;
                const qint64 announced = value.toLongLong(&number);
                if (!digits || !number || (length && *length != announced)) return Refuse({400, ""});
                length = announced;
            } else if (name == "transfer-encoding") {
                // Every caller of this server says how long its body is; a body in chunks would be read unbounded.
                return Refuse({411, ""});
            } else if (name == "authorization") {
                head.headers.emplace_back("Authorization", value.toStdString());
            } else if (name == "upgrade") {
                upgrade = value.compare("websocket", Qt::CaseInsensitive) == 0;
            } else if (name == "connection") {
                connection += "," + value;
            } else if (name == "host") {
                ++hosts;
                goodHost = IsHostName(value);
            } else if (name == "sec-websocket-key") {
                hasKey = !hasKey && IsHandshakeKey(value);
            } else if (name == "sec-websocket-version") {
                hasVersion = true;
                otherVersion = otherVersion || value != "13";
            }
        }
        if (upgrade) {
            // A handshake that lacks what the standard asks of it is answered, and the connection goes.
            if (head.method != "GET" || oldVersion || !HasOption(connection, "upgrade") || !hasKey || !hasVersion)
                return Refuse({400, ""});
            // One host, as a name or an address with its port: the socket's own handshake would drop any other
            // unanswered, and look at the socket it had closed.
            if (hosts != 1 || !goodHost) return Refuse({400, ""});
            if (otherVersion) return Refuse({.status = 400, .headers = {{"Sec-WebSocket-Version", "13"}}});
            // The chat is at its own path alone, as the proxy routes it, written as it is: at another ("/ws/", "/WS",
            // "/game/../ws"), the handshake is not found, before anything is upgraded.
            const qsizetype query = request[1].indexOf('?');
            if ((query < 0 ? request[1] : request[1].left(query)) != ChatPath) return Refuse({404, ""});
        }
        const qint64 body = length.value_or(0);
        const auto [refusal, account] = _gate(head, static_cast<size_t>(body));
        if (refusal) return Refuse(*refusal);
        Admission* admission = Admission::Of(_socket);
        if (admission) {
            admission->Busy();
            admission->account = account;
            // A player with a good session is served whatever the connections that wait without one hold.
            if (!account.empty()) admission->Settle(), admission->Player();
        }
        if (upgrade) {
            _upgraded = true;
            return;
        }
        // Once a request has asked for the end, the parser still takes what follows, which goes unanswered.
        const bool closes = oldVersion ? !HasOption(connection, "keep-alive") : HasOption(connection, "close");
        if (body > 0 && admission && !admission->Reserve(body)) {
            LogRepeated(LogLevel::Warning, "Calls refused (503): no room for their bodies",
                        "Calls refused (503): no room for their bodies");
            return Refuse({503, ""});
        }
        if (!_closing) ++_owed;
        _answers.push_back(_closing     ? Persistence::Unanswered
                           : closes     ? Persistence::Close
                           : oldVersion ? Persistence::KeepAlive
                                        : Persistence::Keep);
        _closing = _closing || closes;
        if (body == 0) return Done();
        // The parser keeps the whole request until it is complete.
        if (const qint64 room = HeaderAllowance + body + 64; _socket->readBufferSize() < room)
            _socket->setReadBufferSize(room);
        _remaining = body;
        if (admission) KeepPace(admission);
        else _deadline.start(static_cast<int>(std::min<qint64>(BodyGraceMs + body * 1000 / SlowestUpload, 600'000)));
    }

    /// The connection's time has run out. A kept connection whose silence has lasted its time may yet have a request
    /// waiting, unread, in the kernel: one that came while the server could not look (its process stopped and woken
    /// again, its machine asleep), whose time runs out as the server wakes. That request came in time: it is read and
    /// answered, its head given the time that any head has, rather than cut with the connection.
    void Expired() {
        if (!_headTimed && _head.isEmpty() && _remaining == 0 && !_refused && !_holding && Waiting()) {
            _headTimed = true;
            _deadline.start(FirstRequestMs);
            // A parked connection is handed back to the loop, which reads it at its next turn.
            if (Admission* admission = Admission::Of(_socket)) admission->Busy();
            return;
        }
        _socket->disconnectFromHost();
    }

    /// Whether bytes wait to be read, in the socket or in the kernel.
    bool Waiting() const {
        if (_socket->bytesAvailable() > 0) return true;
        const auto fd = static_cast<int>(_socket->socketDescriptor());
        int waiting = 0;
        return fd >= 0 && ioctl(fd, FIONREAD, &waiting) == 0 && waiting > 0;
    }

    /// A body must keep its pace: the grace, and a second for each SlowestUpload bytes that have come so far.
    void KeepPace(const Admission* admission) {
        const qint64 allowed = BodyGraceMs + admission->received * 1000 / SlowestUpload;
        _deadline.start(static_cast<int>(std::clamp<qint64>(allowed - (NowMs() - admission->bodySince), 0, 600'000)));
    }

    /// The request has come whole; the parser takes it next.
    void Done() {
        if (Admission* admission = Admission::Of(_socket)) admission->Release();
        _headTimed = false;
        _deadline.start(_idleMs);
    }

    void Answered() {
        Admission* admission = Admission::Of(_socket);
        if (admission) admission->Settle();
        if (_remaining == 0 && _head.isEmpty() && !_refused) {
            _headTimed = false;
            _deadline.start(_idleMs);
            // Kept, with nothing to ask: the first to go when places run short.
            if (admission && _socket->bytesToWrite() == 0) admission->Idle();
        }
    }

    /// Refuses the request whose head has come, once the requests that came before it have been answered, in their
    /// order; a request after one that ends the connection is not answered at all.
    void Refuse(const HttpResponse& response) {
        if (_owed == 0) return RefuseNow(response);
        _holding = true;
        if (!_closing) _held = response;
        _head.clear();
    }

    /// Answers at once and closes: the parser sees nothing more of the connection. What the sender still sends is
    /// read and dropped for a moment after the answer has gone, so that the answer reaches them before the close.
    void RefuseNow(const HttpResponse& response) {
        // Closed meanwhile (to make room for another): there is nobody to answer.
        if (!_socket->isOpen()) return;
        _refused = true;
        _deadline.stop();
        _socket->setReadBufferSize(DropBytes);
        QByteArray headers;
        for (const auto& [name, value] : response.headers)
            headers += QByteArray::fromStdString(name) + ": " + QByteArray::fromStdString(value) + "\r\n";
        _socket->write(StatusLine(response.status) + headers +
                       "Content-Type: application/octet-stream\r\nContent-Length: " +
                       QByteArray::number(qsizetype(response.body.size())) + "\r\nConnection: close\r\n\r\n" +
                       QByteArray::fromStdString(response.body));
        connect(_socket, &QTcpSocket::bytesWritten, this, [this] {
            if (_socket->bytesToWrite() > 0) return;
            if (const auto fd = static_cast<int>(_socket->socketDescriptor()); fd >= 0) ::shutdown(fd, SHUT_WR);
        });
        Drop();
        QTimer::singleShot(RefusedLingerMs, _socket, [socket = _socket] {
            // Its end must be told, so that the socket is let go of, also an end that came while nothing was heard.
            const bool deaf = socket->signalsBlocked();
            socket->blockSignals(false);
            if (deaf && socket->state() == QAbstractSocket::UnconnectedState) Q_EMIT socket->disconnected();
            else Reset(*socket);
        });
    }

    /// Reads and forgets what has come: the parser, which keeps a request's bytes until it has it whole, lets go of
    /// them too.
    void Drop() {
        if (_socket->isTransactionStarted()) _socket->commitTransaction();
        _dropped += _socket->readAll().size();
        if (!_refused || _dropped < MostDroppedBytes || _socket->bytesToWrite() > 0) return;
        // The answer is with the kernel. Once the other side has taken it whole, the connection goes at once; until
        // then, what comes after it waits in the kernel, unread by anyone, and the socket holds next to nothing.
        const auto fd = static_cast<int>(_socket->socketDescriptor());
        int unsent = 0;
        if (fd >= 0 && ioctl(fd, SIOCOUTQ, &unsent) == 0 && unsent == 0) {
            // At the loop's next turn, deaf meanwhile: the HTTP server reads the socket after this, at the same notice
            // of what came, and would read a socket that is closed already.
            _socket->blockSignals(true);
            QTimer::singleShot(0, _socket, [socket = _socket] {
                socket->blockSignals(false);
                Reset(*socket);
            });
            return;
        }
        if (fd >= 0) ::shutdown(fd, SHUT_WR);
        _socket->setReadBufferSize(1);
        _socket->blockSignals(true);
    }

    QTcpSocket* _socket;
    Gate _gate;
    const int _idleMs;
    QTimer _deadline;
    QByteArray _head;
    /// What the body of the request coming in still lacks.
    qint64 _remaining = 0;
    /// What has been read and dropped since the request was refused.
    qint64 _dropped = 0;
    bool _headTimed = true, _upgraded = false, _refused = false;
    /// The socket's notice of what has come; the answers owed for requests whose heads were judged; whether the
    /// other side has ended its stream.
    QSocketNotifier* _notifier = nullptr;
    int _owed = 0;
    bool _ended = false;
    /// Of what the socket holds, the bytes at its start that have been looked at already (requests that follow one
    /// that the parser took); whether the parser's reading is followed.
    qsizetype _ahead = 0;
    bool _following = false;
    /// How each request judged and not yet handed over is to be answered; and whether one of them ends the connection.
    std::deque<Persistence> _answers;
    bool _closing = false;
    /// Whether a head was refused behind requests still owed answers, and the refusal that follows their answers.
    bool _holding = false;
    std::optional<HttpResponse> _held;
};

/// The longest line that a proxy sends before a connection's own bytes, its line end included.
constexpr size_t MaxProxyLine = 107;

/// The client's address in the line that a proxy sends first on each connection, without its line end:
/// "PROXY TCP4 <client> <proxy> <client's port> <proxy's port>", or TCP6. Empty for "PROXY UNKNOWN...", which names
/// nobody: the connection then counts by its own address. Nothing for a line of another form.
std::optional<QString> ClientOfProxyLine(std::string_view line) {
    if (line.starts_with("PROXY UNKNOWN")) return QString();
    const QList<QByteArray> fields = QByteArray(line.data(), static_cast<qsizetype>(line.size())).split(' ');
    if (fields.size() != 6 || fields[0] != "PROXY" || (fields[1] != "TCP4" && fields[1] != "TCP6")) return {};
    const int family = fields[1] == "TCP4" ? AF_INET : AF_INET6;
    in6_addr bytes{};
    for (const int i : {2, 3})
        if (inet_pton(family, fields[i].constData(), &bytes) != 1) return {};
    for (const int i : {4, 5}) {
        bool number = false;
        const int port = fields[i].toInt(&number);
        if (!number || port < 0 || port > 65535) return {};
    }
    return QHostAddress(QString::fromLatin1(fields[2])).toString();
}

/// The connections of the trusted proxy whose first line has not come yet. Each is read up to the end of that line
/// and no further, then handed over with the client's address, so that the server sees the connection as if it came
/// from the client; one that sends another line, none within the time of a head, or too many at once, is closed.
class ProxyLines final : public QObject {
public:
    explicit ProxyLines(std::function<void(int, const QString&)> onClient) : _onClient(std::move(onClient)) {
        connect(&_sweep, &QTimer::timeout, this, [this] {
            for (auto it = _waiting.begin(); it != _waiting.end();) {
                const int fd = it++->first;
                if (NowMs() - _waiting.at(fd).since > FirstRequestMs) Drop(fd);
            }
            if (_waiting.empty()) _sweep.stop();
        });
    }
    ~ProxyLines() override {
        while (!_waiting.empty()) Drop(_waiting.begin()->first);
    }

    void Add(int fd) {
        if (_waiting.size() >= MaxWaiting) return void(::close(fd));
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        _waiting[fd] = {.notifier = notifier, .since = NowMs()};
        connect(notifier, &QSocketNotifier::activated, this, [this, fd] { Read(fd); });
        if (!_sweep.isActive()) _sweep.start(FirstRequestMs / 5);
    }

private:
    struct Waiting {
        QSocketNotifier* notifier;
        qint64 since;
        std::string line;
    };

    void Read(int fd) {
        Waiting& waiting = _waiting.at(fd);
        char bytes[MaxProxyLine];
        const size_t room = MaxProxyLine - waiting.line.size();
        const ssize_t seen = recv(fd, bytes, room, MSG_PEEK);
        if (seen < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        if (seen <= 0) return Drop(fd);
        // Takes what belongs to the line, up to its end: what follows is the connection's own.
        const auto end = std::string_view(bytes, static_cast<size_t>(seen)).find('\n');
        const size_t take = end == std::string_view::npos ? static_cast<size_t>(seen) : end + 1;
        if (recv(fd, bytes, take, 0) != static_cast<ssize_t>(take)) return Drop(fd);
        waiting.line.append(bytes, take);
        if (!waiting.line.ends_with('\n')) {
            if (waiting.line.size() >= MaxProxyLine ||
                !std::string_view("PROXY ").starts_with(waiting.line.substr(0, 6)))
                Drop(fd);
            return;
        }
        const std::optional<QString> client =
            waiting.line.ends_with("\r\n")
                ? ClientOfProxyLine(std::string_view(waiting.line).substr(0, waiting.line.size() - 2))
                : std::nullopt;
        if (!client) return Drop(fd);
        Forget(fd);
        _onClient(fd, *client);
    }

    void Forget(int fd) {
        const auto found = _waiting.find(fd);
        if (found == _waiting.end()) return;
        delete found->second.notifier;
        _waiting.erase(found);
    }

    void Drop(int fd) {
        Forget(fd);
        ::close(fd);
    }

    std::function<void(int, const QString&)> _onClient;
    std::map<int, Waiting> _waiting;
    QTimer _sweep;
};

/// The interface through which tools/serve takes its connections.
class Doorway {
public:
    virtual ~Doorway() = default;
    /// Listens on a socket that is bound and listening already, judging each request by its head through the gate.
    /// A connection from the trusted proxy, if one is named, counts by the client's address that its first line gives.
    virtual void Open(int listening, Gate gate, const QHostAddress& trustedProxy, int idleMs) = 0;
    /// Reads at once what has come on the kept connections that were idle, as the loop would at its next turn.
    virtual void LookAtIdle() = 0;
    /// Whether what a connection just taken in from that address has sent is read at once, as soon as it is taken
    /// in; otherwise the loop reads it at its next turn.
    std::function<bool(const QString& address)> readsAtOnce;
    /// Whether a new encrypted connection from that address may have its handshake made, which takes from its
    /// address's budget; unset, every one may.
    std::function<bool(const QString& address)> handshakes;
};

/// The connections turned away at the door, from their answer to their close. Closed with some of its request
/// unread, a connection is reset by the kernel, and the reset often reaches the caller before the answer does, which
/// it then never reads. So what has come of the request is read and dropped, the answer goes and the server's side of
/// the stream ends, before the connection is closed. They are held a moment longer, until the caller ends its side
/// too, so that what it sends meanwhile (a game writes its call once it is connected) is dropped as well: as many as
/// half of the files that the connections have left, and always a few, so that a crowd turned away holds no file that
/// another caller needs.
class TurnedAway {
public:
    TurnedAway() {
        _drain.setInterval(DrainEveryMs);
        QObject::connect(&_drain, &QTimer::timeout, [this] { Drain(); });
    }
    ~TurnedAway() {
        for (const auto& [fd, since] : _held) ::close(fd);
    }
    TurnedAway(const TurnedAway&) = delete;
    TurnedAway& operator=(const TurnedAway&) = delete;

    /// Answers `answer` on `fd`, which is this object's to close from now on; `room` is how many more connections
    /// the files leave room for.
    void Add(int fd, std::string_view answer, int room) {
        const bool ended = Ended(fd);
        send(fd, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_WR);
        if (ended || _held.size() >= std::max<size_t>(MostHeld, static_cast<size_t>(std::max(room, 0)) / 2)) {
            Close(fd);
            return;
        }
        if (!_clock.isValid()) _clock.start();
        _held.emplace_back(fd, _clock.elapsed());
        if (!_drain.isActive()) _drain.start();
    }

private:
    void Drain() {
        const qint64 now = _clock.elapsed();
        std::erase_if(_held, [now](const std::pair<int, qint64>& held) {
            const auto [fd, since] = held;
            if (!Ended(fd) && now - since < HeldMs) return false;
            Close(fd);
            return true;
        });
        if (_held.empty()) _drain.stop();
    }

    /// Reads and drops what has come, a request's worth at most; whether the caller has ended its side (or the
    /// connection has gone).
    static bool Ended(int fd) {
        std::array<char, 4096> dropped{};
        for (qint64 read = 0; read < DropBytes;) {
            const ssize_t got = recv(fd, dropped.data(), dropped.size(), MSG_DONTWAIT);
            if (got > 0) read += got;
            else return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
        }
        return false;
    }

    static void Close(int fd) {
        Ended(fd);
        ::close(fd);
    }

    std::deque<std::pair<int, qint64>> _held;
    QElapsedTimer _clock;
    QTimer _drain;
    static constexpr int DrainEveryMs = 20;
    /// A caller that writes its request once it is connected has sent it within this long.
    static constexpr qint64 HeldMs = 1000;
    static constexpr size_t MostHeld = 16;
};

/// Takes in the connections that their address and the server's files leave room for, and turns the others away at
/// once. It accepts them itself: when accepting fails for want of files, it pauses until a connection ends (or a
/// moment has passed), rather than trying again and again while the connection waits in the kernel.
template <class Server>
class Guarding final : public Server, public Doorway {
public:
    Guarding() {
        _again.setSingleShot(true);
        QObject::connect(&_again, &QTimer::timeout, this, [this] { Resume(); });
        _doors->onFreed = [this] {
            if (_paused) _again.start(0);
        };
        // A connection that waits unasked and gives up its place for a newcomer reads why, as those turned away do:
        // closed at once, it was reset, and lost whatever answer it was about to read.
        _doors->answerAway = [this](QTcpSocket& socket) {
            const int fd = fcntl(static_cast<int>(socket.socketDescriptor()), F_DUPFD_CLOEXEC, 0);
            if (fd < 0) return false;
            LogTurnedAway();
            _turnedAway.Add(fd, Busy, RoomLeft());
            return true;
        };
    }
    ~Guarding() override {
        _doors->onFreed = nullptr;
        _doors->answerAway = nullptr;
    }

    void Open(int listening, Gate gate, const QHostAddress& trustedProxy, int idleMs) override {
        _gate = std::move(gate);
        _idleMs = idleMs;
        _trustedProxy = trustedProxy;
        if (!this->setSocketDescriptor(listening)) throw std::runtime_error("Cannot listen on the socket");
        // The server's own accepting stays off: it would try again at once, and for ever, when there are no files.
        this->pauseAccepting();
        _listening = listening;
        // An encrypted connection is handed over only once its handshake is done, which may take its client up to
        // the handshake's time: it counts among the connections of its address that wait from its first moment, as a
        // plain one does, so that an address that opens connections and never finishes their handshakes holds no
        // more places than one that never sends its head.
        if constexpr (std::is_base_of_v<QSslServer, Server>)
            QObject::connect(this, &QSslServer::startedEncryptionHandshake, this,
                             [this](QSslSocket* socket) { Handshaking(socket); });
        _incoming = new QSocketNotifier(listening, QSocketNotifier::Read, this);
        QObject::connect(_incoming, &QSocketNotifier::activated, this, [this] { AcceptAll(); });
    }

    void LookAtIdle() override {
        if (!_incoming) return;
        _doors->LookAtIdle();
        if (!_incoming->isEnabled()) return;
        AcceptAll();
        // What the connections just taken in have sent already is read now, of the addresses that ask little: a
        // crowd arriving from many addresses is read at the loop's turn, not before everyone else's calls.
        for (const QPointer<QTcpSocket>& socket : std::exchange(_fresh, {})) {
            int waiting = 0;
            const auto fd = socket ? static_cast<int>(socket->socketDescriptor()) : -1;
            if (fd < 0 || ioctl(fd, FIONREAD, &waiting) != 0 || waiting <= 0) continue;
            if (readsAtOnce && !readsAtOnce(ClientOf(*socket))) continue;
            for (QSocketNotifier* notifier : socket->findChildren<QSocketNotifier*>()) {
                if (notifier->type() != QSocketNotifier::Read || !notifier->isEnabled()) continue;
                QEvent event(QEvent::SockAct);
                QCoreApplication::sendEvent(notifier, &event);
                break;
            }
        }
    }

    QTcpSocket* nextPendingConnection() override {
        while (QTcpSocket* socket = Take()) {
            // Counted since its handshake began.
            if (Admission::Of(socket)) {
                new ConnectionGuard(socket, _gate, _idleMs);
                if (_fresh.size() < MostFresh) _fresh.emplace_back(socket);
                return socket;
            }
            if (const auto named = _clients.extract(static_cast<int>(socket->socketDescriptor()))) {
                socket->setProperty(ProxiedProperty, true);
                if (!named.mapped().isEmpty()) socket->setProperty(ClientProperty, named.mapped());
            }
            const QString client = ClientOf(*socket);
            const bool asks = _doors->Asks(client, static_cast<int>(socket->socketDescriptor()));
            if (_doors->Admits(client, asks)) {
                new Admission(socket, _doors, asks);
                new ConnectionGuard(socket, _gate, _idleMs);
                if (_fresh.size() < MostFresh) _fresh.emplace_back(socket);
                return socket;
            }
            TurnAway(socket);
        }
        return nullptr;
    }

private:
    /// An encrypted connection whose handshake has just begun takes its place among those of its address that wait,
    /// or is closed at once where its address holds as many as it may (no answer can reach it before its handshake).
    void Handshaking(QSslSocket* socket) {
        if (const auto named = _clients.extract(static_cast<int>(socket->socketDescriptor()))) {
            socket->setProperty(ProxiedProperty, true);
            if (!named.mapped().isEmpty()) socket->setProperty(ClientProperty, named.mapped());
        }
        if (!_doors->Admits(ClientOf(*socket), false)) {
            LogTurnedAway();
            QTimer::singleShot(0, socket, [socket] { socket->abort(); });
            return;
        }
        auto* admission = new Admission(socket, _doors, false);
        QObject::connect(socket, &QAbstractSocket::disconnected, admission, [admission] { admission->Leave(); });
    }

    /// Taking a connection turns the server's own accepting on again: it goes off before anything else can happen.
    QTcpSocket* Take() {
        const bool listening = _incoming && _incoming->isEnabled();
        if (_incoming) _incoming->setEnabled(false);
        QTcpSocket* socket = Server::nextPendingConnection();
        this->pauseAccepting();
        if (listening) _incoming->setEnabled(true);
        return socket;
    }

    void AcceptAll() {
        // Every connection that waits in the kernel is taken off its queue, as far as the files leave room for it,
        // so that the queue has room for those that come next: after the server was stopped (its machine asleep),
        // the queue is full of the connections of games that gave up meanwhile, and a game still there whose
        // connection finds it full waits for the kernel's next try, seconds later. They wait here instead, and are
        // handed over a few at each turn, so that a crowd at the door does not keep the server from those inside;
        // those whose other side has ended its stream go last, mostly games that gave up, whose answers nobody
        // reads (one that ended its side once its request had gone is answered all the same, while the files leave
        // room for it beside the others).
        const int room = std::max(_doors->Room(), HandedAtOnce);
        auto held = static_cast<int>(_ready.size() + _late.size());
        for (int i = 0; i < ListenBacklog && held < room; ++i) {
            sockaddr_storage peer{};
            socklen_t size = sizeof peer;
            const int socket =
                accept4(_listening, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket >= 0) {
                _warned = false;
                // An answer goes out as soon as it is written: without this, the last piece of a long one waits for
                // the caller to acknowledge the first, which a caller delays by some 40 ms.
                const int on = 1;
                setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                // A connection that no proxy speaks for counts by its own address, whatever it says of itself.
                _clients.erase(socket);
                if (!_trustedProxy.isNull() &&
                    _trustedProxy.isEqual(QHostAddress(reinterpret_cast<const sockaddr*>(&peer)),
                                          QHostAddress::TolerantConversion)) {
                    _proxyLines.Add(socket);
                    continue;
                }
                // Ended before it asked anything: there is nothing to answer. Ended since it asked: it waits for
                // the others, and is judged by its address once it is handed over, as all are.
                if (SideEnded(socket)) {
                    int waiting = 0;
                    if (ioctl(socket, FIONREAD, &waiting) != 0 || waiting <= 0 || held >= room - HandedAtOnce) {
                        ::close(socket);
                    } else {
                        _late.push_back(socket);
                        ++held;
                    }
                    continue;
                }
                // Turned away before the server makes anything for it: an address that opens connections as fast
                // as they close costs no more than this.
                const QString address = QHostAddress(reinterpret_cast<const sockaddr*>(&peer)).toString();
                if (_doors->Refuses(address, _doors->Asks(address, socket))) {
                    LogTurnedAway();
                    _turnedAway.Add(socket, Busy, _doors->Room() - held);
                    continue;
                }
                // A handshake that its address's budget does not hold is not begun: its side of the stream ends
                // with nothing said, which its client reads as a handshake that failed and tries again later.
                if constexpr (std::is_base_of_v<QSslServer, Server>) {
                    if (handshakes && !handshakes(address)) {
                        LogRepeated(LogLevel::Warning,
                                    "Encrypted connections closed before their handshakes: "
                                    "their addresses' budgets were spent",
                                    "Encrypted connections closed before their handshakes: their addresses' "
                                    "budgets were spent");
                        _turnedAway.Add(socket, {}, _doors->Room() - held);
                        continue;
                    }
                }
                _ready.push_back(socket);
                ++held;
                continue;
            }
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) Pause();
            break;
        }
        HandOver();
    }

    /// Hands a few of the connections taken in over to the HTTP server, those whose other side is still there first,
    /// and the rest at the next turn.
    void HandOver() {
        std::vector<int> accepted;
        // A few of the others at each turn all the same, so that a crowd that keeps coming starves none of them.
        for (auto [from, most] :
             {std::pair{&_ready, HandedAtOnce - LateAtOnce}, {&_late, HandedAtOnce}, {&_ready, HandedAtOnce}}) {
            while (!from->empty() && std::ssize(accepted) < most) {
                accepted.push_back(from->front());
                from->pop_front();
            }
        }
        if (accepted.empty()) return;
        if ((!_ready.empty() || !_late.empty()) && !std::exchange(_handingOver, true)) {
            QTimer::singleShot(0, this, [this] {
                _handingOver = false;
                HandOver();
            });
        }
        // The HTTP server takes every waiting connection at each word that one waits, and finds out who spoke by a
        // walk over all that it listens to: one word for the whole batch, not one for each connection.
        {
            const QSignalBlocker quiet(this);
            for (size_t i = 0; i + 1 < accepted.size(); ++i) this->incomingConnection(accepted[i]);
        }
        this->incomingConnection(accepted.back());
    }
    /// The connections taken in and not handed over yet: those whose other side is there, and those whose other
    /// side has ended its stream.
    std::deque<int> _ready, _late;
    bool _handingOver = false;
    static constexpr int HandedAtOnce = 64, LateAtOnce = 4;

    void Pause() {
        _paused = true;
        if (!std::exchange(_warned, true))
            Log::Warning("Out of files for new connections: accepting waits for one to end");
        _incoming->setEnabled(false);
        _again.start(AcceptAgainMs);
    }

    void Resume() {
        if (!std::exchange(_paused, false)) return;
        _incoming->setEnabled(true);
    }

    /// How many more connections the files leave room for, beside those taken in and not handed over yet.
    int RoomLeft() { return _doors->Room() - static_cast<int>(_ready.size() + _late.size()); }

    /// What a connection that finds no room is answered.
    static constexpr char Busy[] = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

    void TurnAway(QTcpSocket* socket) {
        LogTurnedAway();
        // The connection is answered apart from its socket, on a descriptor of its own that no child inherits.
        const int fd = fcntl(static_cast<int>(socket->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
        if (fd < 0) socket->write(Busy), socket->disconnectFromHost();
        else socket->abort();
        if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
        else QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (fd >= 0) _turnedAway.Add(fd, Busy, RoomLeft());
    }

    std::shared_ptr<Doors> _doors = std::make_shared<Doors>();
    Gate _gate;
    int _idleMs = 60'000;
    QHostAddress _trustedProxy;
    /// The clients that the trusted proxy named, by the connection, until the server takes the connection.
    std::map<int, QString> _clients;
    ProxyLines _proxyLines{[this](int fd, const QString& client) {
        _clients[fd] = client;
        this->incomingConnection(fd);
    }};
    int _listening = -1;
    QSocketNotifier* _incoming = nullptr;
    /// The connections taken in since the last look, to be read at the next.
    std::vector<QPointer<QTcpSocket>> _fresh;
    static constexpr size_t MostFresh = 64;
    QTimer _again;
    bool _paused = false, _warned = false;
    TurnedAway _turnedAway;
};

/// Grows the process's table of files, once, to what its connections may take. It grows by itself as files are
/// opened, and each time it grows in a process of several threads it waits until every other thread is out of its
/// way: the first crowd of connections to come (a server woken with its queue of connections full) took 60 ms to be
/// taken in, where the same connections took 7 ms once the table had grown.
void GrowFileTable(int file) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    const auto most = static_cast<int>(std::min<rlim_t>(files.rlim_cur, 1 << 16));
    if (most <= 1) return;
    if (const int top = dup2(file, most - 1); top >= 0 && top != file) close(top);
}

/// A socket that listens on the address and port, and may take the port over from a server that has just ended,
/// whose connections linger on it; 0 takes any free port. It waits for a port that another process still listens on,
/// as one killed in the middle of a write to the disk does until the write is done.
int ListenOn(const QHostAddress& address, int port) {
    sockaddr_storage storage{};
    socklen_t size = 0;
    const bool six = address.protocol() == QAbstractSocket::IPv6Protocol;
    if (six) {
        auto& in = reinterpret_cast<sockaddr_in6&>(storage);
        in.sin6_family = AF_INET6;
        in.sin6_port = htons(static_cast<uint16_t>(port));
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&in.sin6_addr, &bytes, sizeof in.sin6_addr);
        size = sizeof in;
    } else {
        auto& in = reinterpret_cast<sockaddr_in&>(storage);
        in.sin_family = AF_INET;
        in.sin_port = htons(static_cast<uint16_t>(port));
        in.sin_addr.s_addr = htonl(address.toIPv4Address());
        size = sizeof in;
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int socket = ::socket(six ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket < 0) throw std::runtime_error(std::string("Cannot open a socket: ") + std::strerror(errno));
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(socket, reinterpret_cast<const sockaddr*>(&storage), size) == 0 &&
            listen(socket, ListenBacklog) == 0) {
            GrowFileTable(socket);
            return socket;
        }
        const int error = errno;
        ::close(socket);
        if (error != EADDRINUSE || waited.elapsed() > PortWaitMs)
            throw std::runtime_error("Cannot listen on " + address.toString().toStdString() + ": " +
                                     std::strerror(error));
        QThread::msleep(50);
    }
}

QString PeerOf(const QHostAddress& address, quint16 port) { return address.toString() + " " + QString::number(port); }

/// The scheme, host and port that the caller reached the server by, as its Host line gives them, so that what the
/// server names (the promotion's pictures) can be fetched the same way. A host that is no plain name or address
/// leaves the neutral "server".
std::string OriginOf(const QHttpServerRequest& incoming, const QTcpSocket& socket) {
    const QUrl url = incoming.url();
    const QString host = url.host(QUrl::FullyEncoded);
    const bool plain = !host.isEmpty() && host.size() <= 253 && std::ranges::all_of(host, [](QChar c) {
        return (c.isLetterOrNumber() && c.unicode() < 128) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
    const bool secure = qobject_cast<const QSslSocket*>(&socket) != nullptr;
    std::string origin = secure ? "https://" : "http://";
    origin += plain ? (host.contains(':') ? "[" + host + "]" : host).toStdString() : "server";
    if (plain && url.port() > 0) origin += ":" + std::to_string(url.port());
    return origin;
}

/// Follows the frames that a chat connection's client sends, by their headers, and ends the connection at the first
/// frame that is not masked, as the standard requires of a server: a client masks every frame. It looks at what the
/// kernel holds for the socket as the socket is told that more has come, before the socket reads it, so that an
/// unmasked frame is never read. Where it stands in the stream comes from the kernel too (what it has received, less
/// what it still holds).
class MaskWatch final : public QObject {
public:
    MaskWatch(QTcpSocket* tcp, std::function<void()> unmasked)
        : QObject(tcp), _tcp(tcp), _unmasked(std::move(unmasked)) {
        for (QSocketNotifier* notifier : tcp->findChildren<QSocketNotifier*>()) {
            if (notifier->type() == QSocketNotifier::Read) _notifier = notifier;
        }
        const auto queued = Queued();
        if (!_notifier || !queued) {
            Log::Warning("Cannot follow a chat connection's frames");
            _done = true;
            return;
        }
        // What the socket has read already and not handed on, and what waits in the kernel.
        _next = _seen = queued->first - _tcp->bytesAvailable();
        if (_tcp->isOpen() && _tcp->bytesAvailable() > 0) Look(_tcp->peek(_tcp->bytesAvailable()), _seen);
        _notifier->installEventFilter(this);
    }

    /// How much of what the kernel holds now has been looked at, for whatever reads it after the watch: none is
    /// held back once the watch has stopped.
    qint64 LookedAhead() const { return _done ? std::numeric_limits<qint64>::max() : _ahead; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != _notifier || event->type() != QEvent::SockAct || _done) return false;
        _ahead = 0;
        const auto queued = Queued();
        if (!queued) return false;
        const auto [start, waiting] = *queued;
        if (waiting == 0) return false;
        _ahead = std::max<qint64>(_seen - start, 0);
        if (start > _seen) {
            // Read before it could be looked at: the watch no longer knows where the frames start.
            _done = true;
            Log::Warning("A chat connection's frames were read before they could be looked at");
            return false;
        }
        // As much as the socket will read now.
        const qint64 room = _tcp->readBufferSize() > 0 ? _tcp->readBufferSize() - _tcp->bytesAvailable() : waiting;
        const auto size = static_cast<qsizetype>(std::clamp<qint64>(std::min(room, waiting), 0, FrameReadAhead));
        if (size <= _seen - start) return false;
        _peeked.resize(size);
        const ssize_t got =
            recv(static_cast<int>(_tcp->socketDescriptor()), _peeked.data(), _peeked.size(), MSG_PEEK | MSG_DONTWAIT);
        if (got <= 0) return false;
        _peeked.truncate(got);
        const bool unmasked = Look(_peeked, start);
        _ahead = std::max<qint64>(_seen - start, 0);
        if (!unmasked) return false;
        // Not read at all, and the socket told of nothing more while it closes.
        _notifier->setEnabled(false);
        _unmasked();
        return true;
    }

    /// Where what the kernel holds for the socket starts in the stream, and how much it is.
    std::optional<std::pair<qint64, qint64>> Queued() const {
        const auto fd = static_cast<int>(_tcp->socketDescriptor());
        for (int tries = 0; fd >= 0 && tries < 4; ++tries) {
            int before = 0, after = 0;
            tcp_info info{};
            socklen_t size = sizeof info;
            if (ioctl(fd, SIOCINQ, &before) != 0 || getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
                ioctl(fd, SIOCINQ, &after) != 0)
                return std::nullopt;
            if (before != after) continue;
            // The kernel counts the end of the stream as a byte received: in the states that follow it (time wait,
            // close wait, last ack, closing).
            const bool ended =
                info.tcpi_state == 6 || info.tcpi_state == 8 || info.tcpi_state == 9 || info.tcpi_state == 11;
            return std::pair{static_cast<qint64>(info.tcpi_bytes_received) - (ended ? 1 : 0) - after, qint64(after)};
        }
        return std::nullopt;
    }

    /// Follows the headers in these bytes of the stream, from `start`: true at an unmasked frame.
    bool Look(const QByteArray& bytes, qint64 start) {
        const qint64 end = start + bytes.size();
        for (qint64 at = std::max(_seen, start); at < end;) {
            if (at < _next) {
                at = std::min(end, _next);
                continue;
            }
            _header.append(bytes[at - start]);
            ++at;
            if (_header.size() < 2) continue;
            const auto second = static_cast<uchar>(_header[1]);
            if (!(second & 0x80)) return _done = true;
            const int lengthBytes = (second & 0x7f) == 126 ? 2 : (second & 0x7f) == 127 ? 8 : 0;
            if (_header.size() < 2 + lengthBytes) continue;
            quint64 length = second & 0x7f;
            if (lengthBytes > 0) {
                length = 0;
                for (int i = 0; i < lengthBytes; ++i) length = length << 8 | static_cast<uchar>(_header[2 + i]);
            }
            // The mask's four bytes, and the body.
            _next = at + 4 + static_cast<qint64>(std::min<quint64>(length, quint64(1) << 62));
            _header.clear();
        }
        _seen = std::max(_seen, end);
        return false;
    }

    QTcpSocket* _tcp;
    QSocketNotifier* _notifier = nullptr;
    std::function<void()> _unmasked;
    /// Where the next frame's header starts, and how far the stream has been looked at.
    qint64 _next = 0, _seen = 0;
    /// How much of the kernel's queue was looked at as the socket was last told that more has come.
    qint64 _ahead = 0;
    QByteArray _header, _peeked;
    bool _done = false;
};

/// Reads what a chat connection's client sends from the kernel itself, before the socket would, and hands the socket
/// its frames with no fragment of a text message ending inside a character: UTF-8 is judged over a whole message,
/// where the socket judges each fragment alone and would close the connection for a character that two fragments
/// share. The socket's own buffer takes what is handed on, as if it had read it, and is told that more has come.
class FragmentMend final : public QObject {
public:
    explicit FragmentMend(QTcpSocket* tcp) : QObject(tcp), _tcp(tcp), _fragments(MaxFrameSize) {
        for (QSocketNotifier* notifier : tcp->findChildren<QSocketNotifier*>()) {
            if (notifier->type() == QSocketNotifier::Read) _notifier = notifier;
        }
        if (_notifier) _notifier->installEventFilter(this);
    }

    /// Reads no more at a time than the watch has looked at.
    void Follow(MaskWatch* watch) { _watch = watch; }

    /// What the socket has read already and not handed on goes through the mending too.
    void TakeRead() {
        if (!_notifier || !_tcp->isOpen() || _tcp->bytesAvailable() == 0) return;
        const QByteArray read = _tcp->read(_tcp->bytesAvailable());
        HandOn(_fragments.Take(std::string_view(read.constData(), static_cast<size_t>(read.size()))));
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != _notifier || event->type() != QEvent::SockAct) return false;
        if (!_tcp->isOpen() || _tcp->state() != QAbstractSocket::ConnectedState) return false;
        const auto fd = static_cast<int>(_tcp->socketDescriptor());
        int waiting = 0;
        // The end of the stream, or an error: the socket finds it for itself.
        if (fd < 0 || ioctl(fd, SIOCINQ, &waiting) != 0 || waiting <= 0) return false;
        // As much as the socket would read now; with no room, the socket stops listening until it is read.
        const qint64 room = _tcp->readBufferSize() > 0 ? _tcp->readBufferSize() - _tcp->bytesAvailable() : waiting;
        if (room <= 0) return false;
        const auto size = static_cast<size_t>(std::clamp<qint64>(
            std::min<qint64>({room, waiting, _watch ? _watch->LookedAhead() : waiting}), 0, FrameReadAhead));
        // Nothing is read past what was looked at, nor by the socket, which would take it unmended.
        if (size == 0) return true;
        _read.resize(size);
        const ssize_t got = recv(fd, _read.data(), _read.size(), MSG_DONTWAIT);
        if (got <= 0) return false;
        HandOn(_fragments.Take(std::string_view(_read.data(), static_cast<size_t>(got))));
        return true;
    }

    /// Puts the bytes after what the socket holds unread, and tells it.
    void HandOn(const std::string& bytes) {
        if (bytes.empty()) return;
        const QByteArray unread = _tcp->read(_tcp->bytesAvailable());
        for (size_t i = bytes.size(); i-- > 0;) _tcp->ungetChar(bytes[i]);
        for (qsizetype i = unread.size(); i-- > 0;) _tcp->ungetChar(unread[i]);
        emit _tcp->readyRead();
    }

    QTcpSocket* _tcp;
    QSocketNotifier* _notifier = nullptr;
    QPointer<MaskWatch> _watch;
    TextFragments _fragments;
    std::string _read;
};

/// How many calls of each kind come, from how many players, and how many in the busiest second, and the same of all
/// the calls together: written each minute when the server is asked to count (`--count-calls`), to measure the pace
/// of real play.
class CallCount {
public:
    void Add(const std::string& kind, const std::string& player) {
        Count(kind, player);
        Count(AllCalls, player);
    }

    /// The line of the calls of every kind together.
    static constexpr const char* AllCalls = "all calls";

    void Write() {
        if (_tallies.empty()) return;
        std::string text = "Calls in the last minute (kind: calls, players, busiest second):";
        for (const auto& [kind, tally] : _tallies)
            text += Format("\n  {0}: {1}, {2}, {3}", kind, tally.calls, static_cast<int64_t>(tally.players.size()),
                           tally.peak);
        std::puts(text.c_str());
        std::fflush(stdout);
        _tallies.clear();
    }

private:
    void Count(const std::string& kind, const std::string& player) {
        Tally& tally = _tallies[kind];
        const qint64 second = NowMs() / 1000;
        if (tally.second != second) tally.second = second, tally.inSecond = 0;
        ++tally.calls, ++tally.inSecond;
        tally.peak = std::max(tally.peak, tally.inSecond);
        if (!player.empty()) tally.players.insert(player);
    }

    struct Tally {
        int calls = 0, peak = 0, inSecond = 0;
        qint64 second = 0;
        std::set<std::string> players;
    };
    std::map<std::string, Tally> _tallies;
};

class HttpServer final : public QAbstractHttpServer {
public:
    /// Takes in the connections that have come and reads what has come on those that were idle, at once.
    std::function<void()> lookAtIdle;

    /// Whether the address is far lighter than the lightest caller that waits, or none waits.
    bool IsLight(const QString& address) {
        const std::string key = "@" + address.toStdString();
        return _queued.empty() || LightBeside * WeightOf({}, key) + LightMarginMs < _lightestWaiting;
    }

    /// The places that the proxy may take at once for the players' calls: those it is given, one more for each call
    /// of its that waits for its sync, and as many again as waited at once at most in the last second, since about as
    /// many come before those waiting free their places (a call may wait for two syncs). Without those, a crowd's
    /// writes on a slow disk took every place that came free between two of the proxy's asks, and another player's
    /// calls waited in its queue behind theirs for hundreds of milliseconds. On a quick disk, few wait at once, and
    /// the proxy keeps about its 16.
    int ProxyPlaces() {
        NoteProxiedOnDisk();
        return ProxyCallPlaces + _proxiedOnDisk + std::max(_mostOnDisk, _mostOnDiskBefore);
    }

    HttpServer(Backend& backend, bool countCalls, int readers)
        : _backend(backend), _readers(backend.FilePath(), readers) {
        _queueTimer.setSingleShot(true);
        connect(&_queueTimer, &QTimer::timeout, this, [this] { ServeQueued(); });
        // The commits' syncs go on beside this thread, and each answer waits for the sync of what its caller wrote.
        _backend.SyncApart([this](uint64_t from, uint64_t upTo, bool, double ms) { ChargeSync(from, upTo, ms); });
        // The calls and frames that waited while the log started again go on.
        _backend.OnWritesResumed([this] {
            WritesResumed(NowMs());
            ServeSoon();
            if (!_heavy.empty() && !std::exchange(_heavyComing, true))
                QTimer::singleShot(0, this, [this] { AnswerHeavy(); });
        });
        connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
            while (hasPendingWebSocketConnections()) Accept(nextPendingWebSocketConnection().release());
        });
        if (countCalls) {
            _count.emplace();
            auto* minute = new QTimer(this);
            connect(minute, &QTimer::timeout, this, [this] { _count->Write(); });
            minute->start(60'000);
        }
    }

private:
    bool handleRequest(const QHttpServerRequest& incoming, QTcpSocket* socket) override {
        // Taken without an answer: the server then hands the connection over to Accept.
        if (incoming.value("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
            // A chat connection: its handshake is read, and the frames that follow are no HTTP requests.
            if (auto* admission = Admission::Of(socket)) admission->Settle(), admission->Busy(), admission->Chat();
            delete ChildOf<ConnectionGuard>(socket);
            // A game that gave up on a server that could not answer (its machine asleep) has closed the connection
            // already: it is ended unread. Handed over, the websocket's reader would read it after it has closed.
            if (HasEnded(*socket)) {
                socket->blockSignals(true);
                QTimer::singleShot(0, socket, [socket] {
                    socket->abort();
                    socket->deleteLater();
                });
                return true;
            }
            // Its chat connection, once Accept has it, is ended through this socket.
            std::erase_if(_upgrading, [](const auto& entry) { return !entry.second; });
            _upgrading[PeerOf(socket->peerAddress(), socket->peerPort())] = socket;
            WatchForStall(socket);
            return true;
        }
        const Persistence persistence = ConnectionGuard::NextAnswer(socket);
        // Sent after a request that ended the connection, which is closing.
        if (persistence == Persistence::Unanswered) return true;
        const QByteArray target = incoming.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        HttpRequest request{
            .method = incoming.method() == QHttpServerRequest::Method::Get ? "GET" : "POST",
            .url = OriginOf(incoming, *socket) + target.toStdString(),
            // The address that the connection comes from, for what is counted by address; no caller can set it.
            .headers = {{"Authorization", incoming.value("Authorization").toStdString()},
                        {PeerHeader, ClientOf(*socket).toStdString()},
                        // For the content's downloads: whether the caller has the file already, and takes gzip.
                        {"If-None-Match", incoming.value("If-None-Match").toStdString()},
                        {"Accept-Encoding", incoming.value("Accept-Encoding").toStdString()}},
            .body = incoming.body().toStdString(),
        };
        auto responder = std::make_shared<QHttpServerResponder>(makeResponder(incoming, socket));
        // A large body (a save) costs the server far more than a call: it waits until what else has come in is
        // answered, one at a time, so that a crowd of them holds nobody else's calls up by more than one.
        if (request.body.size() > HeavyBody) {
            // Those waiting hold the server's memory: beyond their share, a large body is turned away for a moment,
            // as a passing fault that the game tries again.
            if (_heavyBytes + request.body.size() > MaxHeavyBytes) {
                Respond(*responder, socket, persistence,
                        ApiError(Code::Unavailable, "The server is busy: send it again in a moment").ToResponse());
                return true;
            }
            _heavyBytes += request.body.size();
            // The connection asks nothing more until it has its answer.
            socket->blockSignals(true);
            _heavy.push_back({std::move(request), responder, socket, persistence});
            if (!std::exchange(_heavyComing, true)) QTimer::singleShot(0, this, [this] { AnswerHeavy(); });
            return true;
        }
        // The call waits for its turn among those that have come, and the connection asks nothing more until then.
        socket->blockSignals(true);
        Admission* admission = Admission::Of(socket);
        const bool reads = _readers.Count() > 0 && Backend::ForReaders(Url::Parse(request.url).value_or(Url{}).Path());
        // A request that waited unread while its connection's turn came counts its time from when it could have been
        // read: it is answered or refused within the same time of that as any.
        const qint64 now = NowMs();
        const qint64 inLine = admission ? std::exchange(admission->inLineSince, -1) : -1;
        const qint64 came = inLine >= 0 ? std::min(inLine, now) : now;
        Queued call{.request = std::move(request),
                    .responder = responder,
                    .socket = socket,
                    .persistence = persistence,
                    .account = admission ? admission->account : std::string(),
                    .address = "@" + ClientOf(*socket).toStdString(),
                    .came = came,
                    .since = came,
                    .heldAt = HeldSoFar(now),
                    .reads = reads,
                    .ended = SideEnded(static_cast<int>(socket->socketDescriptor()))};
        Weigh(call, now);
        // A caller far lighter than everyone whose calls wait is answered at once, as the next turn would answer them
        // first anyway: their call does not wait for the crowd's calls that are read and answered before that turn.
        if (!_queued.empty() && LightBeside * call.weight + LightMarginMs < _lightestWaiting &&
            _backend.WaitOf(call.account, call.request) <= 0 && Runnable(call)) {
            ServeAtOnce(std::move(call));
            return true;
        }
        Enqueue(std::move(call));
        return true;
    }

    /// What a caller has lately taken of the server's time: the larger of their player's and their address's.
    double ShareOf(const std::string& account, const std::string& address) {
        const double byAddress = _shares.Of(address);
        return account.empty() ? byAddress : std::max(byAddress, _shares.Of(account));
    }

    void Charge(const std::string& account, const std::string& address, double ms) {
        _shares.Add(address, ms);
        if (!account.empty()) _shares.Add(account, ms);
    }

    /// Answers the calls that wait, one at a time, each of the caller (player or address) that has lately taken least
    /// of the server's time, and charges each with the time its answer took, the disk's included: whoever asks at a
    /// player's pace is answered next, whatever a crowd asks meanwhile, and the heaviest callers wait behind
    /// everyone else. A call that has waited too long is refused as a passing fault, with when to send it again.
    /// After a slice of time, what has come in meanwhile is read before the next call is answered.
    ///
    /// What the calls of one slice write is committed once for all of them, at the slice's end, and each is answered
    /// after that commit: a crowd of saves or renewals makes one write to the disk a slice, where each made its own.
    void ServeQueued() {
        _queueComing = false;
        if (!_afterWrites.empty() && !WritesHeld())
            for (Queued& call : std::exchange(_afterWrites, {})) Enqueue(std::move(call));
        LookAround();
        QElapsedTimer slice;
        slice.start();
        struct Handled {
            Queued call;
            HttpResponse response;
            int hold = 0;
            double ms = 0;
            /// What it wrote, by WriteBytesOf; 0 when it wrote nothing.
            double wrote = 0;
        };
        std::vector<Handled> handled;
        std::vector<Queued> reads;
        std::vector<SliceFrame> frames;
        _holdingFrames = true;
        const std::optional<HttpResponse> unkept = _backend.Group([&] { ServeSlice(slice, handled, reads, frames); });
        _holdingFrames = false;
        // The commit's time is the calls' and frames' that wrote, shared among them by what each wrote; its sync's
        // time is charged to them in the same shares once it is done (ChargeSync).
        const double spentMs = std::accumulate(handled.begin(), handled.end(), 0.0,
                                               [](double sum, const Handled& each) { return sum + each.ms; }) +
                               std::accumulate(frames.begin(), frames.end(), 0.0,
                                               [](double sum, const SliceFrame& each) { return sum + each.ms; });
        const double written = std::accumulate(handled.begin(), handled.end(), 0.0,
                                               [](double sum, const Handled& each) { return sum + each.wrote; }) +
                               std::accumulate(frames.begin(), frames.end(), 0.0,
                                               [](double sum, const SliceFrame& each) { return sum + each.wrote; });
        const double commitMs = std::max(static_cast<double>(slice.nsecsElapsed()) / 1e6 - spentMs, 0.0);
        const auto commitShare = [&](double wrote) {
            return written > 0 ? DiskCharge(commitMs * wrote / written, wrote) : 0;
        };
        // What the slice sent to the chat connections goes once it is committed; none of it when it was not kept,
        // and then each frame's sender is told to send it again. What the calls sent goes before their answers, as
        // it did; what the frames sent, after them, each frame's charged to its sender, who pays for the fan-out of
        // their line to their guild. Each goes to its player once what they have had written is on the disk: the
        // answer to a line waits for the sync of the commit that kept it, the copies to the others go at once.
        const std::vector<HeldFrame> held = std::exchange(_heldFrames, {});
        const auto send = [this, &held](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i)
                ToPlayer(*held[i].player, held[i].socket, held[i].tcp, held[i].traffic, held[i].frame);
        };
        if (unkept) {
            for (const SliceFrame& each : frames) NotKept(*each.session, each.frame);
        } else {
            for (const SliceFrame& each : frames)
                if (each.wrote > 0) Wrote(each.account, each.address, each.wrote);
            size_t from = 0;
            for (const SliceFrame& each : frames) send(std::exchange(from, each.heldTo), each.heldFrom);
            send(from, held.size());
        }
        for (Queued& call : reads) Read(std::move(call));
        size_t delivered = 0;
        for (Handled& each : handled) {
            if (++delivered % LookAtIdleEvery == 0) LookAround();
            if (each.wrote > 0 && !unkept) Wrote(each.call.account, each.call.address, each.wrote);
            // A sign-in or a renewal is charged as the budgets charge it, as a dozen calls: what its write to the
            // disk costs is more than the time it holds the server.
            const double weight =
                each.call.request.url.find("/session/") != std::string::npos ? Backend::SessionCost : 1;
            Charge(each.call.account, each.call.address, weight * (each.ms + commitShare(each.wrote)));
            // Its answer goes once what its caller wrote is on the disk; the connection's next request waits for
            // the next turn after it, behind one of each other connection's.
            Kept(each.call, [response = unkept ? *unkept : std::move(each.response), hold = each.hold,
                             responder = each.call.responder, socket = each.call.socket,
                             persistence = each.call.persistence, this](bool kept) {
                Deliver(kept ? response : UnkeptAnswer(), hold, *responder, socket, persistence);
            });
        }
        // Between the frames' fan-outs, what has come on the idle connections is read every so often, as between the
        // calls' answers: a line to a guild of thirty takes as long as several calls.
        QElapsedTimer sinceLook;
        sinceLook.start();
        for (const SliceFrame& each : frames) {
            if (sinceLook.nsecsElapsed() > TurnSliceNs / 4) {
                LookAround();
                sinceLook.restart();
            }
            if (!unkept) {
                QElapsedTimer took;
                took.start();
                send(each.heldFrom, each.heldTo);
                const double ms = static_cast<double>(took.nsecsElapsed()) / 1e6;
                Charge(each.account, each.address, commitShare(each.wrote) + ms);
                _fanOutMs += (ms - _fanOutMs) / 8;
            }
            AfterFrame(each.session);
        }
        if (_queued.empty() || std::exchange(_queueComing, true)) return;
        const qint64 now = NowMs();
        if (std::ranges::any_of(_queued, [&](const Queued& call) { return call.readyAt <= now && Runnable(call); }))
            return ServeSoon();
        // Only calls that wait for their budgets, or for a reader: the next of them is looked at once it is due, or
        // once a reader is free.
        qint64 soonest = std::numeric_limits<qint64>::max();
        for (const Queued& call : _queued) {
            if (call.readyAt > now) soonest = std::min(soonest, call.readyAt);
            // One that waits for a reader is refused in its time all the same.
            if (call.IsCall()) soonest = std::min(soonest, call.came + LongestQueuedMs + 1);
        }
        if (soonest == std::numeric_limits<qint64>::max()) {
            _queueComing = false;
            return;
        }
        _queueTimer.start(static_cast<int>(std::clamp<qint64>(soonest - now, 0, LongestPacedMs)));
    }

    /// The turns of one slice: each call's answer, made and kept for after the slice's commit.
    ///
    /// The calls are weighed and put in their order once, at the slice's start, and each turn takes the lightest that
    /// may go: a turn costs no walk over every call that waits, which among a crowd's thousands of calls took more of
    /// the server's time than answering them.
    template <typename Handled, typename Reads, typename Frames>
    void ServeSlice(const QElapsedTimer& slice, std::vector<Handled>& handled, Reads& reads, Frames& frames) {
        // What each caller has taken stands still within a slice, whose calls are charged once it is over. A call is
        // weighed as it comes, and all of them again every so often: what callers have taken fades alike for all, so
        // that their order stands meanwhile but for the calls that came since, each of which took its place as it
        // came. A slice costs no weighing of every call that waits, which among a crowd of thousands took more of
        // the server's time than answering them.
        const qint64 start = NowMs();
        RefuseOverdue(start, start - _weighedAt >= ReweighMs);
        const bool roundEnded = EndLongRound(start);
        if (roundEnded || start - _weighedAt >= ReweighMs || _order.size() != _queued.size()) {
            _weighedAt = start;
            // The calls of connections that have gone meanwhile (closed to make room for others, or by their
            // callers) are forgotten: among a crowd whose connections come and go, they would pile up unanswerable.
            for (auto it = _queued.begin(); it != _queued.end();) {
                if (it->socket && it->socket->state() == QAbstractSocket::ConnectedState) {
                    ++it;
                    continue;
                }
                // Its end is told at the loop's next turn, also to a connection that was not read from: unheard,
                // it would stay, socket and all, for as long as the server runs.
                if (const QPointer<QTcpSocket> tcp = it->socket; tcp && tcp->signalsBlocked())
                    QTimer::singleShot(0, tcp, [tcp] { Wake(tcp); });
                if (it->session) _waiting.erase(it->session.get());
                it = Unqueue(it);
            }
            _order.clear();
            for (auto it = _queued.begin(); it != _queued.end(); ++it) {
                Weigh(*it, start);
                _order.push_back(it);
            }
            // By tier and round, and within them the lightest first; of the same weight, the one that came first.
            std::ranges::stable_sort(_order, {}, Place);
        }
        std::vector<std::list<Queued>::iterator>& order = _order;
        // The lightest of all that wait, whatever their rounds: the front of the order is the lightest of its round.
        _lightestWaiting = std::numeric_limits<double>::max();
        for (const auto& it : order) _lightestWaiting = std::min(_lightestWaiting, it->weight);
        std::vector<bool> taken(order.size(), false);
        // The places of the calls taken go once the slice is over.
        const auto compact = qScopeGuard([&] {
            size_t kept = 0;
            for (size_t i = 0; i < order.size(); ++i)
                if (!taken[i]) order[kept++] = order[i];
            order.resize(kept);
        });
        // Before this, every call has been taken or may not go in this slice (it waits for a reader).
        size_t first = 0;
        // What the slice's frames send to their guilds goes once it is committed: that time, as it has lately been,
        // counts in the slice.
        const auto spent = [&] {
            return static_cast<double>(slice.nsecsElapsed()) + static_cast<double>(frames.size()) * _fanOutMs * 1e6;
        };
        while (first < order.size() && spent() < TurnSliceNs) {
            const qint64 now = NowMs();
            size_t at = first;
            for (; at < order.size(); ++at) {
                if (taken[at]) continue;
                // A call that only reads waits for a reader, while the calls that write go on here.
                if (!Runnable(*order[at], reads.size())) {
                    if (at == first) ++first;
                    continue;
                }
                if (order[at]->readyAt <= now) break;
            }
            if (at == order.size()) break;
            if (at == first) ++first;
            auto next = order[at];
            // The calls of one budget (a player's, or an address's without a session) take it in the order they
            // came: one that waits for its budget keeps its place, so that cheaper calls behind it do not take the
            // refill that it waits for, over and over.
            auto earliest = next;
            if (const auto budget = next->IsCall() ? _ofBudget.find(next->BudgetKey()) : _ofBudget.end();
                budget != _ofBudget.end() && budget->second > 1) {
                earliest = std::ranges::min_element(_queued, {}, [&next](const Queued& call) {
                    return call.IsCall() && call.budgetHash == next->budgetHash && call.BudgetKey() == next->BudgetKey()
                               ? call.came
                               : std::numeric_limits<qint64>::max();
                });
            }
            if (earliest != next) {
                if (earliest->readyAt > now) {
                    next->readyAt = next->since = earliest->readyAt;
                    next->heldAt = HeldSoFar(now);
                    Weigh(*next, now);
                    continue;
                }
                next = earliest;
                for (at = 0; at < order.size() && (taken[at] || order[at] != next); ++at) {
                }
                if (at == order.size()) break;
            }
            // A caller who asks faster than their budget lets them waits for it, however long they have waited
            // for their turn: the call is answered once the budget holds it, or refused by it (with when to come
            // back) once it has waited a moment for it.
            // A frame takes from its player's budget as it is answered, by the chat's rules.
            if (const int wait =
                    next->IsCall() && !Proxied(next->socket) ? _backend.WaitOf(next->account, next->request) : 0;
                wait > 0 && now + wait - next->came <= LongestPacedMs) {
                next->readyAt = next->since = now + wait;
                next->heldAt = HeldSoFar(now);
                Weigh(*next, now);
                continue;
            }
            taken[at] = true;
            if (next->round > _round) _round = next->round, _roundBegan = now;
            // A caller far lighter than whoever comes after them is answered at once: the slice ends with their
            // call, rather than holding its answer until the crowd's calls behind it have been served and committed.
            const bool light = [&] {
                for (size_t after = first; after < order.size(); ++after) {
                    if (!taken[after] && order[after] != next)
                        return order[after]->weight > LightBeside * next->weight + LightMarginMs;
                }
                return false;
            }();
            Uncount(*next);
            // What it waited for its budget is its caller's own pace, not the server's.
            Waited(next->account, next->address, WaitedItsPlace(*next, now), FramesBehind(*next));
            Queued call = std::move(*next);
            _queued.erase(next);
            if (!call.IsCall()) {
                // A frame is answered in its turn as a call is, what it writes committed with the slice's calls and
                // what it sends held until then. It waits for its turn however long, and what its connection sends
                // meanwhile waits in the kernel.
                const size_t heldFrom = _heldFrames.size();
                QElapsedTimer took;
                took.start();
                double wrote = 0;
                if (auto frame = AnswerFrame(call, wrote))
                    frames.push_back({.session = call.session,
                                      .frame = std::move(*frame),
                                      .account = call.account,
                                      .address = call.address,
                                      .heldFrom = heldFrom,
                                      .heldTo = _heldFrames.size(),
                                      .ms = static_cast<double>(took.nsecsElapsed()) / 1e6,
                                      .wrote = wrote});
                if (light) break;
                continue;
            }
            if (!call.socket || call.socket->state() != QAbstractSocket::ConnectedState) {
                if (const QPointer<QTcpSocket> tcp = call.socket; tcp && tcp->signalsBlocked())
                    QTimer::singleShot(0, tcp, [tcp] { Wake(tcp); });
                continue;
            }
            if (now - call.since > LongestQueuedMs) {
                LogOverdue();
                Respond(*call.responder, call.socket, call.persistence, Busy());
            } else if (call.reads && _readers.Count() > 0) {
                // Read once the slice's writes are committed, so that a reader sees them; its connection is served
                // again once its answer has gone.
                reads.push_back(std::move(call));
                if (light) break;
                continue;
            } else {
                QElapsedTimer took;
                took.start();
                _backend.TakeHeldWrite();
                auto [response, hold] = Handle(call.request, call.socket);
                const double ms = static_cast<double>(took.nsecsElapsed()) / 1e6;
                if (_backend.TakeHeldWrite()) {
                    // It writes, and waits until the log has started again: it is answered then.
                    Charge(call.account, call.address, ms);
                    _afterWrites.push_back(std::move(call));
                    if (light) break;
                    continue;
                }
                const double wrote = _backend.Wrote() ? WriteBytesOf(call.request) : 0;
                handled.push_back({std::move(call), std::move(response), hold, ms, wrote});
                if (light) break;
                continue;
            }
            // The connection's next request waits for the next turn, behind one of each other connection's.
            NextTurn(call.socket, call.account, call.address, false);
        }
    }

    /// Refuses the calls that have waited their longest since they came, whether or not they could go now: one that
    /// waits for a reader, behind lighter callers' reads, is refused in its time as one that waits for its turn, not
    /// once a reader takes it at last, seconds later. The calls wait in the order they came, the oldest first, so that
    /// this looks at those that are due and the first that is not; `all` looks at every one, for the few that came
    /// into the queue after others but had waited unread before. A chat frame waits however long its turn takes.
    void RefuseOverdue(qint64 now, bool all) {
        std::vector<Queued*> overdue;
        for (Queued& call : _queued) {
            if (!call.IsCall()) continue;
            if (now - call.came <= LongestQueuedMs) {
                if (all) continue;
                break;
            }
            overdue.push_back(&call);
        }
        if (overdue.empty()) return;
        const std::unordered_set<const Queued*> due(overdue.begin(), overdue.end());
        std::erase_if(_order, [&due](const auto& it) { return due.contains(&*it); });
        for (auto it = _queued.begin(); it != _queued.end();) {
            if (!due.contains(&*it)) {
                ++it;
                continue;
            }
            Queued call = std::move(*it);
            it = Unqueue(it);
            if (!call.socket || call.socket->state() != QAbstractSocket::ConnectedState) {
                if (const QPointer<QTcpSocket> tcp = call.socket; tcp && tcp->signalsBlocked())
                    QTimer::singleShot(0, tcp, [tcp] { Wake(tcp); });
                continue;
            }
            Waited(call.account, call.address, WaitedItsPlace(call, now), false);
            LogOverdue();
            Respond(*call.responder, call.socket, call.persistence, Busy());
            NextTurn(call.socket, call.account, call.address, false);
        }
    }

    /// The refusal of a call that has waited its longest: a passing fault, to be sent again in a second.
    static HttpResponse Busy() {
        HttpResponse busy = ApiError(Code::Unavailable, "The server is busy: send it again in a moment").ToResponse();
        busy.headers.emplace_back("Retry-After", "1");
        return busy;
    }

    /// Reads at once what has come on the connections that were idle (kept ones, new ones, chat connections), between
    /// turns of the crowd's calls: their callers, who ask little, are answered ahead, and a call of theirs that comes
    /// meanwhile waits for no turn of the loop over the crowd's connections.
    void LookAround() {
        if (lookAtIdle) lookAtIdle();
        WakeLight();
        _chats.Look();
        // And the answers that the readers have made meanwhile go now, those that waited for a sync now done, and
        // the frames of players far lighter than those who wait.
        QCoreApplication::sendPostedEvents(&_readers, QEvent::MetaCall);
        _backend.TellSynced();
        ServeLightFrames();
    }
    /// The chat connections, watched for what comes.
    ReadyWatch _chats;

    /// Answers a call of a caller far lighter than those who wait, in a turn of its own.
    template <typename Call>
    void ServeAtOnce(Call call) {
        if (call.reads) return Read(std::move(call));
        QElapsedTimer took;
        took.start();
        std::pair<HttpResponse, int> answer;
        double handledMs = 0;
        _backend.TakeHeldWrite();
        const std::optional<HttpResponse> unkept = _backend.Group([&] {
            answer = Handle(call.request, call.socket);
            handledMs = static_cast<double>(took.nsecsElapsed()) / 1e6;
        });
        if (_backend.TakeHeldWrite()) {
            Charge(call.account, call.address, handledMs);
            _afterWrites.push_back(std::move(call));
            return;
        }
        // Its commit is its own: the disk's part of it is charged as a slice's commit is.
        double commitMs = static_cast<double>(took.nsecsElapsed()) / 1e6 - handledMs;
        if (_backend.Wrote()) {
            commitMs = DiskCharge(commitMs, WriteBytesOf(call.request));
            if (!unkept) Wrote(call.account, call.address, WriteBytesOf(call.request));
        }
        const double weight = call.request.url.find("/session/") != std::string::npos ? Backend::SessionCost : 1;
        Charge(call.account, call.address, weight * (handledMs + commitMs));
        Kept(call, [response = unkept ? *unkept : std::move(answer.first), hold = answer.second,
                    responder = call.responder, socket = call.socket, persistence = call.persistence, this](bool kept) {
            Deliver(kept ? response : UnkeptAnswer(), hold, *responder, socket, persistence);
        });
    }

    /// What a call is answered in place of its answer when the sync of what it wrote failed: it may or may not be
    /// kept, as when an answer is lost, and the game asks again.
    static HttpResponse UnkeptAnswer() {
        return ApiError(Code::Unavailable, "The server could not keep that: send it again in a moment").ToResponse();
    }

    /// What a call that wrote is taken to have written, to share a commit and its sync among the calls in it: what
    /// it brought, and the few pages of the file that any write touches beside it (a row, its indexes).
    static double WriteBytesOf(const HttpRequest& request) { return WriteBytesOf(request.body.size()); }
    static double WriteBytesOf(size_t body) { return static_cast<double>(body) + 4 * 4096.0; }
    /// What a write of that many bytes is charged of that much of the disk's time (SlowDiskBytesPerMs).
    static double DiskCharge(double ms, double bytes) { return std::min(ms, bytes / SlowDiskBytesPerMs); }

    /// Does `send` once everything that the call's caller has had written is on the disk, at once when it is (false
    /// when that sync failed), and then lets the connection's next request wait for its turn. The connection is read
    /// from no more meanwhile, as while any answer of its is held back.
    template <typename Call, typename Send>
    void Kept(const Call& call, Send send) {
        const QPointer<QTcpSocket> socket = call.socket;
        // A call of the proxy's that waits for its sync costs the server nothing meanwhile: the proxy hears of it
        // (ProxyPlaces) and hands it another call in its place.
        const bool waits = socket && Proxied(socket) && !_backend.OnDisk(call.account, call.request.Header(PeerHeader));
        if (waits) ++_proxiedOnDisk, NoteProxiedOnDisk();
        OnceOnDisk(
            call.account, call.request.Header(PeerHeader), socket,
            [this, socket, account = call.account, address = call.address, send = std::move(send), waits](bool kept) {
                if (waits) --_proxiedOnDisk;
                if (socket && socket->state() == QAbstractSocket::ConnectedState) send(kept);
                // Woken either way: a connection that ended meanwhile is told of its end then.
                NextTurn(socket, account, address);
            });
    }

    /// The connection, answered, may ask again. Its caller's next call waits behind one of each other connection's
    /// that asked, unless the caller is far lighter than everyone who waits: a game that asks twice in a row (one
    /// answer leading to the next call) then has its second call read as soon as it comes, as its first was, rather
    /// than behind the reading of every connection of a crowd. Each look around reads one request of it at most.
    /// `atOnce` is false within a slice, whose transaction a connection's end told now would run into.
    void NextTurn(const QPointer<QTcpSocket>& socket, const std::string& account, const std::string& address,
                  bool atOnce = true) {
        if (Admission* admission = socket ? Admission::Of(socket) : nullptr) admission->inLineSince = NowMs();
        if (socket &&
            (_queued.empty() || LightBeside * WeightOf(account, address) + LightMarginMs < _lightestWaiting)) {
            // With nothing more sent yet, it is listened to again now, and what it sends next is read as it comes,
            // as a connection that was idle is. One that has sent more is read at the next look around: reading it
            // here would answer it here, and its next call after it, over and over.
            if (atOnce && socket->state() == QAbstractSocket::ConnectedState && !HasUnread(*socket) &&
                TakeTurn(socket, _light))
                return;
            _light.push_back(socket);
        } else {
            _calls.push_back(socket);
        }
        NextCallsIn(0);
    }

    /// Reads again the connections of light callers whose answers have gone.
    void WakeLight() {
        for (const QPointer<QTcpSocket>& tcp : std::exchange(_light, {})) {
            if (tcp) TakeTurn(tcp, _light);
        }
        if (!_light.empty() || !_calls.empty()) NextCallsIn(1);
    }

    /// Lets the connection ask again, once its last answer has gone whole and none is held back; until then it waits
    /// in `line`. Whether it was let.
    bool TakeTurn(const QPointer<QTcpSocket>& tcp, std::deque<QPointer<QTcpSocket>>& line) {
        if (tcp->state() == QAbstractSocket::ConnectedState &&
            (tcp->bytesToWrite() > 0 || tcp->property(HeldAnswers).toInt() > 0)) {
            line.push_back(tcp);
            return false;
        }
        // A request that is there already has waited since the connection's turn began, unread: its time counts
        // from then. One that comes later counts from when it is read.
        if (Admission* admission = Admission::Of(tcp);
            admission && (tcp->state() != QAbstractSocket::ConnectedState || !HasUnread(*tcp)))
            admission->inLineSince = -1;
        // The answer that went while the connection was not listened to is told first.
        if (tcp->state() == QAbstractSocket::ConnectedState) {
            tcp->blockSignals(false);
            Q_EMIT tcp->bytesWritten(0);
        }
        Wake(tcp);
        return true;
    }

    /// Whether something waits to be read on the connection, in its socket or in the kernel.
    static bool HasUnread(QTcpSocket& socket) {
        if (socket.bytesAvailable() > 0) return true;
        const auto fd = static_cast<int>(socket.socketDescriptor());
        int waiting = 0;
        return fd >= 0 && ioctl(fd, FIONREAD, &waiting) == 0 && waiting > 0;
    }
    /// The connections of light callers, answered, to be read again at the next look around.
    std::deque<QPointer<QTcpSocket>> _light;

    /// Does `go` once everything that the caller (the player, or else the address `peer`) has had written is on the
    /// disk, at once when it is; meanwhile the connection's answer counts as held back.
    void OnceOnDisk(const std::string& account, const std::string& peer, const QPointer<QTcpSocket>& socket,
                    std::function<void(bool kept)> go) {
        if (!socket || _backend.OnDisk(account, peer)) return go(true);
        socket->setProperty(HeldAnswers, socket->property(HeldAnswers).toInt() + 1);
        _backend.AfterDisk(account, peer, [socket, go = std::move(go)](bool kept) {
            if (socket) socket->setProperty(HeldAnswers, socket->property(HeldAnswers).toInt() - 1);
            go(kept);
        });
    }

    /// The calls that wrote in each commit whose sync has not been told yet, by the commit, and what each wrote.
    struct Writer {
        std::string account, address;
        double bytes = 0;
    };
    std::map<uint64_t, std::vector<Writer>> _writers;
    /// The proxy's calls answered and waiting for their syncs.
    int _proxiedOnDisk = 0;
    /// The most of them at once in this second (from `_mostOnDiskSince`) and in the one before.
    int _mostOnDisk = 0, _mostOnDiskBefore = 0;
    qint64 _mostOnDiskSince = 0;
    void NoteProxiedOnDisk() {
        if (const qint64 now = NowMs(); now - _mostOnDiskSince >= ProxyWaitsLatelyMs) {
            _mostOnDiskBefore = now - _mostOnDiskSince < 2 * ProxyWaitsLatelyMs ? _mostOnDisk : 0;
            _mostOnDisk = 0, _mostOnDiskSince = now;
        }
        _mostOnDisk = std::max(_mostOnDisk, _proxiedOnDisk);
    }

    /// Notes that the caller wrote that much in the last commit (or in the group's, once it is made), for its share
    /// of that commit's sync.
    void Wrote(const std::string& account, const std::string& address, double bytes) {
        _writers[_backend.Commits()].push_back({account, address, bytes});
    }

    /// Charges the time of the sync of the commits after `from` up to `upTo` to the calls that wrote in them, each by
    /// what it wrote: a crowd that writes waits behind its own writes.
    void ChargeSync(uint64_t from, uint64_t upTo, double ms) {
        const auto first = _writers.upper_bound(from), end = _writers.upper_bound(upTo);
        double bytes = 0;
        for (auto it = first; it != end; ++it)
            for (const Writer& writer : it->second) bytes += writer.bytes;
        for (auto it = first; it != end && bytes > 0; ++it)
            for (const Writer& writer : it->second)
                Charge(writer.account, writer.address, DiskCharge(ms * writer.bytes / bytes, writer.bytes));
        _writers.erase(_writers.begin(), end);
    }
    /// The weight of the lightest call that waited at the start of the last slice.
    double _lightestWaiting = std::numeric_limits<double>::max();

    /// A call waiting for its turn.
    struct Queued {
        HttpRequest request;
        std::shared_ptr<QHttpServerResponder> responder;
        QPointer<QTcpSocket> socket;
        Persistence persistence;
        /// The player, if any, and the address ("@" and its text) whose shares it is charged to.
        std::string account, address;
        /// When it came; since when it has waited for its turn; when its caller's budget holds it.
        qint64 came = 0, since = 0, readyAt = 0;
        /// What the server had held the writes for (HeldSoFar) when it began to wait for its turn.
        double heldAt = 0;
        /// The budget that it takes from: its player's, or its address's for a call without a session.
        const std::string& BudgetKey() const { return account.empty() ? address : account; }
        size_t budgetHash = std::hash<std::string>{}(BudgetKey());
        /// Its place, as last weighed: the lightest goes first, within its tier and its round (Place).
        double weight = 0;
        int tier = 0;
        std::uint64_t round = 0;
        /// Whether it only reads, so that a reader answers it; whether its caller had ended their side when it came.
        bool reads = false, ended = false;
        /// For the turn of a chat connection, its session: the frame itself waits with the connection's others.
        std::shared_ptr<RealtimeSession> session;
        /// Whether it is a call, which takes from its caller's budget as it is answered, or else a chat connection's
        /// turn.
        bool IsCall() const { return !session; }
    };
    std::list<Queued> _queued;
    /// The calls that wait, lightest first, and when they were all weighed last; how many wait on each budget, so
    /// that the calls of one that has a single call need no look at the others.
    std::vector<std::list<Queued>::iterator> _order;
    qint64 _weighedAt = 0;
    std::unordered_map<std::string, int> _ofBudget;
    /// The calls and frames' turns that wait, of each player and each address.
    std::unordered_map<std::string, int> _turnsOf;
    void CountTurn(const std::string& caller, int by) {
        if (caller.empty()) return;
        if (const int left = _turnsOf[caller] += by; left <= 0) _turnsOf.erase(caller);
    }
    /// Takes the call out of the count of its budget's calls, and the turn out of its caller's.
    void Uncount(const Queued& call) {
        CountTurn(call.account, -1), CountTurn(call.address, -1);
        if (!call.IsCall()) return;
        if (const auto budget = _ofBudget.find(call.BudgetKey()); budget != _ofBudget.end() && --budget->second <= 0)
            _ofBudget.erase(budget);
    }
    /// Takes the call out of the queue (its place in the order is the caller's to take out), and gives the next.
    std::list<Queued>::iterator Unqueue(std::list<Queued>::iterator call) {
        Uncount(*call);
        return _queued.erase(call);
    }

    /// The call takes its place among those that wait, by its weight as it comes, and is looked at at once, even
    /// while others wait for their budgets.
    void Enqueue(Queued call) {
        call.round = RoundOf(call.BudgetKey());
        _queued.push_back(std::move(call));
        const auto placed = std::prev(_queued.end());
        CountTurn(placed->account, 1), CountTurn(placed->address, 1);
        if (placed->IsCall()) ++_ofBudget[placed->BudgetKey()];
        _order.insert(std::ranges::upper_bound(_order, Place(placed), {}, Place), placed);
        _queueComing = true;
        ServeSoon();
    }

    /// The round of a caller's call that comes now. The calls wait in rounds, each caller (a player, or an address
    /// without a session) with one call in each: a call that comes from a caller with none waiting or taken in the
    /// round being served joins that round, and the next call of a caller whose call is in it waits for the next.
    /// Within a round the lightest goes first, as the shares order them; a call of a later round waits behind every
    /// call of the rounds before it (of the same tier: see Place). So another player's call waits behind one call of
    /// each caller at most, however light each of them is: by their shares alone, a crowd of callers lighter than she,
    /// each with its next call always there (pipelined on its connection), went before her call over and over until
    /// their shares outgrew hers; a crowd newly come (its shares nothing yet) held her call for hundreds of
    /// milliseconds. A call that finds nothing waiting begins a round of its own: every caller has had its turn.
    std::uint64_t RoundOf(const std::string& caller) {
        if (_queued.empty()) _round = std::max(_round, _lastRound + 1), _roundBegan = NowMs();
        if (_roundOf.size() > _pruneRoundsAbove) {
            // A caller whose last call is in a round gone by joins the round being served anyway.
            std::erase_if(_roundOf, [this](const auto& entry) { return entry.second < _round; });
            _pruneRoundsAbove = std::max(PruneRoundsAbove, 2 * _roundOf.size());
        }
        auto [last, first] = _roundOf.try_emplace(caller, _round);
        if (!first) last->second = std::max(_round, last->second + 1);
        _lastRound = std::max(_lastRound, last->second);
        return last->second;
    }
    /// A round that has been served for `LongestRoundMs` ends, whatever of it is left: the calls of it that still wait
    /// join the next round, each of their callers' next calls the round after, and the round's callers are ordered by
    /// their shares beside those of the next. A round is as long as its callers are many: a crowd of a thousand
    /// callers, each with a call that waits for a slow sync, or for its budget, or is slow itself, made a round of
    /// seconds, and another player whose last call was taken in it waited for all of it in the next round, until her
    /// calls were refused. Whether the order must be made again.
    bool EndLongRound(qint64 now) {
        if (_round >= _lastRound || now - _roundBegan < LongestRoundMs) return false;
        ++_round, _roundBegan = now;
        bool moved = false;
        for (Queued& call : _queued) {
            if (call.round >= _round) continue;
            call.round = _round, moved = true;
            if (const auto last = _roundOf.find(call.BudgetKey()); last != _roundOf.end())
                last->second = std::max(last->second, _round);
        }
        return moved;
    }
    /// Where a call goes among those that wait: every call within the game's pace before every call beyond it, and
    /// those of callers who had ended their side last (Weigh); then by its round, and within it by its weight.
    static std::tuple<int, std::uint64_t, double> Place(const std::list<Queued>::iterator& call) {
        return {call->tier, call->round, call->weight};
    }
    /// The round being served: that of the latest call taken; the latest round that a call has joined; and the round
    /// of each caller's latest call. When the round being served began.
    std::uint64_t _round = 0, _lastRound = 0;
    qint64 _roundBegan = 0;
    /// How long a round is served before what is left of it joins the next: a round of a few dozen callers' calls
    /// takes a few milliseconds.
    static constexpr qint64 LongestRoundMs = 50;
    std::unordered_map<std::string, std::uint64_t> _roundOf;
    static constexpr size_t PruneRoundsAbove = 4096;
    size_t _pruneRoundsAbove = PruneRoundsAbove;

    /// The waiting calls are looked at at the loop's next turn. A timer that is due already is left as it is: starting
    /// it again walks every timer of the loop (a few for each connection), and calls and frames come by thousands.
    void ServeSoon() {
        if (!_queueTimer.isActive() || _queueTimer.remainingTime() > 0) _queueTimer.start(0);
    }

    /// A call's place among those waiting: whoever has taken much is as heavy as any other who has, and waits its turn
    /// among them; among callers of much the same share, the call that has waited longest goes first.
    void Weigh(Queued& call, qint64 now) {
        call.weight = (call.ended ? EndedWeight : WeightOf(call.account, call.address)) -
                      static_cast<double>(now - call.since) / WaitEvensShareMs;
        // A chat connection's turn with more frames behind it has waited all along: what it has waited so far counts
        // now, as it will once it is taken. Counted only then, a crowd just come to a server that falls behind it kept
        // the pace for as long as its first turns waited, seconds, and another player waited behind all of them.
        const double waiting = FramesBehind(call) ? static_cast<double>(WaitedItsPlace(call, now) - UnheldWaitMs) : 0;
        call.tier = call.ended ? 2 : WithinPace(call.account, call.address, std::max(waiting, 0.0)) ? 0 : 1;
    }
    /// The place of a caller (a player, or none, and an address) by what they have taken, the larger of their
    /// player's share and their address's; beyond the game's pace, behind everyone within it.
    double WeightOf(const std::string& account, const std::string& address) {
        return std::min(ShareOf(account, address), HeavyShareMs) + (WithinPace(account, address) ? 0 : HeavyShareMs);
    }
    /// Whether the caller's calls have lately waited little enough for their turns to keep the game's pace.
    /// `waiting`, what a turn of theirs that waits still has counted to come.
    bool WithinPace(const std::string& account, const std::string& address, double waiting = 0) {
        return _waited.Of(address) + waiting <= AddressPaceWaitedMs &&
               (account.empty() || _waited.Of(account) + waiting <= PaceWaitedMs);
    }
    /// Counts what a call or frame of the player (if any) and the address waited for its turn, once it has been taken
    /// out of the queue; `framesBehind`, whether its chat connection has more frames waiting behind it.
    void Waited(const std::string& account, const std::string& address, qint64 ms, bool framesBehind) {
        if (ms <= UnheldWaitMs) return;
        for (const std::string* caller : {&address, &account}) {
            if (caller->empty()) continue;
            const bool behind = framesBehind || _turnsOf.contains(*caller);
            _waited.Add(*caller, static_cast<double>(behind ? ms - UnheldWaitMs
                                                            : std::min(ms - UnheldWaitMs, MostCountedWaitMs)));
        }
    }
    /// How long the call or turn has waited for its place among the others, ready to go: not while the server held
    /// it for its own reasons. While the log starts again no frame goes and no call writes, whatever its place, for
    /// as long as the disk takes (two or three syncs of a slow disk, a second): counted against its caller's pace,
    /// that wait put a player whose chat turn came in it behind every caller of a crowd, whose calls waited for
    /// their syncs out of the queue, and her calls after it were refused. A wait that began before it was due (for
    /// its caller's budget) loses no more of it than it waited.
    qint64 WaitedItsPlace(const Queued& call, qint64 now) {
        const qint64 waited = now - call.since;
        if (waited <= 0) return 0;
        return waited - std::min(static_cast<qint64>(HeldSoFar(now) - call.heldAt), waited);
    }
    /// How long, in all, the server has held the frames and the calls that write while the log started again, up to
    /// `now`, as the looks at it have seen (WritesHeld).
    double HeldSoFar(qint64 now) const {
        return _heldMs + (_heldSince >= 0 ? static_cast<double>(now - _heldSince) : 0);
    }
    /// Whether the log's start holds the frames and the calls that write now (Backend::WritesHeld), which keeps the
    /// time it has held them. Looked at where the server asks anyway, and no more often: each look lets the writes
    /// go on once the log has started again.
    bool WritesHeld() {
        const bool held = _backend.WritesHeld();
        const qint64 now = NowMs();
        if (held && _heldSince < 0) _heldSince = now;
        if (!held) WritesResumed(now);
        return held;
    }
    void WritesResumed(qint64 now) {
        if (_heldSince < 0) return;
        _heldMs += static_cast<double>(now - _heldSince);
        _heldSince = -1;
    }
    double _heldMs = 0;
    qint64 _heldSince = -1;
    /// What a call weighs whose caller had ended their side of the stream when it came: mostly a game that gave up
    /// waiting (its server stopped, its machine asleep) and reads no answer. It is answered after every other.
    static constexpr double EndedWeight = 3 * HeavyShareMs;
    bool _queueComing = false;
    QTimer _queueTimer;
    /// What each player and address has lately taken of the server's time, in milliseconds.
    Shares _shares{SharesHalfLifeMs};
    /// How long the calls and frames of each player and each address have lately waited for their turns.
    Shares _waited{SharesHalfLifeMs};

    /// Whether the call can be answered now: one that only reads waits for a free reader. Of a slice's calls that
    /// read, `handedOut` have been taken already, to be handed over at its end.
    bool Runnable(const Queued& call, size_t handedOut = 0) {
        // A frame waits while the log starts again: what it sends to the guild goes once its line is written.
        if (!call.IsCall()) return !WritesHeld();
        return !call.reads || _readers.Count() == 0 || static_cast<size_t>(_readers.Room(call.weight)) > handedOut;
    }
    /// The calls that would have written while the log started again (Backend::WritesHeld), to be served once it has.
    std::vector<Queued> _afterWrites;

    /// Answers a call that only reads on a reader: this thread checks and charges its caller, a reader reads, and
    /// this thread writes the answer. The caller's share is charged with both threads' time, as if it had all been
    /// this one's.
    void Read(Queued call) {
        QElapsedTimer took;
        took.start();
        if (_count) {
            const Admission* admission = Admission::Of(call.socket);
            _count->Add(Url::Parse(call.request.url).value_or(Url{}).Path(), admission && !admission->account.empty()
                                                                                 ? admission->account
                                                                                 : call.request.Header(PeerHeader));
        }
        auto begun = _backend.BeginRead(call.request);
        if (_backend.Wrote()) Wrote(call.account, call.address, WriteBytesOf(call.request));
        auto pending = std::make_shared<Queued>(std::move(call));
        if (auto* refusal = std::get_if<HttpResponse>(&begun)) {
            ReadAnswered(*pending, *refusal);
            Charge(pending->account, pending->address, static_cast<double>(took.nsecsElapsed()) / 1e6);
            return;
        }
        Charge(pending->account, pending->address, static_cast<double>(took.nsecsElapsed()) / 1e6);
        struct Outcome {
            Backend::Reading reading;
            HttpResponse answer;
            std::exception_ptr thrown;
        };
        auto outcome = std::make_shared<Outcome>(std::get<Backend::Reading>(std::move(begun)));
        _readers.Run(
            [this, outcome](Database& reader) {
                try {
                    outcome->answer = _backend.Read(outcome->reading, reader);
                } catch (...) {
                    outcome->thrown = std::current_exception();
                }
            },
            [this, outcome, pending](double readMs) {
                QElapsedTimer ending;
                ending.start();
                const HttpResponse answer =
                    _backend.EndRead(outcome->reading, std::move(outcome->answer), outcome->thrown);
                if (_backend.Wrote()) Wrote(pending->account, pending->address, WriteBytesOf(pending->request));
                ReadAnswered(*pending, answer);
                Charge(pending->account, pending->address, readMs + static_cast<double>(ending.nsecsElapsed()) / 1e6);
                // A reader is free again for the calls that wait for one.
                _queueComing = true;
                ServeSoon();
            },
            // In the readers' line, the lightest caller's call goes first.
            pending->weight);
    }

    void ReadAnswered(const Queued& call, const HttpResponse& response) {
        if (response.status >= 500) LogFailure(call.request.url, response);
        if (!call.socket) return;
        // What the caller's check wrote (the time they were seen), or an earlier write of theirs, is on the disk
        // before it goes.
        Kept(call, [response, responder = call.responder, socket = call.socket, persistence = call.persistence](
                       bool kept) { Respond(*responder, socket, persistence, kept ? response : UnkeptAnswer()); });
    }

    /// Serves the connections that have asked something in the last turn one request more each, in the order that
    /// they asked: a connection that sends many requests at once waits behind one of every other's, whoever else
    /// comes meanwhile is read between two turns, and none answers one connection's pile while others wait. A
    /// connection whose answer has not all gone, or is held back, is read from no more until it has: each connection
    /// has one request unanswered at most, and no more unread than its socket reads ahead (a head's allowance), so
    /// that a sender that does not read its answers piles none up, and answers go in the order they were asked.
    void ServeCalls() {
        _callsComing = false;
        std::deque<QPointer<QTcpSocket>> turn;
        std::swap(turn, _calls);
        bool served = false;
        size_t woken = 0;
        WakeLight();
        for (const QPointer<QTcpSocket>& tcp : turn) {
            if (!tcp) continue;
            // A player who asks little waits for no crowd's turn: between every few connections read again, what
            // has come on the idle ones is read too, and their callers, far lighter, are answered at once.
            if (++woken % LookAtIdleEvery == 0) LookAround();
            if (TakeTurn(tcp, _calls)) served = true;
        }
        // Only connections whose answers are on their way: they are looked at again in a moment.
        if (!_calls.empty()) NextCallsIn(served ? 0 : 1);
    }

    void NextCallsIn(int ms) {
        if (!std::exchange(_callsComing, true)) QTimer::singleShot(ms, this, [this] { ServeCalls(); });
    }

    /// The connections waiting for their next turn.
    std::deque<QPointer<QTcpSocket>> _calls;
    bool _callsComing = false;
    /// The answers of a connection that are held back (the property counts them).
    static constexpr const char* HeldAnswers = "orvaleHeldAnswers";

    /// Answers the oldest waiting request with a large body, and the next one after as long again as this one took:
    /// large bodies take at most half of the server's time, whatever else waits, and the other half is everyone
    /// else's.
    void AnswerHeavy() {
        _heavyComing = false;
        // A large body is mostly a save: it waits while the log starts again, and goes on once it has.
        if (_heavy.empty() || WritesHeld()) return;
        Heavy next = std::move(_heavy.front());
        _heavy.pop_front();
        _heavyBytes -= next.request.body.size();
        QElapsedTimer took;
        took.start();
        if (next.socket) {
            const Admission* admission = Admission::Of(next.socket);
            const std::string account = admission ? admission->account : std::string();
            const std::string address = "@" + next.request.Header(PeerHeader);
            auto [response, hold] = Handle(next.request, next.socket);
            if (_backend.Wrote()) Wrote(account, address, WriteBytesOf(next.request));
            Charge(account, address, static_cast<double>(took.nsecsElapsed()) / 1e6);
            // Its answer goes once the save is on the disk, and the connection is read again after it.
            OnceOnDisk(account, next.request.Header(PeerHeader), next.socket,
                       [this, response = std::move(response), hold, responder = next.responder, socket = next.socket,
                        persistence = next.persistence](bool kept) {
                           if (socket && socket->state() == QAbstractSocket::ConnectedState)
                               Deliver(kept ? response : UnkeptAnswer(), hold, *responder, socket, persistence);
                           if (socket) Wake(socket);
                       });
        }
        if (!_heavy.empty() && !std::exchange(_heavyComing, true))
            QTimer::singleShot(static_cast<int>(took.elapsed()), this, [this] { AnswerHeavy(); });
    }

    /// The answer to the request, and how long it is to be held back before it goes.
    std::pair<HttpResponse, int> Handle(const HttpRequest& request, QTcpSocket* socket) {
        if (_count) {
            const Admission* admission = Admission::Of(socket);
            _count->Add(Url::Parse(request.url).value_or(Url{}).Path(),
                        admission && !admission->account.empty() ? admission->account : request.Header(PeerHeader));
        }
        HttpResponse response = _backend.Handle(request);
        // A failure of the server's own, not of the request: whoever runs it should hear of it. A write that waits
        // for the log's start is no answer: it is asked again.
        if (response.status >= 500 && !_backend.HeldWrite()) LogFailure(request.url, response);
        const int hold = _backend.HoldAnswerMs();
        return {std::move(response), Proxied(socket) ? 0 : hold};
    }

    void Deliver(const HttpResponse& response, int hold, QHttpServerResponder& responder, QTcpSocket* socket,
                 Persistence persistence) {
        if (hold > 0) {
            auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
            socket->setProperty(HeldAnswers, socket->property(HeldAnswers).toInt() + 1);
            QTimer::singleShot(hold, socket, [held, response, socket, persistence] {
                socket->setProperty(HeldAnswers, socket->property(HeldAnswers).toInt() - 1);
                Respond(*held, socket, persistence, response);
            });
            return;
        }
        Respond(responder, socket, persistence, response);
    }

    /// A request with a large body, waiting for its turn.
    struct Heavy {
        HttpRequest request;
        std::shared_ptr<QHttpServerResponder> responder;
        QPointer<QTcpSocket> socket;
        Persistence persistence;
    };
    /// Bodies larger than this wait for their turn; those that wait hold at most so much of the server's memory
    /// together, and one that finds no room is refused (code 14, HTTP 503).
    static constexpr size_t HeavyBody = 64 << 10;
    static constexpr size_t MaxHeavyBytes = 64 << 20;
    std::deque<Heavy> _heavy;
    size_t _heavyBytes = 0;
    bool _heavyComing = false;

    /// Writes the answer, and closes the connection once it has gone when the request asked for that.
    static void Respond(QHttpServerResponder& responder, QTcpSocket* socket, Persistence persistence,
                        const HttpResponse& response) {
        // Closed while its answer was made or held back: there is nobody to answer.
        if (!socket || !socket->isOpen()) return;
        responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
        responder.writeHeader("Content-Type", "application/octet-stream");
        responder.writeHeader("Content-Length", QByteArray::number(static_cast<qsizetype>(response.body.size())));
        for (const auto& [name, value] : response.headers)
            responder.writeHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        if (persistence == Persistence::Close) responder.writeHeader("Connection", "close");
        // An HTTP/1.0 client keeps the connection only when it hears that the server does.
        else if (persistence == Persistence::KeepAlive) responder.writeHeader("Connection", "keep-alive");
        responder.writeBody(QByteArray::fromStdString(response.body));
        // Written to the kernel now, not at the loop's next turn, which under a crowd comes after its calls.
        if (socket && socket->state() == QAbstractSocket::ConnectedState) socket->flush();
        if (socket) ConnectionGuard::Responded(socket);
        // What is still to be written goes first.
        if (persistence == Persistence::Close && socket && socket->state() == QAbstractSocket::ConnectedState)
            socket->disconnectFromHost();
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    /// What a chat connection's socket has sent, to tell what its player asked for beside their frames.
    struct Traffic {
        /// What the socket has written, and what of it was the server's own frames and pings.
        qint64 written = 0, own = 0;
        /// What has been charged to the player so far.
        qint64 charged = 0;
        /// The server's pings whose pongs have not come yet.
        int pinged = 0;
    };

    /// The bytes that a frame of the server's takes on the wire (unmasked).
    static qint64 WireSize(qint64 payload) { return payload + (payload < 126 ? 2 : payload <= 0xffff ? 4 : 10); }

    /// The realtime connection: /ws with "Authorization: Bearer <session token>", then JSON frames both ways.
    void Accept(QWebSocket* socket) {
        socket->setParent(this);
        socket->setMaxAllowedIncomingFrameSize(MaxFrameSize);
        socket->setMaxAllowedIncomingMessageSize(MaxFrameSize);
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        const QUrl url = socket->requestUrl();
        std::shared_ptr<RealtimeSession> session;
        const auto handshake = _upgrading.extract(PeerOf(socket->peerAddress(), socket->peerPort()));
        const QPointer<QTcpSocket> tcp = handshake ? handshake.mapped() : nullptr;
        auto traffic = std::make_shared<Traffic>();
        if (tcp) {
            tcp->setReadBufferSize(ReadAhead);
            connect(tcp, &QTcpSocket::readyRead, socket, [tcp] {
                // A full buffer holds the start of a frame that does not fit: it takes the whole frame, once.
                if (tcp->bytesAvailable() >= tcp->readBufferSize()) tcp->setReadBufferSize(FrameReadAhead);
                else if (tcp->bytesAvailable() == 0) tcp->setReadBufferSize(ReadAhead);
            });
            // What the handshake's answer still has to send is not the player's.
            traffic->own = tcp->bytesToWrite();
            _chats.Add(*tcp);
            connect(tcp, &QTcpSocket::bytesWritten, socket, [traffic](qint64 bytes) { traffic->written += bytes; });
        }
        // A frame or message beyond the limit ends the connection at once, and what the sender still has on its way.
        connect(socket, &QWebSocket::aboutToClose, socket, [socket, tcp] {
            if (socket->closeCode() != QWebSocketProtocol::CloseCodeTooMuchData) return;
            QTimer::singleShot(0, socket, [socket, tcp] {
                if (tcp) Reset(*tcp);
                else socket->abort();
            });
        });
        try {
            if (url.path() != "/ws") throw ApiError(Code::NotFound, "No such endpoint");
            // The token comes in the handshake's header, so that no address holds it.
            const QByteArray header = socket->request().rawHeader("Authorization");
            const QByteArray token = header.startsWith("Bearer ") ? header.mid(7) : QByteArray();
            // A frame to the player goes once what they have had written is on the disk (ToPlayer), and one made in
            // a slice once the slice is committed as well.
            auto player = std::make_shared<std::string>();
            session = _backend.OpenRealtime(
                token.toStdString(),
                [this, socket = QPointer(socket), tcp, traffic, player](const std::string& frame) {
                    if (_holdingFrames) _heldFrames.push_back({player, socket, tcp, traffic, frame});
                    else ToPlayer(*player, socket, tcp, traffic, frame);
                },
                [socket = QPointer(socket), tcp] { End(socket, tcp, "Closed by the server"); });
            *player = session->userId;
        } catch (const ApiError& error) {
            // Closed at the loop's next turn, once the socket has looked at what came with its handshake, as it does
            // then: closed at once, it would look at a device closed already, and say so in the log each time.
            QTimer::singleShot(0, socket, [socket, reason = QString::fromUtf8(error.what())] {
                socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
            });
            return;
        }
        auto unmasked = std::make_shared<bool>(false);
        // What the kernel holds of an HTTPS connection is enciphered: its frames cannot be followed there.
        if (tcp && !qobject_cast<QSslSocket*>(tcp.data())) {
            // The watch's filter, set after the mending's, comes first: it looks at each frame before the mending reads
            // it, and at what the socket holds before the mending takes that.
            auto* mend = new FragmentMend(tcp);
            auto* watch = new MaskWatch(tcp, [socket = QPointer(socket), tcp, unmasked] {
                *unmasked = true;
                if (!socket) return;
                socket->close(QWebSocketProtocol::CloseCodeProtocolError, "A client's frames must be masked");
                QTimer::singleShot(RefusedLingerMs, socket, [tcp] {
                    if (tcp) Reset(*tcp);
                });
            });
            mend->Follow(watch);
            mend->TakeRead();
        }
        // A message's frames before its last cost a unit each, as a whole message does: the game sends each message
        // in one frame, and fragments that come without end, each of them empty, are work that no message pays for.
        const auto fragment = [this, session, tcp](bool last) {
            if (last) return;
            _backend.Charge(session->userId, 1);
            if (const int rest = _backend.RestOf(session->userId); rest > 0) Rest(session.get(), tcp, rest);
        };
        connect(socket, &QWebSocket::textFrameReceived, socket,
                [fragment](const QString&, bool last) { fragment(last); });
        connect(socket, &QWebSocket::binaryFrameReceived, socket,
                [fragment](const QByteArray&, bool last) { fragment(last); });
        // Its frames are charged to its player and to its address, as the calls of a connection are.
        const std::string address = "@" + (tcp ? ClientOf(*tcp) : socket->peerAddress().toString()).toStdString();
        connect(socket, &QWebSocket::textMessageReceived, socket,
                [this, session, tcp, unmasked, address](const QString& frame) {
                    if (!*unmasked) Queue(session, tcp, address, frame.toStdString());
                });
        if (tcp) {
            // Connected after the socket's own reading, so that the pongs to what it has just read are written.
            connect(tcp, &QTcpSocket::readyRead, socket,
                    [this, session, tcp, traffic] { ChargeControl(session, tcp, *traffic); });
        }
        connect(socket, &QWebSocket::disconnected, this, [this, session] {
            _waiting.erase(session.get());
            _backend.CloseRealtime(session);
        });
        auto* pings = new QTimer(socket);
        connect(pings, &QTimer::timeout, socket, [socket, tcp, traffic] {
            // A connection that has closed and waits to be deleted is pinged no more.
            if (socket->state() != QAbstractSocket::ConnectedState || (tcp && !tcp->isOpen())) return;
            traffic->own += WireSize(0);
            ++traffic->pinged;
            socket->ping();
        });
        pings->start(PingIntervalMs);
        // A pong says that the player's game is open, for their friends to see. One that answers no ping of the
        // server's is a frame like any other and costs its unit, and its bytes as a pong sent does; a socket whose
        // player has nothing left for it is closed, and what it still sends goes unread.
        connect(socket, &QWebSocket::pong, socket,
                [this, session, socket, tcp, traffic](quint64, const QByteArray& payload) {
                    if (socket->state() != QAbstractSocket::ConnectedState) return;
                    if (traffic->pinged > 0) {
                        --traffic->pinged;
                    } else {
                        _backend.Charge(session->userId, 1 + static_cast<double>(payload.size()) / ControlBytesPerUnit);
                        if (_backend.RestOf(session->userId) > 0) {
                            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, "Too many pongs");
                            QTimer::singleShot(0, socket, [socket = QPointer(socket), tcp] {
                                if (!tcp) {
                                    if (socket) socket->abort();
                                    return;
                                }
                                tcp->flush();
                                Reset(*tcp);
                            });
                            return;
                        }
                    }
                    _backend.Heard(session->userId);
                });
        if (session->expires > 0) {
            // At the moment the token runs out, and not at the next frame, which may never come.
            const int64_t left = std::max<int64_t>(session->expires - UnixNow(), 0);
            auto* expiry = new QTimer(socket);
            expiry->setSingleShot(true);
            connect(expiry, &QTimer::timeout, socket, [this, session, socket, tcp] {
                _backend.CloseRealtime(session);
                End(socket, tcp, "The session has expired");
            });
            expiry->start(static_cast<int>(std::min<int64_t>(left * 1000, std::numeric_limits<int>::max())));
        }
    }

    /// Charges the player for what the socket has written beside the server's own frames (the pongs to their pings,
    /// which the socket answers by itself), rests a connection whose player has nothing left, and ends one that holds
    /// more unsent than it may, whatever its kind.
    void ChargeControl(const std::shared_ptr<RealtimeSession>& session, const QPointer<QTcpSocket>& tcp,
                       Traffic& traffic) {
        if (!tcp || tcp->state() != QAbstractSocket::ConnectedState) return;
        if (tcp->bytesToWrite() > MaxUnsentBytes) return Reset(*tcp);
        const qint64 asked = traffic.written + tcp->bytesToWrite() - traffic.own - traffic.charged;
        if (asked <= 0) return;
        traffic.charged += asked;
        _backend.Charge(session->userId, static_cast<double>(asked) / ControlBytesPerUnit);
        if (const int rest = _backend.RestOf(session->userId); rest > 0) Rest(session.get(), tcp, rest);
    }

    /// A chat connection's frames that wait for their turn, oldest first, and whether the connection has a turn
    /// waiting among the calls.
    struct Waiting {
        std::shared_ptr<RealtimeSession> session;
        QPointer<QTcpSocket> tcp;
        std::string address;
        std::deque<std::string> frames;
        qint64 bytes = 0;
        /// Whether it has a turn waiting; whether it is not read from until half of what waits has gone.
        bool queued = false, crowded = false;
    };

    /// A frame waits for its turn among the calls, as a call of the connection's player and address does, and its
    /// connection has one turn waiting at most: its next frame takes its place once the last has been answered.
    void Queue(const std::shared_ptr<RealtimeSession>& session, const QPointer<QTcpSocket>& tcp,
               const std::string& address, std::string frame) {
        Waiting& waiting = _waiting[session.get()];
        if (!waiting.session) waiting = {.session = session, .tcp = tcp, .address = address};
        waiting.bytes += static_cast<qint64>(frame.size());
        waiting.frames.push_back(std::move(frame));
        // A player whose budget is spent is not read from until it has come back, whatever else they send; nor is a
        // connection whose frames wait for their turns, beyond a few.
        if (const int rest = _backend.RestOf(session->userId); rest > 0) {
            Rest(session.get(), tcp, rest);
        } else if (Crowded(waiting) && tcp) {
            waiting.crowded = true;
            tcp->blockSignals(true);
        }
        if (waiting.queued) return;
        // A player far lighter than those who wait is answered at the next look around, which comes between the
        // crowd's answers, rather than after a slice of them and its commit; not here, within the socket's reading.
        const double weight = WeightOf(session->userId, address);
        if (!_queued.empty() && LightBeside * weight + LightMarginMs < _lightestWaiting) {
            waiting.queued = true;
            _lightFrames.push_back(session);
            ServeSoon();
            return;
        }
        QueueTurnOf(waiting);
    }

    /// Answers the next frame of each chat connection of a light player whose frame came since the last look.
    void ServeLightFrames() {
        if (WritesHeld()) return;
        for (const std::weak_ptr<RealtimeSession>& weak : std::exchange(_lightFrames, {})) {
            const std::shared_ptr<RealtimeSession> session = weak.lock();
            const auto found = session ? _waiting.find(session.get()) : _waiting.end();
            if (found == _waiting.end()) continue;
            ServeFrame(Queued{.socket = found->second.tcp,
                              .account = session->userId,
                              .address = found->second.address,
                              .session = session});
        }
    }
    std::vector<std::weak_ptr<RealtimeSession>> _lightFrames;

    /// Whether the chat connection whose turn it is has more frames waiting than the one that it answers.
    bool FramesBehind(const Queued& turn) const {
        if (turn.IsCall()) return false;
        const auto found = _waiting.find(turn.session.get());
        return found != _waiting.end() && found->second.frames.size() > 1;
    }

    /// Whether a chat connection has more waiting than it may: it is read again once half of it has gone.
    static bool Crowded(const Waiting& waiting, int share = 1) {
        return waiting.bytes * share > MaxQueuedBytes || std::ssize(waiting.frames) * share > MaxQueuedFrames;
    }

    void QueueTurnOf(Waiting& waiting) {
        if (std::exchange(waiting.queued, true)) return;
        const qint64 now = NowMs();
        Queued turn{.socket = waiting.tcp,
                    .account = waiting.session->userId,
                    .address = waiting.address,
                    .came = now,
                    .since = now,
                    .heldAt = HeldSoFar(now),
                    .session = waiting.session};
        Weigh(turn, now);
        Enqueue(std::move(turn));
    }

    /// Answers the oldest frame of the chat connection whose turn it is, and charges its player and address with
    /// what it took, the sending of what it made to every member of the guild included.
    /// Its commit is its own, made as it is answered: its sync is charged to it as a call's is.
    void ServeFrame(const Queued& turn) {
        double wrote = 0;
        if (!AnswerFrame(turn, wrote)) return;
        if (wrote > 0) Wrote(turn.account, turn.address, wrote);
        AfterFrame(turn.session);
    }

    /// Answers the frame whose turn it is, and gives its text, or nothing where there was none to answer; `wrote` is
    /// what it wrote, by WriteBytesOf, 0 when it wrote nothing. Touches neither the queue nor the reading of
    /// connections, as a turn within a slice may not.
    std::optional<std::string> AnswerFrame(const Queued& turn, double& wrote) {
        auto found = _waiting.find(turn.session.get());
        if (found == _waiting.end()) return std::nullopt;
        Waiting& waiting = found->second;
        waiting.queued = false;
        if (!waiting.tcp || waiting.tcp->state() != QAbstractSocket::ConnectedState || waiting.frames.empty()) {
            // A connection that ended while it was not read from hears of its end at the loop's next turn.
            if (const QPointer<QTcpSocket> tcp = waiting.tcp; tcp && tcp->signalsBlocked())
                QTimer::singleShot(0, tcp, [tcp] { Wake(tcp); });
            _waiting.erase(found);
            return std::nullopt;
        }
        const std::shared_ptr<RealtimeSession> session = waiting.session;
        const QPointer<QTcpSocket> tcp = waiting.tcp;
        const std::string frame = std::move(waiting.frames.front());
        waiting.frames.pop_front();
        waiting.bytes -= static_cast<qint64>(frame.size());
        if (_count) {
            const auto parsed = Json::TryParse(frame);
            std::string kind = "frame";
            if (parsed && parsed->IsObject()) {
                for (const auto& [key, value] : parsed->Members())
                    if (key != "cid") kind = "frame " + key;
            }
            _count->Add(kind, session->userId);
        }
        QElapsedTimer took;
        took.start();
        _backend.Receive(session, frame);
        const double ms = static_cast<double>(took.nsecsElapsed()) / 1e6;
        wrote = _backend.Wrote() ? WriteBytesOf(frame.size()) : 0;
        Charge(turn.account, turn.address, ms);
        _frameMs += (ms - _frameMs) / 8;
        if (const int rest = std::exchange(session->restMs, 0); rest > 0) Rest(session.get(), tcp, rest);
        return frame;
    }

    /// The connection's next frame takes its place among those that wait, and a connection that had too much waiting
    /// is read again once half of it has gone.
    void AfterFrame(const std::shared_ptr<RealtimeSession>& session) {
        // What was sent may have ended connections, this one among them.
        auto found = _waiting.find(session.get());
        if (found == _waiting.end()) return;
        const bool reopen = found->second.crowded && !Crowded(found->second, 2);
        if (reopen) found->second.crowded = false;
        const QPointer<QTcpSocket> tcp = found->second.tcp;
        if (found->second.frames.empty()) _waiting.erase(found);
        else QueueTurnOf(found->second);
        // Half of what waited has gone: the connection is read again, unless its player's budget is spent.
        if (!reopen || !tcp) return;
        tcp->blockSignals(false);
        if (const int rest = _backend.RestOf(session->userId); rest > 0) Rest(session.get(), tcp, rest);
        else Wake(tcp);
    }
    /// What a frame has lately taken, and the sending of what it made once its slice was committed.
    double _frameMs = 0.2, _fanOutMs = 0.1;

    /// Tells the sender of a frame whose work the slice's commit did not keep to send it again.
    static void NotKept(const RealtimeSession& session, const std::string& frame) {
        if (!session.deliver) return;
        const auto parsed = Json::TryParse(frame);
        Json reply =
            Json::Object({{"error", Json::Object({{"code", static_cast<int>(Code::Unavailable)},
                                                  {"message", "The server is busy: send it again in a moment"}})}});
        if (parsed && parsed->IsObject() && !(*parsed)["cid"].IsNull()) reply.Set("cid", (*parsed)["cid"]);
        session.deliver(reply.Dump());
    }

    /// A frame answered in a slice: whose it was, and what it sent (of the frames held), charged to its sender once
    /// the slice's commit lets it go.
    struct SliceFrame {
        std::shared_ptr<RealtimeSession> session;
        std::string frame, account, address;
        size_t heldFrom = 0, heldTo = 0;
        /// What answering it took, before the commit, and what it wrote, by WriteBytesOf.
        double ms = 0, wrote = 0;
    };

    /// A frame for a chat connection's player that waits for the commit of the slice that made it.
    struct HeldFrame {
        std::shared_ptr<std::string> player;
        QPointer<QWebSocket> socket;
        QPointer<QTcpSocket> tcp;
        std::shared_ptr<Traffic> traffic;
        std::string frame;
    };
    /// Whether the frames sent now are held until the slice's commit, and those held.
    bool _holdingFrames = false;
    std::vector<HeldFrame> _heldFrames;

    /// Reads nothing more of the connection for that long, and on while it has too much waiting: what its player sends
    /// meanwhile waits in its socket, up to the read-ahead, and then in the kernel, which holds the sender back.
    void Rest(const RealtimeSession* session, const QPointer<QTcpSocket>& tcp, int milliseconds) {
        if (!tcp || tcp->signalsBlocked()) return;
        tcp->blockSignals(true);
        QTimer::singleShot(milliseconds, tcp, [this, session, tcp] {
            // One whose frames still wait for their turns is read again once half of them have gone.
            const auto waiting = _waiting.find(session);
            if (waiting != _waiting.end() && Crowded(waiting->second, 2)) {
                waiting->second.crowded = true;
                return;
            }
            Wake(tcp);
        });
    }

    static void Wake(const QPointer<QTcpSocket>& tcp) {
        if (!tcp) return;
        tcp->blockSignals(false);
        // What came or went meanwhile is told now. A connection that is closing tells its own end once its last
        // answer has gone: told now, the answer would go with the socket.
        if (tcp->state() == QAbstractSocket::UnconnectedState) Q_EMIT tcp->disconnected();
        else if (tcp->state() == QAbstractSocket::ConnectedState && tcp->bytesAvailable() > 0) Q_EMIT tcp->readyRead();
    }

    /// Sends the frame to the player once what they have had written is on the disk: the answer to a line of theirs
    /// once the line is, and what comes after it behind it. A connection whose frame waited for a sync that failed
    /// ends, unanswered.
    void ToPlayer(const std::string& player, const QPointer<QWebSocket>& socket, const QPointer<QTcpSocket>& tcp,
                  const std::shared_ptr<Traffic>& traffic, const std::string& frame) {
        if (_backend.OnDisk(player, {})) return Deliver(socket, tcp, *traffic, frame);
        _backend.AfterDisk(player, {}, [socket, tcp, traffic, frame](bool kept) {
            if (kept) Deliver(socket, tcp, *traffic, frame);
            else End(socket, tcp, "The server could not keep that");
        });
    }

    /// Sends the frame, or ends a connection that has more waiting than it may.
    static void Deliver(const QPointer<QWebSocket>& socket, const QPointer<QTcpSocket>& tcp, Traffic& traffic,
                        const std::string& frame) {
        // A connection that is not read from for now hears of its own end only once it is read again.
        if (!socket || socket->state() != QAbstractSocket::ConnectedState ||
            (tcp && tcp->state() != QAbstractSocket::ConnectedState))
            return;
        const qint64 unsent = tcp ? tcp->bytesToWrite() : socket->bytesToWrite();
        if (unsent + static_cast<qint64>(frame.size()) > MaxUnsentBytes) {
            // A close frame would only wait behind the others: the connection goes at once, and its buffers with it.
            if (tcp) Reset(*tcp);
            else socket->abort();
            return;
        }
        const QString text = QString::fromStdString(frame);
        traffic.own += WireSize(text.toUtf8().size());
        socket->sendTextMessage(text);
        // Written to the kernel now, not at the loop's next turn, which under a crowd comes after its calls.
        if (tcp) tcp->flush();
    }

    /// Ends the connection with a close frame, and for good if the other side does not answer it.
    static void End(const QPointer<QWebSocket>& socket, const QPointer<QTcpSocket>& tcp, const QString& reason) {
        if (!socket) return;
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
        QTimer::singleShot(StalledMs, socket, [socket, tcp] {
            if (tcp) Reset(*tcp);
            else if (socket) socket->abort();
        });
    }

    /// Ends a connection that reads nothing of what it is sent: frames wait, in the server's queue or the kernel's, at
    /// one look and at the next, and the other side took none of them in between.
    /// Whether the other end has closed the connection (or reset it): what it sent before, read or not, is answered
    /// by nobody.
    static bool HasEnded(QTcpSocket& socket) {
        const auto fd = static_cast<int>(socket.socketDescriptor());
        if (fd < 0 || socket.state() != QAbstractSocket::ConnectedState) return false;
        char byte = 0;
        const ssize_t got = recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    }

    static void WatchForStall(QTcpSocket* socket) {
        auto* watch = new QTimer(socket);
        struct Seen {
            bool waiting = false;
            uint64_t taken = 0;
        };
        auto seen = std::make_shared<Seen>();
        connect(watch, &QTimer::timeout, socket, [socket, seen] {
            int unsent = 0;
            tcp_info info{};
            socklen_t size = sizeof info;
            const auto fd = static_cast<int>(socket->socketDescriptor());
            if (fd < 0 || ioctl(fd, SIOCOUTQ, &unsent) != 0 || getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
                return;
            const bool waiting = unsent > 0 || socket->bytesToWrite() > 0;
            if (waiting && seen->waiting && info.tcpi_bytes_acked == seen->taken) Reset(*socket);
            *seen = {.waiting = waiting, .taken = info.tcpi_bytes_acked};
        });
        watch->start(StalledMs);
    }

    Backend& _backend;
    /// The threads that answer the calls that only read; none when the server answers all on this one.
    Readers _readers;
    /// What came in, when the server counts it.
    std::optional<CallCount> _count;
    /// The sockets of handshakes that Accept has not taken yet, by their peer.
    std::map<QString, QPointer<QTcpSocket>> _upgrading;
    /// The chat connections with frames waiting.
    std::map<const RealtimeSession*, Waiting> _waiting;
};

QByteArray ReadPem(const std::string& path) { return QByteArray::fromStdString(Files::Read(path).value_or("")); }

std::unique_ptr<QTcpServer> CreateTlsServer(const ListenOptions& options) {
    const auto chain = QSslCertificate::fromData(ReadPem(options.certificate));
    if (chain.isEmpty()) throw std::runtime_error("Cannot read the certificate " + options.certificate);
    const QSslKey key(ReadPem(options.privateKey), chain.front().publicKey().algorithm());
    if (key.isNull()) throw std::runtime_error("Cannot read the private key " + options.privateKey);

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);  // Players have no certificates.
    auto server = std::make_unique<Guarding<QSslServer>>();
    server->setSslConfiguration(configuration);
    return server;
}

}  // namespace

void Listen(Backend& backend, const ListenOptions& options,
            const std::function<void(const std::string&)>& onListening) {
    int argumentCount = 1;
    char name[] = "orvale-serve";
    char* arguments[] = {name, nullptr};
    const QCoreApplication application(argumentCount, arguments);

    const bool secure = !options.certificate.empty() || !options.privateKey.empty();
    std::unique_ptr<QTcpServer> socket = secure ? CreateTlsServer(options) : std::make_unique<Guarding<QTcpServer>>();
    const QHostAddress address(QString::fromStdString(options.address));
    if (address.isNull()) throw std::runtime_error("Cannot listen on " + options.address + ": no such address");
    const QHostAddress trustedProxy(QString::fromStdString(options.trustedProxy));
    if (!options.trustedProxy.empty() && trustedProxy.isNull())
        throw std::runtime_error("Cannot trust the proxy " + options.trustedProxy + ": no such address");
    dynamic_cast<Doorway&>(*socket).Open(
        ListenOn(address, options.port),
        [&backend](const HttpRequest& head, size_t body) { return backend.Admit(head, body); }, trustedProxy,
        std::max(options.idleTimeoutMs, 100));
    // The proxy's agent check: a line of how many places it may take, on each connection, which then ends. It
    // listens before the server says where it is, so that whoever starts the proxy then finds it.
    QTcpServer agent;
    if (!options.trustedProxy.empty() && options.proxyAgentPort <= 0)
        Log::Warning(
            "The proxy is not told how many calls it may hand this server (no backendProxyAgentPort): on a "
            "slow disk, calls waiting for their syncs may hold all of its places");
    if (options.proxyAgentPort > 0 &&
        !agent.listen(QHostAddress::LocalHost, static_cast<quint16>(options.proxyAgentPort)))
        throw std::runtime_error("Cannot listen for the proxy's agent check on port " +
                                 std::to_string(options.proxyAgentPort) + ": " + agent.errorString().toStdString());
    onListening((secure ? "https://" : "http://") + options.address + ":" + std::to_string(socket->serverPort()));

    HttpServer server(backend, options.countCalls,
                      options.readers >= 0 ? options.readers : Readers::CountFor(std::thread::hardware_concurrency()));
    Doorway& doorway = dynamic_cast<Doorway&>(*socket);
    server.lookAtIdle = [&doorway] { doorway.LookAtIdle(); };
    doorway.readsAtOnce = [&server](const QString& address) { return server.IsLight(address); };
    if (secure)
        doorway.handshakes = [&backend](const QString& address) {
            return backend.TakeHandshake(address.toStdString());
        };
    server.bind(socket.release());
    QObject::connect(&agent, &QTcpServer::newConnection, [&agent, &server] {
        while (QTcpSocket* check = agent.nextPendingConnection()) {
            QObject::connect(check, &QTcpSocket::disconnected, check, &QObject::deleteLater);
            check->write(QByteArray("maxconn:") + QByteArray::number(server.ProxyPlaces()) + "\n");
            check->disconnectFromHost();
        }
    });

    // A ban that an operator writes from another process ends the banned player's connections here too.
    QTimer bans;
    QObject::connect(&bans, &QTimer::timeout, [&backend] {
        try {
            backend.CloseBanned();
        } catch (const std::exception& error) {
            Log::Warning(std::string("Cannot look for bans: ") + error.what());
        }
    });
    bans.start(Backend::BanCheckMs);
    // After a peak (large bodies, crowds of connections, a flood's buffers), the memory that the heap holds free goes
    // back to the system.
    QTimer trim;
    QObject::connect(&trim, &QTimer::timeout, [] {
        if (mallinfo2().fordblks > KeepFreeBytes) malloc_trim(0);
    });
    trim.start(TrimEveryMs);
    QCoreApplication::exec();
}

}  // namespace orvale::backend
