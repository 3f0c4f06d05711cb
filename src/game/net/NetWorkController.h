#pragma once

#include "engine/base/JsonMapping.h"
#include "engine/core/Task.h"
#include "engine/net/Http.h"
#include "game/net/Packets.h"

/// The door to the HTTP API. Nothing here fails or retries: whatever goes wrong is logged and gives a reply whose
/// `result()` is false. A server that does not answer is no fault of the game's, and is told once as a warning. An
/// exchange runs to its end even when nobody waits for it.
namespace orvale::NetWorkController {

namespace exchange {

/// These give the reply's JSON, or null after logging a failure.
Task<Json> PostEncrypted(Owner owner, std::string url, std::string json);
Task<Json> Get(Owner owner, std::string url);
void LogFailure(const std::string& url, const std::string& message);

template <class T>
Task<T> Decode(Owner, std::string url, Task<Json> reply) {
    try {
        co_return FromJson<T>(co_await reply);
    } catch (const JsonError& error) {
        LogFailure(url, error.what());
        co_return T();
    }
}

}  // namespace exchange

template <class T>
T CreateError() {
    return T();
}

template <class T = Recv>
Task<T> AsyncPost(const std::string& url, std::string json) {
    return exchange::Decode<T>(AppScope(), url, exchange::PostEncrypted(AppScope(), url, std::move(json)));
}

template <class T = Recv, std::derived_from<IRequest> Request>
Task<T> AsyncPost(const Request& request) {
    return AsyncPost<T>(request.url, ToJsonText(request));
}

Task<bool> AsyncPostSuccess(const std::string& url, std::string json);

template <std::derived_from<IRequest> Request>
Task<bool> AsyncPostSuccess(const Request& request) {
    return AsyncPostSuccess(request.url, ToJsonText(request));
}

template <std::derived_from<IRequest> Request>
void PostForget(const Request& request) {
    AsyncPost(request);
}

/// Posts at once. Every subscriber, early or late, gets the one reply.
template <class T = Recv, std::derived_from<IRequest> Request>
Stream<T> Post(const Request& request) {
    const Task<T> reply = AsyncPost<T>(request);
    return Stream<T>::Defer([reply] {
        const auto result = [reply] { return reply.Result(); };
        return reply.IsDone() ? Stream<T>::Return(result())
                              : Clock::EveryUpdate().First([reply] { return reply.IsDone(); }).Select(result);
    });
}

/// Plain JSON, without the cipher.
template <class T = Recv>
Task<T> AsyncGet(const std::string& url) {
    return exchange::Decode<T>(AppScope(), url, exchange::Get(AppScope(), url));
}

/// Whether the game's servers can be reached: the device has a way to them, and the last exchange with them got a
/// reply. A server that is down is played through as offline.
bool IsNetworkAvailable();
/// Every exchange with the game's servers reports how it ended. A request without a reply means that the server
/// cannot be reached; that is logged once, as a warning, until a reply comes again.
void NoteExchange(const std::string& url, const HttpResponse& response);
/// How many times in this run the game's servers have answered again after a request that got no reply: what waits
/// to try again after an outage tries at once when it changes.
int AnswersAgain();
/// How many exchanges in this run got no reply, or one that asks to come again later (a server error, a pace): a
/// call that failed while this grew may not have been heard, and is made again, where one that it did not is refused.
int Misses();
/// Each time a reply fails to come after the servers were answering: what was done meanwhile waits to go up.
Stream<> OnServerAway();

/// After an outage a feature tries again, first after this wait, then after twice the last, up to the longest.
constexpr double FirstRetrySeconds = 2;
constexpr double LongestRetrySeconds = 30;
/// While something waits to try again and the servers have said nothing for this long, they are asked whether they
/// are back, with a call that costs them nothing: what waits goes within seconds of their return, however long they
/// were away.
constexpr double ProbeSeconds = 3;
/// Waits, on the wall clock, up to `seconds`, or less: until the game's servers answer again, the network returns
/// or `wakeEarly` (when given) holds.
Task<> WaitToRetry(Owner owner, double seconds, std::function<bool()> wakeEarly = {});
/// Waits as above, then runs `attempt`, until it gives true, each wait twice the last. Ends with its owner.
Task<> RetryAfterWaits(Owner owner, std::function<Task<bool>()> attempt, std::function<bool()> wakeEarly = {});
/// Runs `attempt` at once, then as `RetryAfterWaits` does until it gives true.
Task<> RetryUntilDone(Owner owner, std::function<Task<bool>()> attempt);

}  // namespace orvale::NetWorkController
