#include "backend/Listener.h"

#include <QAbstractHttpServer>
#include <QCoreApplication>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QSslKey>
#include <QSslServer>
#include <QTimer>
#include <QWebSocket>

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <limits>
#include <map>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/core/Log.h"

namespace orvale::backend {
namespace {

constexpr qint64 HeaderAllowance = 64 << 10;
constexpr int IdleTimeoutMs = 60'000;
/// Keeps a quiet chat connection from looking idle.
constexpr int PingIntervalMs = 20'000;
constexpr qint64 MaxFrameSize = 64 << 10;
/// What may wait to be sent on one chat connection. A connection that reads too slowly for it is ended, so that a
/// player who never reads holds no more than this on each of their few connections.
constexpr qint64 MaxUnsentBytes = 256 << 10;
/// A connection with frames waiting that takes none of them for this long (up to twice as long) has stopped reading.
constexpr int StalledMs = 5'000;

/// Closes a connection that stays silent or sends too much: the HTTP parser would buffer without limit.
class ConnectionGuard final : public QTimer {
public:
    explicit ConnectionGuard(QTcpSocket* socket) : QTimer(socket) {
        connect(this, &QTimer::timeout, socket, &QTcpSocket::disconnectFromHost);
        connect(socket, &QTcpSocket::bytesWritten, this, [this] {
            _received = 0;
            start(IdleTimeoutMs);
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            _received += socket->bytesAvailable();
            if (_received > qint64(Backend::MaxRequestSize) + HeaderAllowance) Refuse(*socket);
        });
        start(IdleTimeoutMs);
    }

private:
    static void Refuse(QTcpSocket& socket) {
        socket.readAll();
        socket.write("HTTP/1.1 413 Content Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket.disconnectFromHost();
    }

    qint64 _received = 0;
};

template <class Server>
class Guarding final : public Server {
    QTcpSocket* nextPendingConnection() override {
        QTcpSocket* socket = Server::nextPendingConnection();
        if (socket) new ConnectionGuard(socket);
        return socket;
    }
};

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
            // Its chat connection, once Accept has it, is ended through this socket.
            std::erase_if(_upgrading, [](const auto& entry) { return !entry.second; });
            _upgrading[PeerOf(socket->peerAddress(), socket->peerPort())] = socket;
            WatchForStall(socket);
            return true;
        }
        const QByteArray target = incoming.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        const HttpResponse response = _backend.Handle({
            .method = incoming.method() == QHttpServerRequest::Method::Get ? "GET" : "POST",
            .url = "http://server" + target.toStdString(),
            .headers = {{"Authorization", incoming.value("Authorization").toStdString()}},
            .body = incoming.body().toStdString(),
        });
        // A failure of the server's own, not of the request: whoever runs it should hear of it.
        if (response.status >= 500)
            Log::Error(Format("{0} answered {1}", incoming.url().path().toStdString(), response.status));
        makeResponder(incoming, socket)
            .write(QByteArray::fromStdString(response.body), "application/octet-stream",
                   static_cast<QHttpServerResponder::StatusCode>(response.status));
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    /// The realtime connection: /ws with "Authorization: Bearer <session token>", then JSON frames both ways.
    void Accept(QWebSocket* socket) {
        socket->setParent(this);
        socket->setMaxAllowedIncomingMessageSize(MaxFrameSize);
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        const QUrl url = socket->requestUrl();
        std::shared_ptr<RealtimeSession> session;
        const auto handshake = _upgrading.extract(PeerOf(socket->peerAddress(), socket->peerPort()));
        const QPointer<QTcpSocket> tcp = handshake ? handshake.mapped() : nullptr;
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
                [this, session](const QString& frame) { _backend.Receive(session, frame.toStdString()); });
        connect(socket, &QWebSocket::disconnected, this, [this, session] { _backend.CloseRealtime(session); });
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
    if (address.isNull() || !socket->listen(address, static_cast<quint16>(options.port))) {
        throw std::runtime_error("Cannot listen on " + options.address + ": " + socket->errorString().toStdString());
    }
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
