#include "engine/net/WebSocketClient.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QWebSocket>

namespace orvale {

struct WebSocketClient::Socket {
    QWebSocket socket;
};

WebSocketClient::WebSocketClient() : _socket(std::make_unique<Socket>()) {
    QWebSocket& socket = _socket->socket;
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

void WebSocketClient::Poll() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace orvale
