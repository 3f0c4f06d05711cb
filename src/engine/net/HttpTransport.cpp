#include "engine/net/HttpTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "engine/base/Calendar.h"
#include "engine/core/Clock.h"

namespace orvale {
namespace {

/// What the reply holds of the body that it has read from the connection and the game has not yet taken. The
/// connection is read no further until the game takes it, so a reply holds about this much on top of the call's
/// bound, however fast and far the server sends.
constexpr qint64 ReadAhead = 64 << 10;

/// What the main thread and the network thread share of one request.
struct Exchange {
    std::promise<HttpResponse> response;
    std::atomic<int64_t> received = 0;
    /// The body so far, on the network thread.
    std::string body;
    /// Set on the network thread when the server said nothing for the request's silence.
    bool silent = false;
    /// Set on the network thread when the reply announced or brought more than the call can take.
    bool oversized = false;
};

HttpResponse ResponseOf(QNetworkReply& reply, Exchange& exchange, double silence, int64_t largest) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (exchange.silent) return HttpResponse::Silent(silence);
    if (exchange.oversized) return HttpResponse::Oversized(largest);
    if (reply.error() == QNetworkReply::OperationCanceledError) return HttpResponse::NoReply("Request timed out");
    // A success status with an error is a body that was cut short.
    if (reply.error() != QNetworkReply::NoError && status < 400) {
        return HttpResponse::NoReply(reply.errorString().toStdString());
    }
    if (std::ssize(exchange.body) + reply.bytesAvailable() > largest) return HttpResponse::Oversized(largest);
    exchange.body += reply.readAll().toStdString();
    HttpResponse response{status, std::move(exchange.body)};
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.headers.emplace_back(name.toStdString(), value.toStdString());
    return response;
}

using WallClock = std::chrono::steady_clock;

double SecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

/// On a virtual calendar a frame waits for the network's replies, so that the game's time does not run ahead of a
/// server that answers in a moment, but no frame waits longer than this, however many requests it waits for: a server
/// that says nothing holds each frame no more than this, and the game goes on meanwhile.
constexpr auto LongestHold = std::chrono::milliseconds(150);

struct FrameHold {
    int64_t frame = -1;
    WallClock::time_point ends;
};

FrameHold& Hold() {
    static FrameHold hold;
    [[maybe_unused]] static const bool reset = OnEngineReset([] { hold = {}; });
    return hold;
}

/// Until when the present frame may wait on the network.
WallClock::time_point HoldEnds() {
    FrameHold& hold = Hold();
    if (hold.frame != Clock::FrameCount()) hold = {Clock::FrameCount(), WallClock::now() + LongestHold};
    return hold.ends;
}

void Start(QNetworkAccessManager& network, const HttpRequest& request, const std::shared_ptr<Exchange>& exchange) {
    QNetworkRequest outgoing(QUrl(QString::fromStdString(request.url)));
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // HTTP/1.1, as the game's servers speak it: its connection is read only as fast as the reply's bytes are taken
    // from it, where HTTP/2's streams are read ahead of them and a body could be held beyond what the call takes.
    outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : request.headers) outgoing.setRawHeader(name.c_str(), value.c_str());

    QNetworkReply* reply =
        network.sendCustomRequest(outgoing, request.method.c_str(), QByteArray::fromStdString(request.body));
    // The bound on what is read ahead reaches the network's own thread only once the request has started there, which
    // it does in this thread's next turn: it is given then, to be there before any of the reply is read, and again
    // with the reply's head.
    QMetaObject::invokeMethod(reply, [reply] { reply->setReadBufferSize(ReadAhead); }, Qt::QueuedConnection);
    QTimer::singleShot(static_cast<int>(request.timeout * 1000), reply, &QNetworkReply::abort);
    // Any byte that goes or comes, and the reply's head, show the server awake; silence after them ends it.
    QTimer* silence = nullptr;
    const double quiet = request.silence.value_or(0);
    const int64_t largest = request.largestReply;
    if (request.silence && *request.silence < request.timeout) {
        silence = new QTimer(reply);
        silence->setSingleShot(true);
        silence->setInterval(static_cast<int>(*request.silence * 1000));
        QObject::connect(silence, &QTimer::timeout, reply, [=] {
            exchange->silent = true;
            reply->abort();
        });
        silence->start();
        QObject::connect(reply, &QNetworkReply::uploadProgress, silence, [=] { silence->start(); });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, silence, [=] { silence->start(); });
    }
    // A reply is judged by what it announces as soon as its head comes (unless it is compressed, when it may grow as it
    // is read), and by what it brings as it comes: past the call's bound it is dropped with its connection.
    const auto refuse = [=] {
        exchange->oversized = true;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [=] {
        reply->setReadBufferSize(ReadAhead);
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > largest && !reply->hasRawHeader("Content-Encoding"))
            refuse();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [=] {
        if (silence) silence->start();
        if (std::ssize(exchange->body) + reply->bytesAvailable() > largest) return refuse();
        exchange->body += reply->readAll().toStdString();
        exchange->received = std::ssize(exchange->body);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [=] {
        if (silence) silence->start();
    });
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [=] {
            if (silence) silence->stop();
            exchange->response.set_value(ResponseOf(*reply, *exchange, quiet, largest));
            reply->deleteLater();
        },
        Qt::SingleShotConnection);
}

/// Has a thread of its own, so that it needs no event loop on the main one.
class NetworkTransport final : public Object, public HttpTransport {
public:
    NetworkTransport() {
        _network->moveToThread(&_thread);
        QObject::connect(&_thread, &QThread::finished, _network, &QObject::deleteLater);
        _thread.start();
    }

    ~NetworkTransport() override {
        Scope().Dispose();
        _thread.quit();
        _thread.wait();
    }

    /// A server that asks for a wait before the same request comes again (a budget of calls spent for a moment) is
    /// waited for and asked again, as long as the wait and the new try fit within the request's time. It is waited
    /// for a moment at least, whatever it asks, and each refusal in a row waits at least twice as long as the last.
    Task<HttpResponse> Send(HttpRequest request) override {
        const auto started = WallClock::now();
        const double timeout = request.timeout;
        for (double least = LeastRetryWait;; least *= 2) {
            HttpResponse response = co_await SendOnce(request);
            const std::optional<double> asked = response.RetryAfter();
            if (!asked) co_return response;
            const double wait = std::max(*asked, least);
            const double left = timeout - SecondsSince(started) - wait;
            if (left < MinimumTrySeconds) co_return response;
            co_await WaitOnTheWall(this, wait);
            request.timeout = left;
        }
    }

private:
    /// A try after a wait gets at least this long for its answer, or is not made.
    static constexpr double MinimumTrySeconds = 2;
    /// The shortest wait after a refusal: the game's servers ask for a second at least, and a server that asks for
    /// none would otherwise be asked again without a pause.
    static constexpr double LeastRetryWait = 1;

    Task<HttpResponse> SendOnce(HttpRequest request) {
        const auto onProgress = request.onProgress;
        const bool holds = request.holdsTheFrame;
        request.onProgress = nullptr;
        const auto exchange = std::make_shared<Exchange>();
        auto response = exchange->response.get_future();
        QMetaObject::invokeMethod(_network, [network = _network, request = std::move(request), exchange] {
            Start(*network, request, exchange);
        });
        const auto ready = [&] { return response.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
        const auto hold = [&] {
            if (holds && Calendar::IsVirtual()) response.wait_until(HoldEnds());
        };
        hold();
        do {
            co_await NextFrame();
            if (onProgress) onProgress(exchange->received);
            if (!ready()) hold();
        } while (!ready());
        co_return response.get();
    }

    QThread _thread;
    QNetworkAccessManager* _network = new QNetworkAccessManager;
};

}  // namespace

Task<> WaitOnTheWall(Owner, double seconds) {
    const auto until =
        WallClock::now() + std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(seconds));
    // Neither the frame that starts it nor the next: what it is raced against, a reply from the server inside the
    // game, comes with the next frame, and a hold in them would only keep the game waiting for what is there.
    co_await NextFrame();
    for (;;) {
        if (WallClock::now() >= until) co_return;
        co_await NextFrame();
        if (Calendar::IsVirtual()) std::this_thread::sleep_until(std::min(until, HoldEnds()));
    }
}

std::unique_ptr<HttpTransport> CreateNetworkTransport() { return std::make_unique<NetworkTransport>(); }

}  // namespace orvale
