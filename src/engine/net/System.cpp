/*
 * Opens addresses outside the game and lists the machine's network interfaces. OpenUrl announces
 * the address, then lets the first that applies answer: the replacement opener, the check for a
 * desktop, the desktop's opener program, or Qt's own call. Only the program answers later, from
 * process and timer events, so that path needs a running Qt event loop.
 */
#include "engine/net/System.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>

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

/// The free desktops' opener, whose start says nothing of whether a browser took the address: Qt's own call answers
/// yes as soon as it has started it. Inside a sandbox the desktop's portal answers, through Qt.
QString DesktopOpener(const std::string& url) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // An empty result sends OpenUrl on to Qt's own call.
    if (qEnvironmentVariableIsSet("FLATPAK_ID") || qEnvironmentVariableIsSet("SNAP")) return {};
    if (url.starts_with("mailto:"))
        if (QString mail = QStandardPaths::findExecutable("xdg-email"); !mail.isEmpty()) return mail;
    return QStandardPaths::findExecutable("xdg-open");
#else
    (void)url;
    return {};
#endif
}

}  // namespace

void OpenUrl(const std::string& url, std::function<void(bool taken)> answered) {
    // Announced before anything is decided, so listeners hear of addresses that nothing opens too.
    RunInstance<OpenedUrls>().OnNext(url);
    const auto answer = [&](bool taken) {
        if (answered) answered(taken);
    };
    if (const auto& opener = RunInstance<UrlOpener>().open) return answer(opener(url));
    if (!HasDesktop()) return answer(false);
    if (const QString program = DesktopOpener(url); !program.isEmpty())
        return OpenUrlWith(program.toStdString(), url, std::move(answered));
    answer(QDesktopServices::openUrl(QUrl(QString::fromStdString(url))));
}

void OpenUrlWith(const std::string& program, const std::string& url, std::function<void(bool taken)> answered) {
    // Not owned by anything that quits: a browser that the opener runs in front lives on when the game does not.
    auto* process = new QProcess();
    // The process's end, its failure to start and the timer each hold a copy of `answer`; the
    // shared flag lets only the first of them report. An opener that ends after 5 seconds was
    // already reported as taken at 3, and its end then only frees the process.
    auto told = std::make_shared<bool>(false);
    const auto answer = [told, answered = std::move(answered)](bool taken) {
        if (*told) return;
        *told = true;
        if (answered) answered(taken);
    };
    QObject::connect(process, &QProcess::finished, process, [process, answer](int code, QProcess::ExitStatus status) {
        // The exit code means nothing after a crash, so the exit status must be normal as well.
        answer(status == QProcess::NormalExit && code == 0);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, answer](QProcess::ProcessError error) {
        // A crash is followed by `finished`, which answers and cleans up; a failed start is not,
        // so it is handled here.
        if (error != QProcess::FailedToStart) return;
        answer(false);
        process->deleteLater();
    });
    // With the process as its context, the timer is dropped once the process is deleted.
    QTimer::singleShot(OpenerPatience * 1000, process, [answer] { answer(true); });
    // Nobody reads the output, which QProcess would otherwise go on buffering while a browser runs
    // in front.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Started last, with the handlers connected, and without a shell, so an "&" in the address
    // stays plain text.
    process->start(QString::fromStdString(program), {QString::fromStdString(url)});
}

Stream<std::string> OnUrlOpened() { return RunInstance<OpenedUrls>(); }

void ReplaceUrlOpener(std::function<bool(const std::string&)> opener) {
    RunInstance<UrlOpener>().open = std::move(opener);
}

std::vector<NetworkInterface> NetworkInterfaces() {
    std::vector<NetworkInterface> interfaces;
    for (const QNetworkInterface& found : QNetworkInterface::allInterfaces()) {
        // `up` follows IsRunning rather than IsUp, so being enabled is not enough.
        interfaces.push_back({.name = found.name().toStdString(),
                              .hardwareAddress = found.hardwareAddress().toStdString(),
                              .up = found.flags().testFlag(QNetworkInterface::IsRunning),
                              .loopback = found.type() == QNetworkInterface::Loopback,
                              .tunnel = found.type() == QNetworkInterface::Virtual});
    }
    return interfaces;
}

}  // namespace orvale
