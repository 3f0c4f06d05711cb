#include "engine/net/HttpTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <future>

#include "engine/base/Calendar.h"

namespace orvale {
namespace {

constexpr qint64 MaxReplySize = 256 << 20;

/// What the main thread and the network thread share of one request.
struct Exchange {
    std::promise<HttpResponse> response;
    std::atomic<int64_t> received = 0;
};

HttpResponse ResponseOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() == QNetworkReply::OperationCanceledError) return HttpResponse::NoReply("Request timed out");
    // A success status with an error is a body that was cut short.
    if (reply.error() != QNetworkReply::NoError && status < 400) {
        return HttpResponse::NoReply(reply.errorString().toStdString());
    }
    return {status, reply.readAll().toStdString()};
}

void Start(QNetworkAccessManager& network, const HttpRequest& request, const std::shared_ptr<Exchange>& exchange) {
    QNetworkRequest outgoing(QUrl(QString::fromStdString(request.url)));
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : request.headers) outgoing.setRawHeader(name.c_str(), value.c_str());

    QNetworkReply* reply =
        network.sendCustomRequest(outgoing, request.method.c_str(), QByteArray::fromStdString(request.body));
    QTimer::singleShot(static_cast<int>(request.timeout * 1000), reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [=](qint64 received) {
        exchange->received = received;
        if (received > MaxReplySize) reply->abort();
    });
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [=] {
            exchange->response.set_value(ResponseOf(*reply));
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

    Task<HttpResponse> Send(HttpRequest request) override {
        const auto onProgress = std::exchange(request.onProgress, nullptr);
        const auto exchange = std::make_shared<Exchange>();
        auto response = exchange->response.get_future();
        QMetaObject::invokeMethod(_network, [network = _network, request = std::move(request), exchange] {
            Start(*network, request, exchange);
        });
        if (Calendar::IsVirtual()) response.wait();
        do {
            co_await NextFrame();
            if (onProgress) onProgress(exchange->received);
        } while (response.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
        co_return response.get();
    }

private:
    QThread _thread;
    QNetworkAccessManager* _network = new QNetworkAccessManager;
};

}  // namespace

std::unique_ptr<HttpTransport> CreateNetworkTransport() { return std::make_unique<NetworkTransport>(); }

}  // namespace orvale
