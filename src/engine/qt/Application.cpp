#include "engine/qt/Application.h"

#include <QThread>

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <future>
#include <optional>

#include "engine/base/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Rest.h"
#include "engine/qt/Convert.h"
#include "engine/qt/GameWindow.h"
#include "engine/qt/GraphicItem.h"
#include "engine/qt/QtRuntime.h"
#include "engine/qt/SpriteLibrary.h"
#include "engine/qt/Stage.h"
#include "engine/qt/TemplateLibrary.h"
#include "engine/scene/Canvas.h"

namespace orvale {
namespace {

constexpr int FrameMilliseconds = 16;
/// When nothing but idle decoration has moved for a frame, and nobody has touched the screen for a while, the game
/// runs and draws only one frame in this many, ten a second. Decoration sways, throbs and drifts slowly, and a frame
/// costs the software renderer much the same however little moved. A touch or any other motion brings the full rate
/// back at once.
constexpr int CalmFrameEvery = 6;
constexpr double CalmAfterSeconds = 1.5;
/// A screen at rest (see Rest) on which nothing was drawn for a few frames, or a window that nobody can see or that is
/// minimised, runs only the game's clock: its timers and countdowns, four times a second. The first frame that draws
/// again, a fidget that plays now and then or a countdown's next figure, brings the calm pace back.
constexpr int StillFrameEvery = 15;
constexpr int StillAfterUndrawnFrames = 3;
/// The smallest window, in device pixels, that draws the smallest text large enough to read in the reference canvas:
/// a window asked smaller grows to it in its own shape.
constexpr QSize SmallestWindow(static_cast<int>(Canvas::ReferenceWidth* Canvas::SmallestDevicePixelsPerUnit),
                               static_cast<int>(Canvas::ReferenceHeight* Canvas::SmallestDevicePixelsPerUnit));
/// The smallest window, in device pixels, that the game draws in: its shortest canvas, whose smallest text is still
/// large enough to read. A player may make the window that small.
constexpr QSize SmallestCanvasWindow(static_cast<int>(Canvas::ReferenceWidth* Canvas::SmallestDevicePixelsPerUnit),
                                     static_cast<int>(Canvas::ShortestHeight* Canvas::SmallestDevicePixelsPerUnit));
/// The most of the screen's height that a new window takes.
constexpr qreal ScreenShare = 0.92;
/// The most that a window's frame and the screen's panels take of its height: a window left taller than the room by
/// no more than this was as tall as the screen, frame and all.
constexpr int FrameSlack = 64;
constexpr QRgb BarColor = 0x1d3b40;
/// A resize is taken for the window's normal size only once it has stood this long with the window neither maximised
/// nor full screen: a window manager that maximises may resize the window before it says so.
constexpr int ResizeSettlesMilliseconds = 400;
/// How often, and how many times, a window that has shown or changed its state looks whether it has its frame yet.
constexpr int FramingMilliseconds = 200;
constexpr int FramingTries = 25;

Application* current = nullptr;
volatile std::sig_atomic_t askedToEnd = false;

/// A logout, a shutdown or Ctrl-C becomes an ordinary quit, which saves. Asking twice still ends a game that hangs.
void CatchRequestsToEnd() {
    struct sigaction action{};
    action.sa_handler = [](int) { askedToEnd = true; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

/// A suspended computer must count, which Qt's monotonic timer would leave out.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The smallest window of the same shape as `asked` that the game accepts on a screen of this density. A window asked
/// smaller is enlarged, offscreen too, so that no run of the game draws a text too small to read. A window on a screen
/// is never made larger than the screen can show, `room`: on a screen shorter than the smallest readable window the
/// game takes what the screen has, since a window reaching past the screen's edge would hide the board's bottom rows
/// and the buttons under them.
QSize Accepted(QSize asked, qreal devicePixelRatio, QSize room = {}) {
    // No wider for a height that the screen cannot give: a window as tall as the screen keeps its width.
    QSizeF smallest = QSizeF(SmallestWindow) / devicePixelRatio;
    if (room.isValid()) smallest = smallest.boundedTo(QSizeF(room));
    QSize accepted = smallest.toSize();
    if (asked.width() > 0 && asked.height() > 0) {
        const qreal grown = std::max({1.0, smallest.width() / asked.width(), smallest.height() / asked.height()});
        accepted = {static_cast<int>(std::ceil(asked.width() * grown)),
                    static_cast<int>(std::ceil(asked.height() * grown))};
    }
    // Bounded side by side, not in its shape: a wide, short window asked on a small screen is given all the height
    // the screen has, where keeping its shape would leave it as short as it was asked.
    return room.isValid() ? accepted.boundedTo(room) : accepted;
}

/// The least a window on this screen may be resized to: the shortest canvas that draws readable text, or as much of it
/// as the screen shows where that is less.
QSize Smallest(qreal devicePixelRatio, QSize room) {
    const QSize smallest = (QSizeF(SmallestCanvasWindow) / devicePixelRatio).toSize();
    return room.isValid() ? smallest.boundedTo(room) : smallest;
}

/// The renderer paints whole window pixels, as many as the screen's pixels hold whole: at a fractional scale a window
/// whose size in the screen's pixels is not a whole number of its own leaves its last column or row of the screen's
/// pixels unpainted, black or what an earlier frame left there. This is the step, in window pixels, of the sizes that
/// are whole in the screen's pixels too; 1 at a whole scale, or one that no small step makes whole.
int WholeStep(qreal devicePixelRatio) {
    constexpr int MostStep = 8;
    for (int step = 1; step <= MostStep; ++step) {
        const qreal pixels = step * devicePixelRatio;
        if (std::abs(pixels - std::round(pixels)) < 1e-6) return step;
    }
    return 1;
}

/// `size` down to the nearest size that is whole in the screen's pixels, never below `least`.
QSize Whole(QSize size, qreal devicePixelRatio, QSize least = {}) {
    const int step = WholeStep(devicePixelRatio);
    const QSize whole(size.width() / step * step, size.height() / step * step);
    return size.isValid() && least.isValid() ? whole.expandedTo(least.boundedTo(size)) : whole;
}

/// The least size, up to the nearest that is whole in the screen's pixels; the window manager resizes the window from
/// it in steps that keep it whole.
void HintWholeSizes(QWindow& window, QSize least) {
    const int step = WholeStep(window.devicePixelRatio());
    least = {(least.width() + step - 1) / step * step, (least.height() + step - 1) / step * step};
    window.setMinimumSize(least);
    window.setBaseSize(step > 1 ? least : QSize());
    window.setSizeIncrement(step > 1 ? QSize(step, step) : QSize());
}

/// What the screen holding `window` can show, less its panels and the window's own frame (its title bar, once the
/// window manager has put it on); offscreen, the screen given to it, if any.
QSize Room(const GameWindow& window, QSize given) {
    if (!given.isEmpty()) return given;
    if (!window.screen() || !window.drawsUnasked) return {};
    const QMargins frame = window.frameMargins();
    // At a fractional scale the screen's size and the frame's margins are rounded to whole window pixels, the screen's
    // up by as much as half of one and each margin down as much: a window that took all they leave would reach a
    // pixel of the screen past its edge.
    const qreal ratio = window.devicePixelRatio();
    const int rounding = !frame.isNull() && ratio != std::floor(ratio) ? 2 : 0;
    return window.screen()->availableSize() -
           QSize(frame.left() + frame.right() + rounding, frame.top() + frame.bottom() + rounding);
}

/// The size that a window asked `asked` opens at in `room`. Only a window that the room cannot hold, as the first
/// window on a screen shorter than it, is scaled down to a share of the screen; a size that fits, the one the player
/// left the window at, opens as it was. A window on a screen (`onScreen`) opens at any size that the player may resize
/// it to, since that is the size they left it at; a window of tests grows to the smallest readable one in its shape.
QSize Opening(QSize asked, qreal devicePixelRatio, QSize room, bool onScreen) {
    const QSize least = Smallest(devicePixelRatio, room);
    const bool readable = asked.width() >= least.width() && asked.height() >= least.height();
    if (room.isValid() && onScreen && readable && asked.height() > room.height() &&
        asked.height() <= room.height() + FrameSlack) {
        // Left as tall as the screen, by a player or a window manager that snapped it there, and over the room by no
        // more than a frame: cut to the room, as wide as it was, rather than shrunk to a share of the screen.
        return asked.boundedTo(room);
    }
    if (room.isValid() && asked.height() > room.height()) {
        asked.scale(room * ScreenShare, Qt::KeepAspectRatio);
    } else if (onScreen && readable) {
        return room.isValid() ? asked.boundedTo(room) : asked;
    }
    return Accepted(asked, devicePixelRatio, room);
}

/// The size that the window takes once the window manager has framed it, in the `room` that the frame leaves. The room
/// was not known as it opened, its frame not yet counted: a window that nobody has resized since opens at what it was
/// asked in the room there is, where merely cutting its height would keep the width that it was given for a height
/// the screen had not (on a short screen, each start would widen it). A window the player has resized only keeps to
/// the room.
QSize Framed(QSize now, QSize opened, QSize asked, qreal devicePixelRatio, QSize room) {
    if (now == opened) return Opening(asked, devicePixelRatio, room, true);
    return now.boundedTo(room);
}

/// A window opens where its frame was left while that corner and a grip of its title bar lie on a screen that shows
/// now: a screen unplugged or made smaller since leaves the place to the window manager.
bool PlaceAsLeft(QWindow& window, QPoint corner) {
    constexpr int Grip = 48;
    const QRect grip(corner, QSize(Grip, Grip / 2));
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (!screen->availableGeometry().contains(grip)) continue;
        window.setFramePosition(corner);
        return true;
    }
    return false;
}

}  // namespace

struct Application::Host {
    void Frame(double seconds) {
        AdvanceQmlAnimations(std::min<double>(seconds, Clock::MaxDeltaTime));
        Clock::Frame(seconds);
        if (quitRequested) RaiseQuit();
    }

    void RaiseQuit() {
        quitRequested = true;
        if (!std::exchange(quitRaised, true)) quit.OnNext();
    }

    void SendMouse(QEvent::Type type, Vec2 pixel) {
        if (type != QEvent::MouseMove) buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, ToQt(pixel), ToQt(pixel), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, {});
        QCoreApplication::sendEvent(&window, &event);
    }

    void SendKey(int key, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, {}, text);
        QCoreApplication::sendEvent(&window, &event);
    }

    QImage Grab() {
        Clock::NoteAskedDrawing();
        stage->FlushLayouts();
        return window.grabWindow();
    }

    WindowShape Shape() const {
        const Qt::WindowStates states = window.windowStates();
        return {ToVec2(QSizeF(normalSize)), states.testFlag(Qt::WindowMaximized), states.testFlag(Qt::WindowFullScreen),
                placed, Vec2(normalPosition.x(), normalPosition.y())};
    }

    static bool IsNormal(Qt::WindowStates states) {
        return !(states & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    }

    /// Follows the window's shape as the player and the window manager change it.
    void FollowShape() {
        normalSize = window.size();
        keptShape = Shape();
        settling.setSingleShot(true);
        settling.setInterval(ResizeSettlesMilliseconds);
        const auto resized = [this] { settling.start(); };
        QObject::connect(&window, &QWindow::widthChanged, &settling, resized);
        QObject::connect(&window, &QWindow::heightChanged, &settling, resized);
        QObject::connect(&window, &QWindow::xChanged, &settling, resized);
        QObject::connect(&window, &QWindow::yChanged, &settling, resized);
        QObject::connect(&settling, &QTimer::timeout, &window, [this] {
            if (IsNormal(window.windowStates())) normalSize = window.size();
            NoteShape();
        });
        framing.setInterval(FramingMilliseconds);
        QObject::connect(&framing, &QTimer::timeout, &window, [this] {
            if (!window.frameMargins().isNull() || ++framingTries > FramingTries) {
                framing.stop();
                KeepOnScreen();
            }
        });
        QObject::connect(&window, &QWindow::windowStateChanged, &settling, [this](Qt::WindowState state) {
            // Restored, it takes the size that it had before, which not every window manager gives back: some know
            // only the whole screen for a window that opened maximised. Its plain frame is known a moment later.
            if (IsNormal(state) && (keptShape.maximized || keptShape.fullScreen)) {
                if (window.size() != normalSize) window.resize(Whole(normalSize, window.devicePixelRatio()));
                AwaitFrame();
            }
            NoteShape();
        });
    }

    /// The frame's size is known only once the window manager has framed the window, a moment after it shows or
    /// changes its state.
    void AwaitFrame() {
        framingTries = 0;
        framing.start();
    }

    /// Once the window manager has framed the window, the window and its frame fit in what the screen shows: a window
    /// as tall as the screen would have its bottom, the town's buttons and the board's last row, under the screen's
    /// edge. A window that opened maximised or full screen keeps to the screen too, and only that: its frame is not
    /// the frame of a plain window. The size that it goes back to was reckoned before any frame was known, so it
    /// becomes the size that the start gives in the room that the frame leaves, until it is restored and has its own.
    void KeepOnScreen() {
        if (!window.screen() || window.frameMargins().isNull()) return;
        const qreal ratio = window.devicePixelRatio();
        const QSize room = Room(window, {});
        HintWholeSizes(window, Smallest(ratio, room));
        if (window.windowStates() & ~Qt::WindowActive) {
            if (normalSize == opened) normalSize = opened = Framed(opened, opened, asked, ratio, room);
            NoteShape();
            return;
        }
        // Once in place on the screen, where it is kept.
        const auto kept = qScopeGuard([this] { NoteShape(); });
        if (const QSize framed = Whole(Framed(window.size(), opened, asked, ratio, room), ratio, window.minimumSize());
            framed != window.size()) {
            if (window.size() == opened) opened = framed;
            window.resize(framed);
        }
        const QRect available = window.screen()->availableGeometry();
        QRect frame = window.frameGeometry();
        // Asked before the frame was known, the place may have been given to the window inside its frame.
        if (const std::optional<QPoint> left = std::exchange(placeAsLeft, std::nullopt);
            left && frame.topLeft() != *left) {
            frame.moveTopLeft(*left);
            window.setFramePosition(*left);
        }
        if (available.contains(frame)) return;
        frame.moveTop(std::clamp(frame.top(), available.top(),
                                 std::max(available.top(), available.bottom() - frame.height() + 1)));
        frame.moveLeft(std::clamp(frame.left(), available.left(),
                                  std::max(available.left(), available.right() - frame.width() + 1)));
        window.setFramePosition(frame.topLeft());
    }

    /// The frame's place of a plain window, once the window manager has framed it: before, the place is the one that
    /// the window asked, which the window manager may not have given.
    void NotePlace() {
        if (window.frameMargins().isNull() || !IsNormal(window.windowStates()) || !window.isVisible()) return;
        normalPosition = window.framePosition();
        placed = true;
    }

    void NoteShape() {
        NotePlace();
        if (const WindowShape now = Shape(); std::exchange(keptShape, now) != now) shapeChanged.OnNext();
    }

    GameWindow window;
    std::unique_ptr<Stage> stage;
    Subject<bool> pause, focus;
    Subject<> quit, shapeChanged;
    /// The window's size while it was last neither maximised, full screen nor minimised: the size it goes back to.
    QSize normalSize;
    /// Its frame's place then, once it has been framed.
    QPoint normalPosition;
    bool placed = false;
    /// Where the window was asked to open, which it takes again once its frame is known.
    std::optional<QPoint> placeAsLeft;
    WindowShape keptShape;
    QTimer settling, framing;
    int framingTries = 0;
    /// The size that the window was asked to open at, and the size that that gives, until the player resizes it.
    QSize asked, opened;
    /// Decoded on another thread; set once the first scene is made, so that the title does not wait for it.
    std::future<QImage> icon;
    /// The screen given to an offscreen window.
    QSize screen;
    Qt::MouseButtons buttons;
    bool paused = false;
    bool quitRequested = false;
    bool quitRaised = false;
    /// What the end of the run waits on, and until when on the boot clock.
    std::vector<std::pair<std::function<bool()>, double>> quitHolds;
};

Application::Application(const ApplicationOptions& options) {
    if (current) throw std::logic_error("There is an Application already");
    StartQt(options.offscreen);
    // The icon is read, with the list of all the sprites that comes first, while the window is made and shown and
    // the first scene is made.
    std::future<QImage> icon;
    if (!options.offscreen)
        icon = std::async(std::launch::async, [name = ToQt(options.icon)] { return SpriteLibrary::Image(name, 1); });
    // The templates' files are listed while the window is made, before the first scene asks for its template.
    TemplateLibrary::Prepare();
    current = this;
    _host = std::make_unique<Host>();
    _host->icon = std::move(icon);

    GameWindow& window = _host->window;
    window.drawsUnasked = !options.offscreen;
    if (options.offscreen) _host->screen = QSize(options.screenWidth, options.screenHeight);
    const QSize room = Room(window, _host->screen);
    const QSize asked(options.width, options.height);
    if (!options.offscreen) {
        HintWholeSizes(window, Smallest(window.devicePixelRatio(), room));
        QGuiApplication::setDesktopFileName(ToQt(Settings::GetString("packageId")));
        window.setTitle(ToQt(options.title));
    }
    window.setColor(BarColor);
    window.resize(Whole(Opening(asked, window.devicePixelRatio(), room, !options.offscreen), window.devicePixelRatio(),
                        window.minimumSize()));
    _host->normalSize = _host->opened = window.size();
    _host->asked = asked;
    _host->stage = std::make_unique<Stage>(*window.contentItem());
    window.FitStage();
    Clock::SetFramesDrawn(window.drawsUnasked);
    QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window, &GraphicItem::PrepareChanged,
                     Qt::DirectConnection);
    if (!options.offscreen) {
        if (options.placed && PlaceAsLeft(window, QPoint(options.x, options.y)))
            _host->placeAsLeft = QPoint(options.x, options.y);
        _host->FollowShape();
        // At the normal size first, which the window goes back to when the player restores it.
        if (options.fullScreen) window.showFullScreen();
        else if (options.maximized) window.showMaximized();
        else window.show();
        _host->AwaitFrame();
    }
}

Application::~Application() {
    SpriteLibrary::AwaitForesight();
    TemplateLibrary::Get().AwaitAnticipation();
    _host->stage.reset();
    _host.reset();
    TemplateLibrary::Get().ForgetDefined();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    current = nullptr;
    Clock::SetFramesDrawn(true);
}

Vec2 Application::FramedSize(Vec2 asked, Vec2 available, Vec2 frame, float devicePixelRatio) {
    const auto pixels = [](Vec2 size) { return QSizeF(size.x, size.y).toSize(); };
    const QSize opened = Opening(pixels(asked), devicePixelRatio, pixels(available), true);
    return ToVec2(QSizeF(Framed(opened, opened, pixels(asked), devicePixelRatio, pixels(available - frame))));
}

bool Application::Exists() { return current != nullptr; }

Application& Application::Current() {
    if (!current) throw std::logic_error("There is no Application");
    return *current;
}

bool Application::HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void Application::ReleaseTemplates() { TemplateLibrary::Release(); }

int Application::Run() {
    GameWindow& window = _host->window;
    if (_host->icon.valid()) window.setIcon(QPixmap::fromImage(_host->icon.get()));
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QThreadPool& painters = *QThreadPool::globalInstance();
    const int allPainters = painters.maxThreadCount();
    const auto pace = [&frames, &window](int every) {
        const int interval = FrameMilliseconds * every;
        if (frames.interval() == interval) return;
        frames.start(interval);
        window.SetCalm(every > 1);
    };
    double lastInput = SecondsSinceBoot();
    int undrawn = 0;
    window.onInput = [&] {
        lastInput = SecondsSinceBoot();
        undrawn = 0;
        pace(1);
    };
    // What starts to move on a screen at rest, a fidget, goes on at the calm pace from its first frame drawn.
    window.onDrawn = [&] {
        undrawn = 0;
        if (frames.interval() == FrameMilliseconds * StillFrameEvery && !_host->paused && window.isExposed())
            pace(CalmFrameEvery);
    };
    QObject::connect(&frames, &QTimer::timeout, [&, last = SecondsSinceBoot()]() mutable {
        // The game stands still while it is minimised; the first frame after that carries the whole gap.
        if (_host->paused) {
            pace(StillFrameEvery);
        } else {
            const double now = SecondsSinceBoot();
            _host->Frame(now - std::exchange(last, now));
            const bool calm = !Clock::HadLiveMotion() && !window.Held() && now - lastInput >= CalmAfterSeconds;
            // Frames since Qt last drew the window.
            ++undrawn;
            // Qt draws nothing in a window that cannot be seen, live motion or not.
            const bool unseen = window.drawsUnasked && !window.isExposed();
            const bool still = window.drawsUnasked && Rest::Now() && undrawn > StillAfterUndrawnFrames;
            pace(unseen ? StillFrameEvery : !calm ? 1 : still ? StillFrameEvery : CalmFrameEvery);
        }
        if (_host->quitRequested || askedToEnd) QCoreApplication::exit();
    });
    QObject::connect(&window, &QWindow::windowStateChanged, &frames,
                     [this](Qt::WindowState state) { InjectPause(state == Qt::WindowMinimized); });
    QObject::connect(&window, &QWindow::activeChanged, &frames, [&] { InjectFocus(window.isActive()); });
    frames.start(FrameMilliseconds);
    CatchRequestsToEnd();

    const int status = QGuiApplication::exec();
    painters.setMaxThreadCount(allPainters);
    window.onInput = nullptr;
    window.onDrawn = nullptr;
    InjectQuit();
    window.hide();
    // The window is gone; what the quit sent out gets its moment, a frame at a time.
    for (double last = SecondsSinceBoot();;) {
        const double now = SecondsSinceBoot();
        std::erase_if(_host->quitHolds, [now](const auto& hold) { return now >= hold.second || !hold.first(); });
        if (_host->quitHolds.empty()) break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, FrameMilliseconds);
        _host->Frame(now - std::exchange(last, now));
        QThread::msleep(FrameMilliseconds / 2);
    }
    return status;
}

void Application::Step(float seconds) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _host->Frame(seconds);
}

void Application::Advance(float seconds, float frameTime) {
    constexpr double Rounding = 1e-4;
    const auto frames = static_cast<long>(std::ceil(seconds / frameTime - Rounding));
    for (long frame = 0; frame < frames; ++frame) Step(frameTime);
}

Stream<bool> Application::OnPause() { return current ? current->_host->pause : Stream<bool>(); }
Stream<bool> Application::OnFocus() { return current ? current->_host->focus : Stream<bool>(); }
Stream<Unit> Application::OnQuit() { return current ? current->_host->quit : Stream<>(); }
Stream<Unit> Application::OnShapeChanged() { return current ? current->_host->shapeChanged : Stream<>(); }

void Application::Quit() {
    if (current) current->_host->quitRequested = true;
}

void Application::HoldQuit(std::function<bool()> busy, double seconds) {
    if (current) current->_host->quitHolds.emplace_back(std::move(busy), SecondsSinceBoot() + seconds);
}

bool Application::QuitRequested() { return current && current->_host->quitRequested; }

std::string Application::Clipboard() {
    return current ? QGuiApplication::clipboard()->text().toStdString() : std::string();
}

void Application::SetClipboard(std::string_view text) {
    if (current) QGuiApplication::clipboard()->setText(ToQt(text));
}

void Application::InjectPause(bool paused) {
    if (std::exchange(_host->paused, paused) == paused) return;
    _host->stage->pointer.ReleaseAll();
    _host->pause.OnNext(paused);
}

void Application::InjectFocus(bool focused) { _host->focus.OnNext(focused); }
void Application::InjectQuit() { _host->RaiseQuit(); }

void Application::MouseDown(Vec2 pixel) { _host->SendMouse(QEvent::MouseButtonPress, pixel); }
void Application::MouseMove(Vec2 pixel) { _host->SendMouse(QEvent::MouseMove, pixel); }
void Application::MouseUp(Vec2 pixel) { _host->SendMouse(QEvent::MouseButtonRelease, pixel); }

void Application::TouchDown(int finger, Vec2 pixel) {
    Stage::Current().pointer.Press(finger, Canvas::FromWindow(pixel));
}
void Application::TouchMove(int finger, Vec2 pixel) {
    Stage::Current().pointer.Move(finger, Canvas::FromWindow(pixel));
}
void Application::TouchUp(int finger, Vec2 pixel) {
    Stage::Current().pointer.Release(finger, Canvas::FromWindow(pixel));
}

void Application::Wheel(Vec2 pixel, float notches) {
    const QPoint angle(0, qRound(notches * int{QWheelEvent::DefaultDeltasPerStep}));
    QWheelEvent event(ToQt(pixel), ToQt(pixel), {}, angle, _host->buttons, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&_host->window, &event);
}

void Application::PressBack() { _host->SendKey(Qt::Key_Escape); }

void Application::Press(Key key) {
    switch (key) {
        case Key::Up: return _host->SendKey(Qt::Key_Up);
        case Key::Down: return _host->SendKey(Qt::Key_Down);
        case Key::PageUp: return _host->SendKey(Qt::Key_PageUp);
        case Key::PageDown: return _host->SendKey(Qt::Key_PageDown);
        case Key::Home: return _host->SendKey(Qt::Key_Home);
        case Key::End: return _host->SendKey(Qt::Key_End);
    }
}

void Application::Type(std::string_view text) {
    for (const char32_t letter : ToQt(text).toUcs4()) {
        if (letter == '\n') _host->SendKey(Qt::Key_Return);
        else if (letter == '\b') _host->SendKey(Qt::Key_Backspace);
        else if (letter == ' ') _host->SendKey(Qt::Key_Space, QStringLiteral(" "));
        else _host->SendKey(Qt::Key_unknown, QString::fromUcs4(&letter, 1));
    }
}

void Application::Resize(int width, int height) {
    GameWindow& window = _host->window;
    window.resize(Whole(Accepted({width, height}, window.devicePixelRatio(), Room(window, _host->screen)),
                        window.devicePixelRatio(), window.minimumSize()));
    window.FitStage();
    if (window.drawsUnasked) return;
    _host->normalSize = window.size();
    _host->NoteShape();
}

Vec2 Application::WindowSize() const { return ToVec2(QSizeF(_host->window.size())); }

WindowShape Application::Shape() const {
    _host->NoteShape();
    return _host->Shape();
}

void Application::Draw() {
    Clock::NoteAskedDrawing();
    _host->window.DrawNow();
}

bool Application::Screenshot(const std::string& path) { return _host->Grab().save(ToQt(path), "PNG"); }

Color Application::PixelAt(Vec2 pixel) { return ToColor(_host->Grab().pixelColor(ToQt(pixel).toPoint())); }

}  // namespace orvale
