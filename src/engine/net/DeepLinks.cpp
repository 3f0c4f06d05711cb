#include "engine/net/DeepLinks.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <memory>

#include "engine/base/Crypto.h"
#include "engine/base/RunInstance.h"
#include "engine/core/Log.h"

namespace orvale::DeepLinks {
namespace {

/// One link a line, and at most this much of it: a link is short, and a stranger on the channel is not trusted.
constexpr qint64 MostLinkBytes = 8 << 10;
constexpr int HandOverMilliseconds = 1000;

struct Activated : Subject<std::string> {};

std::string& StartLink() {
    static std::string url;
    return url;
}

void ReadLinks(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(MostLinkBytes).trimmed();
        if (!line.isEmpty()) Activate(line.toStdString());
    }
    if (socket->bytesAvailable() > MostLinkBytes) socket->abort();
}

void Receive(QLocalSocket* socket) {
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] { ReadLinks(socket); });
    // The copy that hands a link over leaves at once, so its line may be all there is by now.
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket] {
        ReadLinks(socket);
        socket->deleteLater();
    });
    ReadLinks(socket);
}

}  // namespace

std::string StartUrl() { return StartLink(); }
void SetStartUrl(std::string url) { StartLink() = std::move(url); }

Stream<std::string> OnActivated() { return RunInstance<Activated>(); }
void Activate(const std::string& url) { RunInstance<Activated>().OnNext(url); }

void Listen(const std::string& channel) {
    auto* server = new QLocalServer(QCoreApplication::instance());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = QString::fromStdString(channel);
    // A channel left behind by a copy that crashed would refuse the name.
    QLocalServer::removeServer(name);
    if (!server->listen(name)) {
        Log::Warning("Links from a second start cannot be received: " + server->errorString().toStdString());
        return;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) Receive(socket);
    });
}

bool HandOver(const std::string& channel, const std::string& url) {
    // A start that only hands its link over has no application of its own.
    static int argumentCount = 1;
    static char name[] = "orvale";
    static char* arguments[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
    if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argumentCount, arguments);
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(channel));
    if (!socket.waitForConnected(HandOverMilliseconds)) return false;
    socket.write(QByteArray::fromStdString(url) + '\n');
    const bool written = socket.waitForBytesWritten(HandOverMilliseconds);
    socket.disconnectFromServer();
    return written;
}

std::string ChannelFor(const std::string& folder) {
    return "orvale-" + Crypto::ToHex(Crypto::Sha256(folder)).substr(0, 24);
}

}  // namespace orvale::DeepLinks
