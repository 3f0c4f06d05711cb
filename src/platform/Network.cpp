#include "platform/Network.h"

#include "backend/Backend.h"

#include <set>
#include "engine/base/Random.h"
#include "engine/base/RunInstance.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/core/Log.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/System.h"

namespace orvale {
namespace {

/// Reserved for names that never resolve, so no request for it can leave the machine.
const std::string InProcessHost = "orvale.invalid";
constexpr double SlowReplySeconds = 20;
/// A server that says nothing for this long after a request is taken for one that sleeps: a machine on the same
/// network answers in milliseconds, and one far away within a second or two.
constexpr double SilenceSeconds = 4;
/// Once a server has been silent, until it answers again, a call waits this long for its first word.
constexpr double SilenceAgainSeconds = 2;

BackendFault FaultFor(const HttpRequest& request) {
    if (!Strings::Contains(request.url, Settings::GetString("backendFaultUrl"))) return BackendFault::None;
    return EnumFromName<BackendFault>(Settings::GetString("backendFault"), true).value_or(BackendFault::None);
}

class InProcessTransport final : public Object, public HttpTransport {
public:
    backend::Backend& Backend() {
        if (_backend) return *_backend;
        backend::Config config = backend::Config::FromSettings();
        // The server's dice follow the game's, without taking a throw from them: a seeded game meets the same server.
        config.seed = Random(Random::Shared()).NextBits() | 1;
        return _backend.emplace(std::move(config));
    }

    Task<HttpResponse> Send(HttpRequest request) override {
        const BackendFault fault = FaultFor(request);
        if (fault == BackendFault::Slow) {
            const double patience = std::min(request.timeout, request.silence.value_or(request.timeout));
            co_await Delay(std::min(patience, SlowReplySeconds), TimeKind::Real);
            if (request.silence && *request.silence < SlowReplySeconds)
                co_return HttpResponse::Silent(*request.silence);
            if (request.timeout < SlowReplySeconds) co_return HttpResponse::NoReply("Request timed out");
        }
        co_await NextFrame();
        HttpResponse response = Answer(request, fault);
        if (tamper) tamper(request, response);
        if (request.onProgress) request.onProgress(std::ssize(response.body));
        co_return response;
    }

    std::function<void(const HttpRequest&, HttpResponse&)> tamper;

private:
    HttpResponse Answer(const HttpRequest& request, BackendFault fault) {
        if (fault == BackendFault::Down) return HttpResponse::NoReply("Connection refused");
        if (fault == BackendFault::Garbage) return {200, "{<html>Welcome to the hotel network"};
        if (fault == BackendFault::ServerError) return {503, "Service unavailable"};
        try {
            return Backend().Handle(request);
        } catch (const std::exception& error) {
            Log::Error(std::string("The local server cannot start: ") + error.what());
            return HttpResponse::NoReply(error.what());
        }
    }

    std::optional<backend::Backend> _backend;
};

class Connection final : public Object {
public:
    Task<HttpResponse> Send(HttpRequest request) {
        const auto url = Url::Parse(request.url);
        if (!url) co_return HttpResponse::NoReply("Not an absolute address");
        const std::string host = url->host;
        // A server that has been silent is asked one thing at a time until it answers: what else comes meanwhile waits
        // for that word, and goes only if the server is back, so that calls made together wait out one silence.
        if (_silent.contains(host) && _asking.contains(host)) {
            while (_asking.contains(host)) co_await NextFrame();
            if (_silent.contains(host)) co_return HttpResponse::Silent(SilenceAgainSeconds);
        }
        requests.OnNext(request);
        if (Settings::GetBool("offline")) {
            co_await NextFrame();
            co_return HttpResponse::NoReply("No network");
        }
        // The transport's task never fails, and this one ends only with the connection itself.
        const bool asking = _silent.contains(host);
        if (asking) _asking.insert(host);
        if (!request.silence) request.silence = asking ? SilenceAgainSeconds : SilenceSeconds;
        const int64_t largest = request.largestReply;
        HttpResponse response = co_await TransportTo(host).Send(std::move(request));
        // The in-process server is held to the bound that the network holds a real one to.
        if (std::ssize(response.body) > largest) response = HttpResponse::Oversized(largest);
        if (asking) _asking.erase(host);
        if (response.silent) _silent.insert(host);
        else if (response.status != 0) _silent.erase(host);
        co_return response;
    }

    InProcessTransport inProcess;
    Subject<HttpRequest> requests;

private:
    HttpTransport& TransportTo(const std::string& host) {
        if (host == InProcessHost) return inProcess;
        if (!_network) _network = CreateNetworkTransport();
        return *_network;
    }

    std::unique_ptr<HttpTransport> _network;
    /// The servers that went silent and have not answered since.
    std::set<std::string> _silent;
    /// Those of them that are being asked whether they are back.
    std::set<std::string> _asking;
};

bool IsOnThisMachine(const std::string& host) {
    return host == InProcessHost || host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

bool LeadsOutside(const NetworkInterface& interface) {
    return interface.up && !interface.loopback && !interface.tunnel &&
           !Strings::Contains(Strings::ToLower(interface.name), "virtual");
}

}  // namespace

std::string Network::ServerUrl() {
    std::string url = Settings::GetString("serverUrl");
    if (url.ends_with('/')) url.pop_back();
    return url.empty() ? "https://" + InProcessHost : url;
}

std::string Network::ServiceUrl(std::string_view setting, std::string_view defaultPath) {
    const std::string url = Settings::GetString(setting);
    return url.empty() ? ServerUrl().append(defaultPath) : url;
}

Task<HttpResponse> Network::Send(HttpRequest request) { return RunInstance<Connection>().Send(std::move(request)); }

bool Network::IsReachable() {
    const auto server = Url::Parse(ServerUrl());
    if (!server || Settings::GetBool("offline")) return false;
    return IsOnThisMachine(server->host) || std::ranges::any_of(NetworkInterfaces(), LeadsOutside);
}

backend::Backend& Network::LocalBackend() { return RunInstance<Connection>().inProcess.Backend(); }

void Network::SimulateFault(BackendFault fault, std::string_view urlPart) {
    Settings::Override("backendFault", EnumName(fault));
    Settings::Override("backendFaultUrl", urlPart);
}

Stream<HttpRequest> Network::OnRequest() { return RunInstance<Connection>().requests; }

void Network::TamperWithReplies(std::function<void(const HttpRequest&, HttpResponse&)> tamper) {
    RunInstance<Connection>().inProcess.tamper = std::move(tamper);
}

}  // namespace orvale
