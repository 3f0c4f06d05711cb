#pragma once

#include <functional>
#include <memory>
#include <string>

namespace orvale {

/// A WebSocket of text frames on the main thread. Its handlers run while the Qt loop runs, which the game's window does
/// each frame; a program on the bare clock calls `Poll` to run them.
class WebSocketClient {
public:
    WebSocketClient();
    ~WebSocketClient();

    /// With an "Authorization" header when `authorization` is not empty.
    void Open(const std::string& url, const std::string& authorization = {});
    void Send(const std::string& text);
    void Close();
    /// Whether the last connection was turned away by the server's machine, as one on which nothing listens.
    bool WasRefused() const;

    std::function<void()> onOpen;
    /// Also when it could not be opened.
    std::function<void()> onClose;
    std::function<void(const std::string&)> onText;

    /// Runs the pending network events, but no input.
    static void Poll();

private:
    struct Socket;
    std::unique_ptr<Socket> _socket;
};

}  // namespace orvale
