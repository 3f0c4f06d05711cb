#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QWebSocket>

#include "engine/base/Json.h"
#include "engine/base/Settings.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace orvale {

/// A game's chat connection to the real server of `serverUrl`, straight on its socket.
class ChannelClient {
public:
    explicit ChannelClient(const std::string& token) {
        QObject::connect(&_socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { frames.push_back(Json::Parse(text.toStdString())); });
        QObject::connect(&_socket, &QWebSocket::disconnected, [this] { closed = true; });
        std::string url = Settings::GetString("serverUrl");
        url.replace(0, 4, "ws");
        QNetworkRequest request(QUrl(QString::fromStdString(url + "/ws")));
        request.setRawHeader("Authorization", QByteArray::fromStdString("Bearer " + token));
        _socket.open(request);
        Until([this] { return _socket.state() == QAbstractSocket::ConnectedState || closed; });
    }

    /// Sends a request and waits for its answer, which leaves the frames.
    Json Ask(Json frame) {
        _socket.sendTextMessage(QString::fromStdString(frame.Set("cid", "c").Dump()));
        Json reply;
        Until([&] {
            for (const Json& f : frames) {
                if (f.Find("cid")) reply = f;
            }
            return !reply.IsNull();
        });
        std::erase_if(frames, [](const Json& f) { return f.Find("cid"); });
        return reply;
    }

    /// Sends a request without waiting for its answer.
    void Post(const Json& frame) { _socket.sendTextMessage(QString::fromStdString(frame.Dump())); }

    /// The contents of the chat messages heard, oldest first.
    std::vector<std::string> Contents() const {
        std::vector<std::string> contents;
        for (const Json& frame : frames) {
            if (const Json* message = frame.Find("channel_message"))
                contents.push_back((*message)["content"].AsString());
        }
        return contents;
    }

    static void Until(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 8000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    std::vector<Json> frames;
    bool closed = false;

private:
    QWebSocket _socket;
};

}  // namespace orvale
