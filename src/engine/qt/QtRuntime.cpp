#include "engine/qt/QtRuntime.h"

#include <cstdlib>

#include <QAbstractAnimation>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QThread>

#include "engine/core/Log.h"
#include "engine/qt/Stage.h"
#include "engine/scene/Memory.h"

namespace orvale {
namespace {

class EngineAnimationDriver final : public QAnimationDriver {
public:
    qint64 elapsed() const override { return static_cast<qint64>(_seconds * 1000); }

    void AdvanceBy(double seconds) {
        if (!isRunning()) return;
        _seconds += seconds;
        advance();
    }

private:
    double _seconds = 0;
};

/// While only pauses and timers are running, Qt would leave the driver for the wall clock. This keeps it.
class EndlessAnimation final : public QAbstractAnimation {
    int duration() const override { return -1; }
    void updateCurrentTime(int) override {}
};

EngineAnimationDriver* driver = nullptr;

/// What the window system said when it refused to connect.
std::string displayTrouble;

void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::string line = text.toStdString();
    // A display that is named but cannot be reached: one line, and no core dump.
    if (text.startsWith("could not connect to display")) {
        displayTrouble = line;
        return;
    }
    if (type == QtFatalMsg && text.contains("no Qt platform plugin could be initialized")) {
        std::fprintf(stderr, "Orvale cannot open its window: %s.\n",
                     displayTrouble.empty() ? "no window system would start" : displayTrouble.c_str());
        std::_Exit(1);
    }
    if (type == QtFatalMsg || !qApp || QThread::currentThread() != qApp->thread()) {
        std::fprintf(stderr, "%s\n", line.c_str());
        return;
    }
    // The game keeps nothing in the runtime folder, so its absence is no news.
    if (text.contains("XDG_RUNTIME_DIR")) return;
    // Nor is a missing sound server: the game goes on without sound, as it does without a device.
    if (type == QtDebugMsg || type == QtInfoMsg || text.startsWith("PulseAudioService:")) return Log::Info(line);
    const bool fromQml = text.contains(".qml") || text.contains("QML") ||
                         std::string_view(context.category ? context.category : "") == "qml";
    if (!fromQml) Log::Warning(line);
    else if (!Stage::Exists() || !Stage::Current().IsDeletingItems()) Log::Error(line);
}

/// OpenGL that is emulated on the processor is slower than Qt's own software renderer.
bool HasGpu() {
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface)) return false;
    const QByteArray renderer(reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    return !renderer.contains("llvmpipe") && !renderer.contains("softpipe");
}

void ChooseRenderer(bool offscreen) {
    const bool chosenByUser =
        qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    if (offscreen || (!chosenByUser && !HasGpu())) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

}  // namespace

void StartQt(bool offscreen) {
    if (driver) return;
    Memory::KeepLargeBlocksApart();
    if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Items read the scene tree while they are drawn, and animations follow our clock: one thread does it all.
    qputenv("QSG_RENDER_LOOP", "basic");
    qInstallMessageHandler(LogQtMessage);

    static int argumentCount = 1;
    static char name[] = "orvale";
    static char* arguments[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QGuiApplication(argumentCount, arguments);
    ChooseRenderer(offscreen);

    driver = new EngineAnimationDriver;
    driver->install();
    auto* endless = new EndlessAnimation;
    endless->setParent(driver);
    endless->start();
}

void AdvanceQmlAnimations(double seconds) { driver->AdvanceBy(seconds); }

}  // namespace orvale
