#pragma once

#include "engine/core/Task.h"
#include "engine/net/Http.h"

namespace orvale {

/// Carries requests. The task never fails, and ends on the main thread in a later frame.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

/// The real network, with certificates verified and no cache. On the virtual calendar a request holds each frame while
/// it waits, since game time would otherwise race ahead of the server, unless it says that nothing waits on it; a
/// frame is held a moment at most, whatever it waits for, so that a silent server never stops the game.
std::unique_ptr<HttpTransport> CreateNetworkTransport();

/// Waits on the wall clock, whatever the game's clock does: for a server that asked for a moment before the next
/// request. A game on a virtual calendar holds its frames while it waits, as it does for each reply, each no longer.
Task<> WaitOnTheWall(Owner owner, double seconds);

}  // namespace orvale
