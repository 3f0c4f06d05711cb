#include "engine/net/System.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QUrl>

#include "engine/base/RunInstance.h"

namespace orvale {
namespace {

struct OpenedUrls : Subject<std::string> {};
struct UrlOpener {
    std::function<bool(const std::string&)> open;
};

bool HasDesktop() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::platformName() != "offscreen";
}

}  // namespace

bool OpenUrl(const std::string& url) {
    RunInstance<OpenedUrls>().OnNext(url);
    if (const auto& opener = RunInstance<UrlOpener>().open) return opener(url);
    return HasDesktop() && QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

Stream<std::string> OnUrlOpened() { return RunInstance<OpenedUrls>(); }

void ReplaceUrlOpener(std::function<bool(const std::string&)> opener) {
    RunInstance<UrlOpener>().open = std::move(opener);
}

std::vector<NetworkInterface> NetworkInterfaces() {
    std::vector<NetworkInterface> interfaces;
    for (const QNetworkInterface& found : QNetworkInterface::allInterfaces()) {
        interfaces.push_back({.name = found.name().toStdString(),
                              .hardwareAddress = found.hardwareAddress().toStdString(),
                              .up = found.flags().testFlag(QNetworkInterface::IsRunning),
                              .loopback = found.type() == QNetworkInterface::Loopback,
                              .tunnel = found.type() == QNetworkInterface::Virtual});
    }
    return interfaces;
}

}  // namespace orvale
