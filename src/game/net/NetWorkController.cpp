#include "game/net/NetWorkController.h"

#include "engine/base/Format.h"
#include "engine/base/RunInstance.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/data/CryptoUtil.h"
#include "game/net/Defines.h"
#include "game/net/GameServerClient.h"
#include "platform/Network.h"

namespace orvale::NetWorkController {
namespace {

Json ParseReply(std::string_view text) { return Json::Parse(text.empty() ? "{}" : text); }

Task<bool> ResultOf(Owner, Task<Recv> reply) { co_return (co_await reply).result(); }

/// What the game knows of its servers in this run.
struct ServerReach {
    bool unanswered = false;
    /// The server refuses this device's commands: its player is banned, which the title says.
    bool refused = false;
    int answersAgain = 0;
    int misses = 0;
    /// The real time of the last exchange that went out, answered or not.
    double lastExchange = 0;
    /// When a retry last waited for the servers, and the call that asks whether they are back while one does.
    double lastWaited = -1;
    Task<> probe;
    Subject<> away;
};

ServerReach& Reach() { return RunInstance<ServerReach>(); }

/// No reply at all: the server is down, the device is offline, or the connection dropped. A server that sent more
/// than the call can take did answer, wrongly, as one with a fault does: the game is not offline for it, and what
/// waits on the call tries again on its own waits, not each time another call is answered.
bool IsUnanswered(const std::string& url, const HttpResponse& response) {
    return response.status == 0 && !response.oversized && Url::Parse(url).has_value();
}

/// The server asked for a moment before the next call, and was waited for as long as the call could wait.
bool IsPaced(const HttpResponse& response) { return response.status == ApiResponseException::TooManyRequestsStatus; }

/// No reply, or one that asks for the same call later.
bool IsMissed(const HttpResponse& response) {
    constexpr int FirstServerError = 500;
    return response.status == 0 || response.status >= FirstServerError || IsPaced(response);
}

/// Any reply at all shows the servers back. A call under the game's path without a session is refused before the
/// server does any work, and takes nothing from anyone's budget.
Task<> AskWhetherBack(Owner) {
    // A retry that is making its try is still waiting on the servers.
    const auto waited = [] { return Clock::RealTime() - Reach().lastWaited < 2 * ProbeSeconds; };
    while (Reach().unanswered && waited()) {
        co_await Delay(ProbeSeconds, TimeKind::Real);
        const ServerReach& reach = Reach();
        if (!reach.unanswered || !waited()) break;
        if (!Network::IsReachable() || Clock::RealTime() - reach.lastExchange < ProbeSeconds) continue;
        const std::string url = Network::ServerUrl() + "/game/function/get_metadata";
        const HttpResponse response =
            co_await Network::Send({.method = "POST", .url = url, .timeout = Defines::NET_TIMEOUT});
        NoteExchange(url, response);
    }
}

}  // namespace

void NoteExchange(const std::string& url, const HttpResponse& response) {
    ServerReach& reach = Reach();
    reach.lastExchange = Clock::RealTime();
    if (IsMissed(response)) ++reach.misses;
    if (response.oversized) Log::Warning(Format("[Network] {0} \n {1}", url, response.ErrorText()));
    if (!IsUnanswered(url, response)) {
        if (std::exchange(reach.unanswered, false)) {
            ++reach.answersAgain;
            Log::Info("[Network] The game's server answers again");
        }
        if (response.Ok()) reach.refused = false;
        return;
    }
    if (std::exchange(reach.unanswered, true)) return;
    Log::Warning(Format("[Network] The game's server cannot be reached, so the game plays on offline: {0} \n {1}", url,
                        response.ErrorText()));
    reach.away.OnNext();
}

Task<Json> exchange::PostEncrypted(Owner, std::string url, std::string json) {
    try {
        const std::string key = CryptoUtil::NetworkKey();
        const HttpRequest request{.method = "POST",
                                  .url = url,
                                  .headers = {{"Content-Type", "application/json; charset=UTF-8"}},
                                  .body = CryptoUtil::EncryptAes128ToBase64(json, key).value(),
                                  .timeout = Defines::NET_TIMEOUT};
        const HttpResponse response = co_await Network::Send(request);
        NoteExchange(url, response);
        if (response.Ok()) co_return ParseReply(CryptoUtil::DecryptAes128FromBase64(response.body, key));
        constexpr int Forbidden = 403;
        if (response.status == Forbidden) {
            // A banned player's commands are refused, as their sign-in is: that is no fault, and it is said once.
            if (!std::exchange(Reach().refused, true))
                Log::Warning("[Network] The game's server refuses this account's commands: " + url);
            co_return Json();
        }
        if (IsPaced(response)) Log::Warning("[Network] The game's server asks for a moment's rest: " + url);
        else if (!IsUnanswered(url, response) && !response.oversized) LogFailure(url, response.ErrorText());
    } catch (const std::exception& error) {
        LogFailure(url, error.what());
    }
    co_return Json();
}

Task<Json> exchange::Get(Owner, std::string url) {
    const double start = Clock::RealTime();
    const HttpResponse response = co_await Network::Send({.url = url, .timeout = Defines::NET_TIMEOUT});
    NoteExchange(url, response);
    if (response.Ok()) co_return ParseReply(response.body);
    if (IsUnanswered(url, response) || response.oversized) co_return Json();
    if (IsPaced(response)) {
        Log::Warning("[Network] The game's server asks for a moment's rest: " + url);
        co_return Json();
    }
    const auto elapsedMs = static_cast<int>((Clock::RealTime() - start) * 1000);
    Log::Error(Format("[Network|Recv|{0}|{1}ms] Error \n {2}", url, elapsedMs, response.ErrorText()));
    co_return Json();
}

void exchange::LogFailure(const std::string& url, const std::string& message) {
    Log::Error("[Network|Recv|" + url + "] Error \n " + message);
}

Task<bool> AsyncPostSuccess(const std::string& url, std::string json) {
    return ResultOf(AppScope(), AsyncPost(url, std::move(json)));
}

int AnswersAgain() { return Reach().answersAgain; }

int Misses() { return Reach().misses; }

Stream<> OnServerAway() { return Reach().away; }

Task<> WaitToRetry(Owner, double seconds, std::function<bool()> wakeEarly) {
    const int answered = AnswersAgain();
    bool reachable = Network::IsReachable();
    const double until = Clock::RealTime() + seconds;
    while (Clock::RealTime() < until) {
        if (wakeEarly && wakeEarly()) co_return;
        ServerReach& reach = Reach();
        reach.lastWaited = Clock::RealTime();
        if (reach.unanswered && reach.probe.IsDone()) reach.probe = AskWhetherBack(AppScope());
        co_await Delay(0.25, TimeKind::Real);
        if (AnswersAgain() != answered) co_return;
        const bool now = Network::IsReachable();
        if (now && !reachable) co_return;
        reachable = now;
    }
}

Task<> RetryAfterWaits(Owner owner, std::function<Task<bool>()> attempt, std::function<bool()> wakeEarly) {
    for (double wait = FirstRetrySeconds;; wait = std::min(wait * 2, LongestRetrySeconds)) {
        co_await WaitToRetry(owner, wait, wakeEarly);
        if (co_await attempt()) co_return;
    }
}

Task<> RetryUntilDone(Owner owner, std::function<Task<bool>()> attempt) {
    if (co_await attempt()) co_return;
    co_await RetryAfterWaits(owner, std::move(attempt));
}

bool IsNetworkAvailable() { return Network::IsReachable() && !Reach().unanswered && !Reach().refused; }

}  // namespace orvale::NetWorkController
