#pragma once

#include "engine/core/Stream.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>

namespace orvale {

/// A live connection to the game server's realtime channels, with the player's session token: the in-process
/// backend, or a WebSocket to the server that "serverUrl" names. Frames are JSON texts both ways. What arrives is
/// handed out on the main thread in a later frame; nothing of a closed socket is handed out, so a replaced socket's
/// frames are dropped.
class RealtimeSocket final : public Object {
public:
    RealtimeSocket();
    ~RealtimeSocket() override;

    /// False when the server refuses the token or cannot be reached, also while "offline" or a "Down" fault holds.
    /// Either of those also closes a connected socket.
    Task<bool> ConnectAsync(std::string token);
    /// Dropped when the socket is not connected.
    void Send(const std::string& frame);
    void Close();
    bool IsConnected() const;
    /// Whether the last ConnectAsync gave up because the server said nothing for its whole wait: a machine that
    /// sleeps keeps taking connections and answers none of them. A refusal or a closed door is an answer.
    bool WasSilent() const { return _silent; }
    /// Whether the last ConnectAsync failed because the server's machine turned the connection away: nothing listens
    /// there, as when the server is down, and the game's calls would be turned away as well.
    bool WasRefused() const { return _refused; }

    Stream<std::string> OnFrame() const { return _frames; }
    /// Once, when a connected socket is closed by either side.
    Stream<> OnClosed() const { return _closed; }

private:
    struct Link;
    class Remote;
    class Local;

    Task<> Pump(std::shared_ptr<Link> link);

    std::shared_ptr<Link> _link;
    Subject<std::string> _frames;
    Subject<> _closed;
    bool _silent = false;
    bool _refused = false;
};

}  // namespace orvale
