/*
 * Sends one text from a local server to the game's client, both in this thread, and checks that it
 * either arrives whole or closes the connection.
 */
#include <QHostAddress>
#include <QWebSocket>
#include <QWebSocketServer>
#include <chrono>
#include <memory>

#include "engine/net/WebSocketClient.h"
#include "engine/qt/Application.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct WebSocketClientTest : testing::Test {
    const Application application;
};

TEST_F(WebSocketClientTest, AMessageLargerThanTheGameCanNeedEndsTheConnectionAndIsNotHeld) {
    struct Case : NamedCase {
        qint64 size;
        bool taken;
    };
    // The sizes are 1,048,576 and 67,108,864 letters.
    for (const Case test : {Case{{"a page of history"}, 1 << 20, true}, Case{{"a flood"}, 64 << 20, false}}) {
        SCOPED_TRACE(test);
        QWebSocketServer server("peer", QWebSocketServer::NonSecureMode);
        // With no port given the system picks a free one, which the client's address reads back.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        // The server is the parent of the sockets it hands out, so the peer must be deleted before
        // it, as this order of declaration ensures.
        std::unique_ptr<QWebSocket> peer;
        QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
            peer.reset(server.nextPendingConnection());
            // Each letter is one byte in UTF-8, so the size received can be compared with the
            // count sent.
            peer->sendTextMessage(QString(test.size, 'a'));
        });
        WebSocketClient client;
        size_t received = 0;
        bool closed = false;
        client.onText = [&](const std::string& text) { received = text.size(); };
        client.onClose = [&] { closed = true; };
        client.Open("ws://127.0.0.1:" + std::to_string(server.serverPort()) + "/ws");
        const auto started = std::chrono::steady_clock::now();
        while (received == 0 && !closed && std::chrono::steady_clock::now() - started < std::chrono::seconds(10))
            WebSocketClient::Poll();
        EXPECT_EQ(received, test.taken ? size_t(test.size) : 0);
        EXPECT_EQ(closed, !test.taken);
    }
}

}  // namespace
}  // namespace orvale
