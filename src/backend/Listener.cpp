#include "backend/Listener.h"

#include <QAbstractHttpServer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QSocketNotifier>
#include <QSslKey>
#include <QSslServer>
#include <QThread>
#include <QTimer>
#include <QWebSocket>

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <limits>
#include <map>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/core/Log.h"

namespace orvale::backend {
namespace {

constexpr qint64 HeaderAllowance = 64 << 10;
/// How long a connection may stay silent once it has been answered, and before its first request.
constexpr int IdleTimeoutMs = 60'000;
constexpr int FirstRequestMs = 5'000;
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
constexpr int QueueRestMs = 50;
/// How long the server answers waiting frames before it looks at what else has come in.
constexpr qint64 TurnSliceNs = 2'000'000;
/// What may wait to be sent on one chat connection. A connection that reads too slowly for it is ended, so that a
/// player who never reads holds no more than this on each of their few connections.
constexpr qint64 MaxUnsentBytes = 256 << 10;
/// A connection with frames waiting that takes none of them for this long (up to twice as long) has stopped reading.
constexpr int StalledMs = 5'000;
/// Connections of one address, and of them those that have not been answered a first request nor upgraded. The
/// limits of the process's files lower them, so that no address can take the files that others need.
constexpr int MaxPerAddress = 512;
constexpr int MaxWaitingPerAddress = 256;
constexpr int MaxWaiting = 1024;
/// Files that connections leave to the database and the turning away of others.
constexpr int SpareFiles = 64;
/// How long a server that starts waits for its port to be let go of, and the connections that may wait in the kernel
/// to be accepted.
constexpr int PortWaitMs = 10'000;
constexpr int ListenBacklog = 1024;
/// When accepting fails for want of files, it waits for a connection to end, and tries again after this at most.
constexpr int AcceptAgainMs = 250;

template <class Child>
Child* ChildOf(QObject* parent) {
    for (QObject* child : parent->children()) {
        if (auto* found = dynamic_cast<Child*>(child)) return found;
    }
    return nullptr;
}

/// The open connections, by the address they come from.
class Doors {
public:
    Doors() {
        rlimit files{};
        const long limit = getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY
                               ? static_cast<long>(std::min<rlim_t>(files.rlim_cur, 1 << 20))
                               : 1 << 20;
        _most = static_cast<int>(std::max(limit - SpareFiles, 16L));
        _mostPerAddress = std::min(MaxPerAddress, std::max(_most / 4, 4));
        _mostWaiting = std::min(MaxWaiting, std::max(_most / 4, 4));
        _mostWaitingPerAddress = std::min(MaxWaitingPerAddress, _mostPerAddress);
    }

    struct Count {
        int open = 0;
        int waiting = 0;
    };

    bool Admits(const QString& address) const {
        const auto found = _counts.find(address);
        const Count count = found != _counts.end() ? found->second : Count{};
        return _open.open < _most && _open.waiting < _mostWaiting && count.open < _mostPerAddress &&
               count.waiting < _mostWaitingPerAddress;
    }
    void Add(const QString& address) {
        Count& count = _counts[address];
        ++count.open, ++count.waiting, ++_open.open, ++_open.waiting;
    }
    void Settle(const QString& address) { --_counts[address].waiting, --_open.waiting; }
    void Remove(const QString& address, bool waiting) {
        Count& count = _counts[address];
        --count.open, --_open.open;
        if (waiting) --count.waiting, --_open.waiting;
        if (count.open <= 0) _counts.erase(address);
        if (onFreed) onFreed();
    }

    /// Called when a connection ends.
    std::function<void()> onFreed;

private:
    std::map<QString, Count> _counts;
    Count _open;
    int _most, _mostPerAddress, _mostWaiting, _mostWaitingPerAddress;
};

/// A connection's place in the count of its address, given back when the socket goes.
class Admission final : public QObject {
public:
    Admission(QTcpSocket* socket, std::shared_ptr<Doors> doors)
        : QObject(socket), _doors(std::move(doors)), _address(socket->peerAddress().toString()) {
        _doors->Add(_address);
    }
    ~Admission() override { _doors->Remove(_address, _waiting); }

    static Admission* Of(QTcpSocket* socket) { return ChildOf<Admission>(socket); }

    /// The connection has had its first answer, or has become a chat connection.
    void Settle() {
        if (!std::exchange(_waiting, false)) return;
        _doors->Settle(_address);
    }

private:
    std::shared_ptr<Doors> _doors;
    QString _address;
    bool _waiting = true;
};

/// Closes a connection that stays silent or sends too much: the HTTP parser would buffer without limit.
class ConnectionGuard final : public QTimer {
public:
    explicit ConnectionGuard(QTcpSocket* socket) : QTimer(socket) {
        connect(this, &QTimer::timeout, socket, &QTcpSocket::disconnectFromHost);
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
            _received = 0;
            if (auto* admission = Admission::Of(socket)) admission->Settle();
            start(IdleTimeoutMs);
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            _received += socket->bytesAvailable();
            if (_received > qint64(Backend::MaxRequestSize) + HeaderAllowance) Refuse(*socket);
        });
        start(FirstRequestMs);
    }

private:
    static void Refuse(QTcpSocket& socket) {
        socket.readAll();
        socket.write("HTTP/1.1 413 Content Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket.disconnectFromHost();
    }

    qint64 _received = 0;
};

/// The interface through which tools/serve takes its connections.
class Doorway {
public:
    virtual ~Doorway() = default;
    /// Listens on a socket that is bound and listening already.
    virtual void Open(int listening) = 0;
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
    }
    ~Guarding() override { _doors->onFreed = nullptr; }

    void Open(int listening) override {
        if (!this->setSocketDescriptor(listening)) throw std::runtime_error("Cannot listen on the socket");
        // The server's own accepting stays off: it would try again at once, and for ever, when there are no files.
        this->pauseAccepting();
        _listening = listening;
        _incoming = new QSocketNotifier(listening, QSocketNotifier::Read, this);
        QObject::connect(_incoming, &QSocketNotifier::activated, this, [this] { AcceptAll(); });
    }

    QTcpSocket* nextPendingConnection() override {
        while (QTcpSocket* socket = Take()) {
            if (_doors->Admits(socket->peerAddress().toString())) {
                new Admission(socket, _doors);
                new ConnectionGuard(socket);
                return socket;
            }
            TurnAway(socket);
        }
        return nullptr;
    }

private:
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
        // A few at a time, so that a crowd at the door does not keep the server from those inside.
        for (int i = 0; i < 64; ++i) {
            const int socket = accept4(_listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket >= 0) {
                _warned = false;
                this->incomingConnection(socket);
                continue;
            }
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) Pause();
            return;
        }
    }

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

    static void TurnAway(QTcpSocket* socket) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
    }

    std::shared_ptr<Doors> _doors = std::make_shared<Doors>();
    int _listening = -1;
    QSocketNotifier* _incoming = nullptr;
    QTimer _again;
    bool _paused = false, _warned = false;
};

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
        if (bind(socket, reinterpret_cast<const sockaddr*>(&storage), size) == 0 && listen(socket, ListenBacklog) == 0)
            return socket;
        const int error = errno;
        ::close(socket);
        if (error != EADDRINUSE || waited.elapsed() > PortWaitMs)
            throw std::runtime_error("Cannot listen on " + address.toString().toStdString() + ": " +
                                     std::strerror(error));
        QThread::msleep(50);
    }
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

QString PeerOf(const QHostAddress& address, quint16 port) { return address.toString() + " " + QString::number(port); }

class HttpServer final : public QAbstractHttpServer {
public:
    explicit HttpServer(Backend& backend) : _backend(backend) {
        connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
            while (hasPendingWebSocketConnections()) Accept(nextPendingWebSocketConnection().release());
        });
    }

private:
    bool handleRequest(const QHttpServerRequest& incoming, QTcpSocket* socket) override {
        // Taken without an answer: the server then hands the connection over to Accept.
        if (incoming.value("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
            // A chat connection: its handshake is read, and the frames that follow are no HTTP requests.
            if (auto* admission = Admission::Of(socket)) admission->Settle();
            delete ChildOf<ConnectionGuard>(socket);
            // Its chat connection, once Accept has it, is ended through this socket.
            std::erase_if(_upgrading, [](const auto& entry) { return !entry.second; });
            _upgrading[PeerOf(socket->peerAddress(), socket->peerPort())] = socket;
            WatchForStall(socket);
            return true;
        }
        const QByteArray target = incoming.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        _backend.SetCallerAddress(socket->peerAddress().toString().toStdString());
        const HttpResponse response = _backend.Handle({
            .method = incoming.method() == QHttpServerRequest::Method::Get ? "GET" : "POST",
            .url = "http://server" + target.toStdString(),
            .headers = {{"Authorization", incoming.value("Authorization").toStdString()}},
            .body = incoming.body().toStdString(),
        });
        // A failure of the server's own, not of the request: whoever runs it should hear of it.
        if (response.status >= 500)
            Log::Error(Format("{0} answered {1}", incoming.url().path().toStdString(), response.status));
        if (const int hold = _backend.HoldAnswerMs(); hold > 0) {
            auto held = std::make_shared<QHttpServerResponder>(makeResponder(incoming, socket));
            QTimer::singleShot(hold, socket, [held, response] {
                held->write(QByteArray::fromStdString(response.body), "application/octet-stream",
                            static_cast<QHttpServerResponder::StatusCode>(response.status));
            });
            return true;
        }
        makeResponder(incoming, socket)
            .write(QByteArray::fromStdString(response.body), "application/octet-stream",
                   static_cast<QHttpServerResponder::StatusCode>(response.status));
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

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
        if (tcp) {
            tcp->setReadBufferSize(ReadAhead);
            connect(tcp, &QTcpSocket::readyRead, socket, [tcp] {
                // A full buffer holds the start of a frame that does not fit: it takes the whole frame, once.
                if (tcp->bytesAvailable() >= tcp->readBufferSize()) tcp->setReadBufferSize(FrameReadAhead);
                else if (tcp->bytesAvailable() == 0) tcp->setReadBufferSize(ReadAhead);
            });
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
            session = _backend.OpenRealtime(
                token.toStdString(),
                [socket = QPointer(socket), tcp](const std::string& frame) { Deliver(socket, tcp, frame); },
                [socket = QPointer(socket), tcp] { End(socket, tcp, "Closed by the server"); });
        } catch (const ApiError& error) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, error.what());
            return;
        }
        connect(socket, &QWebSocket::textMessageReceived, socket,
                [this, session, tcp](const QString& frame) { Queue(session, tcp, frame.toStdString()); });
        connect(socket, &QWebSocket::disconnected, this, [this, session] {
            _waiting.erase(session.get());
            _backend.CloseRealtime(session);
        });
        auto* pings = new QTimer(socket);
        connect(pings, &QTimer::timeout, socket, [socket] { socket->ping(); });
        pings->start(PingIntervalMs);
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

    /// A chat connection's frames that wait for their turn.
    struct Waiting {
        std::shared_ptr<RealtimeSession> session;
        QPointer<QTcpSocket> tcp;
        std::deque<std::string> frames;
        qint64 bytes = 0;
    };

    void Queue(const std::shared_ptr<RealtimeSession>& session, const QPointer<QTcpSocket>& tcp, std::string frame) {
        Waiting& waiting = _waiting[session.get()];
        if (!waiting.session) waiting = {.session = session, .tcp = tcp, .frames = {}, .bytes = 0};
        waiting.bytes += static_cast<qint64>(frame.size());
        waiting.frames.push_back(std::move(frame));
        // A player whose budget is spent is not read from until it has come back, whatever else they send.
        if (const int rest = _backend.RestOf(session->userId); rest > 0) Rest(session.get(), tcp, rest);
        else if (waiting.bytes > MaxQueuedBytes) Rest(session.get(), tcp, QueueRestMs);
        if (!std::exchange(_turnComing, true)) QTimer::singleShot(0, this, [this] { Turn(); });
    }

    /// Answers waiting frames one at a time, each of the connection whose player has the most of their budget left, so
    /// that what one player floods the server with waits behind everyone else's work. After a slice of time, the rest
    /// wait for the next turn, after whatever else has come in meanwhile.
    void Turn() {
        _turnComing = false;
        QElapsedTimer slice;
        slice.start();
        while (!_waiting.empty() && slice.nsecsElapsed() < TurnSliceNs) {
            const auto next = std::ranges::max_element(
                _waiting, {}, [this](const auto& entry) { return _backend.BudgetLeft(entry.second.session->userId); });
            Waiting& waiting = next->second;
            if (!waiting.tcp || waiting.tcp->state() != QAbstractSocket::ConnectedState) {
                _waiting.erase(next);
                continue;
            }
            const std::shared_ptr<RealtimeSession> session = waiting.session;
            const QPointer<QTcpSocket> tcp = waiting.tcp;
            const std::string frame = std::move(waiting.frames.front());
            waiting.frames.pop_front();
            waiting.bytes -= static_cast<qint64>(frame.size());
            if (waiting.frames.empty()) _waiting.erase(next);
            _backend.Receive(session, frame);
            if (const int rest = std::exchange(session->restMs, 0); rest > 0) Rest(session.get(), tcp, rest);
        }
        if (!_waiting.empty() && !std::exchange(_turnComing, true)) QTimer::singleShot(0, this, [this] { Turn(); });
    }

    /// Reads nothing more of the connection for that long, and on while it has too much waiting: what its player sends
    /// meanwhile waits in its socket, up to the read-ahead, and then in the kernel, which holds the sender back.
    void Rest(const RealtimeSession* session, const QPointer<QTcpSocket>& tcp, int milliseconds) {
        if (!tcp || tcp->signalsBlocked()) return;
        tcp->blockSignals(true);
        QTimer::singleShot(milliseconds, tcp, [this, session, tcp] {
            const auto waiting = _waiting.find(session);
            if (waiting != _waiting.end() && waiting->second.bytes > MaxQueuedBytes / 2) {
                QTimer::singleShot(QueueRestMs, tcp, [tcp] { Wake(tcp); });
                return;
            }
            Wake(tcp);
        });
    }

    static void Wake(const QPointer<QTcpSocket>& tcp) {
        if (!tcp) return;
        tcp->blockSignals(false);
        // What came or went meanwhile is told now.
        if (tcp->state() != QAbstractSocket::ConnectedState) Q_EMIT tcp->disconnected();
        else if (tcp->bytesAvailable() > 0) Q_EMIT tcp->readyRead();
    }

    /// Sends the frame, or ends a connection that has more waiting than it may.
    static void Deliver(const QPointer<QWebSocket>& socket, const QPointer<QTcpSocket>& tcp, const std::string& frame) {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState) return;
        if (socket->bytesToWrite() + static_cast<qint64>(frame.size()) > MaxUnsentBytes) {
            // A close frame would only wait behind the others: the connection goes at once, and its buffers with it.
            if (tcp) Reset(*tcp);
            else socket->abort();
            return;
        }
        socket->sendTextMessage(QString::fromStdString(frame));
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
    /// The sockets of handshakes that Accept has not taken yet, by their peer.
    std::map<QString, QPointer<QTcpSocket>> _upgrading;
    /// The chat connections with frames waiting.
    std::map<const RealtimeSession*, Waiting> _waiting;
    bool _turnComing = false;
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
    dynamic_cast<Doorway&>(*socket).Open(ListenOn(address, options.port));
    onListening((secure ? "https://" : "http://") + options.address + ":" + std::to_string(socket->serverPort()));

    HttpServer server(backend);
    server.bind(socket.release());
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
    QCoreApplication::exec();
}

}  // namespace orvale::backend
