#include "engine/net/WebSocketClient.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QWebSocket>

namespace orvale {
namespace {

/// The largest message that the game's servers send: a page of a guild's history with what a member may still act on
/// comes to well under a megabyte. A larger one is refused by its header, before its body is read, and ends the
/// connection, so that a server cannot make the game hold whatever it sends.
constexpr qint64 LargestMessage = 8 << 20;

}  // namespace

struct WebSocketClient::Socket {
    QWebSocket socket;
};

WebSocketClient::WebSocketClient() : _socket(std::make_unique<Socket>()) {
    QWebSocket& socket = _socket->socket;
    socket.setMaxAllowedIncomingFrameSize(LargestMessage);
    socket.setMaxAllowedIncomingMessageSize(LargestMessage);
    QObject::connect(&socket, &QWebSocket::connected, [this] {
        if (onOpen) onOpen();
    });
    QObject::connect(&socket, &QWebSocket::disconnected, [this] {
        if (onClose) onClose();
    });
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
        if (onText) onText(text.toStdString());
    });
}

WebSocketClient::~WebSocketClient() {
    onOpen = nullptr;
    onClose = nullptr;
    onText = nullptr;
}

void WebSocketClient::Open(const std::string& url, const std::string& authorization) {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    if (!authorization.empty()) request.setRawHeader("Authorization", QByteArray::fromStdString(authorization));
    _socket->socket.open(request);
}

void WebSocketClient::Send(const std::string& text) { _socket->socket.sendTextMessage(QString::fromStdString(text)); }

void WebSocketClient::Close() { _socket->socket.close(); }

bool WebSocketClient::WasRefused() const { return _socket->socket.error() == QAbstractSocket::ConnectionRefusedError; }

void WebSocketClient::Poll() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace orvale
