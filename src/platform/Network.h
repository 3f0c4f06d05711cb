#pragma once

#include "engine/base/Enum.h"
#include "engine/core/Task.h"
#include "engine/net/Http.h"

namespace orvale {

namespace backend {
class Backend;
}

/// How the in-process backend can be made to misbehave. Slow answers after 20 seconds, later than any caller waits.
ORVALE_ENUM(BackendFault, None, Down, Slow, Garbage, ServerError);

/// The device's connection. Unless the setting "serverUrl" names a real server, the game's servers are the in-process
/// backend, which answers in the next frame. The setting "offline" cuts everything off.
namespace Network {

/// The base address of the game's servers, without a closing slash.
std::string ServerUrl();
/// An address setting, or else that path on the game's server.
std::string ServiceUrl(std::string_view setting, std::string_view defaultPath);

/// Never fails: a request without a reply has the status 0.
Task<HttpResponse> Send(HttpRequest request);
/// Whether there is any way to the servers. It does not ask them.
bool IsReachable();

backend::Backend& LocalBackend();
/// Affects the requests whose address contains `urlPart`. Like the settings it is kept in, it outlasts a restart.
void SimulateFault(BackendFault fault, std::string_view urlPart = {});
/// Every request as it is sent.
Stream<HttpRequest> OnRequest();
/// Lets a test rewrite the in-process backend's replies, until the engine is reset or it passes an empty function.
void TamperWithReplies(std::function<void(const HttpRequest&, HttpResponse&)> tamper);

}  // namespace Network
}  // namespace orvale
