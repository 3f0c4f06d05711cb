/*
 * Carries text frames between the game and either an in-process backend or a WebSocket, both
 * behind a Link that holds the state, the queue of arrived frames and the functions to send and
 * close. ConnectAsync makes the Link and waits for it to open; Pump then hands out the queue frame
 * by frame until the link closes. Both keep their own Link and compare it with _link, which is how
 * they notice that Close or a newer ConnectAsync has overtaken them.
 */
#include "platform/RealtimeSocket.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>

#include "backend/Backend.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/net/WebSocketClient.h"
#include "platform/Network.h"

namespace orvale {
namespace {

constexpr double ConnectTimeoutSeconds = 10;

bool IsCutOff() {
    if (Settings::GetBool("offline")) return true;
    // A Down fault cuts the socket off only if its address, with /ws added, contains the text of
    // "backendFaultUrl".
    const bool down = EnumFromName<BackendFault>(Settings::GetString("backendFault"), true) == BackendFault::Down;
    return down && Strings::Contains(Network::ServerUrl() + "/ws", Settings::GetString("backendFaultUrl"));
}

bool IsInProcess() { return Strings::Contains(Network::ServerUrl(), "orvale.invalid"); }

}  // namespace

/// What the socket and the connection behind it share.
struct RealtimeSocket::Link {
    enum State { Connecting, Open, Closed };

    std::mutex mutex;
    std::deque<std::string> incoming;
    std::atomic<int> state = Connecting;
    std::function<void(const std::string&)> send;
    std::function<void()> close;
    bool remote = false;
    /// The server's machine turned the connection away.
    bool refused = false;

    /// A test on the bare clock runs no Qt loop, so the socket's events are run here; input waits for the loop.
    void Poll() const {
        if (remote) WebSocketClient::Poll();
    }

    void Arrive(const std::string& frame) {
        const std::lock_guard lock(mutex);
        incoming.push_back(frame);
    }
    std::deque<std::string> Take() {
        const std::lock_guard lock(mutex);
        // Takes the whole queue at once, so that handlers run without the lock and a frame
        // arriving meanwhile waits for the next Take.
        return std::exchange(incoming, {});
    }
};

RealtimeSocket::RealtimeSocket() = default;

RealtimeSocket::~RealtimeSocket() { Close(); }

Task<bool> RealtimeSocket::ConnectAsync(std::string token) {
    // Lets go of any earlier link first, which also ends its Pump.
    Close();
    _silent = false;
    _refused = false;
    auto link = std::make_shared<Link>();
    _link = link;
    if (IsCutOff()) {
        co_await NextFrame();
        link->state = Link::Closed;
        co_return false;
    }
    if (IsInProcess()) {
        co_await NextFrame();
        try {
            auto& server = Network::LocalBackend();
            const auto session = server.OpenRealtime(token, [link](const std::string& frame) { link->Arrive(frame); });
            link->send = [&server, session](const std::string& frame) { server.Receive(session, frame); };
            link->close = [&server, session] { server.CloseRealtime(session); };
            link->state = Link::Open;
        } catch (const std::exception&) {
            link->state = Link::Closed;
        }
    } else {
        std::string url = Network::ServerUrl();
        // Replaces only what stands before the first colon, so https becomes wss while host and
        // port stay.
        url.replace(0, url.find(':'), url.starts_with("https") ? "wss" : "ws");
        url += "/ws";
        auto socket = std::make_shared<WebSocketClient>();
        link->remote = true;
        socket->onOpen = [link] { link->state = Link::Open; };
        // A plain pointer: a shared one, held by the socket's own callback, would keep the socket
        // alive forever.
        socket->onClose = [link, client = socket.get()] {
            // Must come before the state changes: a close counts as a refusal only while the link
            // is still Connecting.
            link->refused = link->state == Link::Connecting && client->WasRefused();
            link->state = Link::Closed;
        };
        socket->onText = [link](const std::string& frame) { link->Arrive(frame); };
        link->send = [socket](const std::string& frame) { socket->Send(frame); };
        link->close = [socket] { socket->Close(); };
        socket->Open(url, "Bearer " + token);
        // The network's time is the wall clock's: a test's clock may run far faster than the server answers.
        const auto opening = std::chrono::steady_clock::now();
        const auto waited = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - opening).count();
        };
        while (link->state == Link::Connecting && waited() < ConnectTimeoutSeconds) {
            co_await Delay(0.05, TimeKind::Real);
            link->Poll();
        }
        // Still Connecting here means that the wait ran out with neither an open nor a close. An
        // overtaken attempt reports false.
        _silent = link->state == Link::Connecting && _link == link;
        _refused = link->refused && _link == link;
        // The server closes a connection whose token it refuses right after the handshake.
        for (int i = 0; i < 4 && link->state == Link::Open; ++i) {
            // Four waits of 0.05 give a late refusal about 0.2 seconds to turn Open into Closed.
            co_await Delay(0.05, TimeKind::Real);
            link->Poll();
        }
    }
    if (link->state != Link::Open) {
        // After a timeout the socket is still trying and has to be stopped. There is no close
        // function when the in-process backend threw or Close has already taken it.
        if (link->close) link->close();
        link->state = Link::Closed;
        co_return false;
    }
    Pump(link);
    // Compared once more, since a frame handler run by Pump may have closed or replaced this link.
    co_return _link == link;
}

Task<> RealtimeSocket::Pump(std::shared_ptr<Link> link) {
    while (_link == link) {
        for (const std::string& frame : link->Take()) {
            // A handler may close or reconnect the socket; the rest of the batch is then dropped.
            if (_link != link) co_return;
            _frames.OnNext(frame);
        }
        link->Poll();
        // A network that goes away takes its open connections with it.
        if (link->state == Link::Open && IsCutOff()) {
            if (const auto close = std::exchange(link->close, nullptr)) close();
            link->state = Link::Closed;
        }
        // Frames that came before the close are handed out first, so OnClosed follows the last of
        // them.
        if (link->state == Link::Closed && link->incoming.empty()) {
            // Cleared before OnClosed fires, so that a handler finds the socket disconnected and
            // may connect again at once.
            _link = nullptr;
            link->send = nullptr;
            link->close = nullptr;
            _closed.OnNext();
            co_return;
        }
        co_await NextFrame();
    }
}

void RealtimeSocket::Send(const std::string& frame) {
    if (IsConnected() && _link->send) _link->send(frame);
}

void RealtimeSocket::Close() {
    if (!_link) return;
    const auto link = std::exchange(_link, nullptr);
    // The connection holds the link and the link the connection: letting go of both ends it.
    const auto close = std::exchange(link->close, nullptr);
    link->send = nullptr;
    if (close && link->state != Link::Closed) close();
    link->state = Link::Closed;
}

bool RealtimeSocket::IsConnected() const { return _link && _link->state == Link::Open; }

}  // namespace orvale
