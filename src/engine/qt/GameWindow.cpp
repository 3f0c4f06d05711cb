#include "engine/qt/GameWindow.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QThreadPool>

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Rest.h"
#include "engine/qt/Convert.h"
#include "engine/qt/Stage.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Input.h"

namespace orvale {
namespace {

constexpr int MouseId = Input::MouseId;
/// Qt's raster painting splits every fill of more than about a hundred spans into pieces for the threads of its
/// global pool, and waits for them. On a calm screen these are the few rectangles of slow decoration, and under a
/// finger those that a drag moves over in every frame: waking a dozen threads for each costs more than the painting.
/// Then the pool keeps to this many; otherwise (a popup opening, live motion) it has all of its threads, for
/// decoding and resampling.
constexpr int FewPainters = 2;

Vec2 OnCanvas(QPointF pixel) { return Canvas::FromWindow(ToVec2(pixel)); }

/// The keys that scroll the list in front, as a page of a desktop program scrolls.
std::optional<ScrollKeys> ScrollKeysOf(int key) {
    constexpr float Everything = 1e4f;
    switch (key) {
        case Qt::Key_Down: return ScrollKeys{.lines = 1};
        case Qt::Key_Up: return ScrollKeys{.lines = -1};
        case Qt::Key_PageDown: return ScrollKeys{.pages = 1};
        case Qt::Key_PageUp: return ScrollKeys{.pages = -1};
        case Qt::Key_End: return ScrollKeys{.pages = Everything};
        case Qt::Key_Home: return ScrollKeys{.pages = -Everything};
        default: return std::nullopt;
    }
}

}  // namespace

bool GameWindow::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        if (!drawsUnasked) return true;
        if (onDrawn) onDrawn();
    }
    bool routed = false;
    if (Stage::Exists()) Guarded([&] { routed = RouteInput(*event); });
    if (routed) event->accept();
    return routed || QQuickWindow::event(event);
}

bool GameWindow::RouteInput(QEvent& event) {
    NoteInput(event);
    PointerRouter& pointer = Stage::Current().pointer;
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: RouteMouse(static_cast<QMouseEvent&>(event)); return true;
        case QEvent::MouseButtonDblClick: return true;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: RouteTouch(static_cast<QTouchEvent&>(event)); return true;
        case QEvent::TouchCancel: pointer.ReleaseAll(); return true;
        case QEvent::Wheel: {
            const auto& wheel = static_cast<QWheelEvent&>(event);
            pointer.Wheel(OnCanvas(wheel.position()),
                          static_cast<float>(wheel.angleDelta().y()) / int{QWheelEvent::DefaultDeltasPerStep});
            return true;
        }
        case QEvent::KeyPress: {
            auto& key = static_cast<QKeyEvent&>(event);
            const bool back = key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back;
            const bool confirm =
                key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
            if (!back && SendToEditor(key)) return true;
            if (const std::optional<ScrollKeys> scroll = ScrollKeysOf(key.key())) {
                pointer.ScrollKey(scroll->lines, scroll->pages);
                return true;
            }
            if (!back && !confirm) return false;
            // A key held down repeats: it goes on once.
            if (key.isAutoRepeat()) return true;
            if (back) pointer.Back();
            else pointer.Confirm();
            return true;
        }
        case QEvent::Resize: FitStage(); return false;
        default: return false;
    }
}

void GameWindow::SetCalm(bool calm) {
    _calm = calm;
    KeepPainters();
}

void GameWindow::KeepPainters() {
    QThreadPool& painters = *QThreadPool::globalInstance();
    static const int all = painters.maxThreadCount();
    painters.setMaxThreadCount(_calm || _held ? std::min(all, FewPainters) : all);
}

void GameWindow::NoteInput(const QEvent& event) {
    const bool held = _held;
    switch (event.type()) {
        case QEvent::MouseMove:
            // The mouse passing over the window is no touch.
            if (!_held) return;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin: _held = true; break;
        case QEvent::MouseButtonRelease:
            _held = static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
            break;
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: _held = false; break;
        case QEvent::TouchUpdate:
        case QEvent::Wheel:
        case QEvent::KeyPress: break;
        default: return;
    }
    if (_held != held) KeepPainters();
    Rest::NoteTouch();
    if (onInput) onInput();
}

void GameWindow::RouteMouse(const QMouseEvent& event) {
    PointerRouter& pointer = Stage::Current().pointer;
    const Vec2 position = OnCanvas(event.position());
    if (event.type() == QEvent::MouseMove) pointer.Move(MouseId, position);
    else if (event.button() != Qt::LeftButton) return;
    else if (event.type() == QEvent::MouseButtonPress) pointer.Press(MouseId, position);
    else pointer.Release(MouseId, position);
}

void GameWindow::RouteTouch(const QTouchEvent& event) {
    PointerRouter& pointer = Stage::Current().pointer;
    for (const QEventPoint& point : event.points()) {
        const int id = MouseId + 1 + point.id();
        const Vec2 position = OnCanvas(point.position());
        if (point.state() == QEventPoint::Pressed) pointer.Press(id, position);
        else if (point.state() == QEventPoint::Released) pointer.Release(id, position);
        else pointer.Move(id, position);
    }
}

bool GameWindow::SendToEditor(QKeyEvent& event) {
    // The scoped item, not the active one: a window that is offscreen never has the keyboard.
    QQuickItem* editor = contentItem()->scopedFocusItem();
    if (editor) QCoreApplication::sendEvent(editor, &event);
    return editor != nullptr;
}

void GameWindow::DrawNow() {
    if (!isVisible()) show();
    if (!isExposed()) QCoreApplication::processEvents();
    QEvent request(QEvent::UpdateRequest);
    QQuickWindow::event(&request);
}

void GameWindow::FitStage() {
    contentItem()->setSize(size());
    Stage::Current().FitTo(ToVec2(QSizeF(size())), static_cast<float>(devicePixelRatio()));
}

}  // namespace orvale
