#pragma once

#include <QQuickWindow>

#include <functional>

namespace orvale {

/// The window. It hands the pointer and the back key to the engine, so no item ever sees a mouse event.
class GameWindow final : public QQuickWindow {
public:
    /// Sends a key to the text field that is being edited; false when there is none.
    bool SendToEditor(QKeyEvent& event);
    void FitStage();
    void DrawNow();

    /// False leaves all drawing to DrawNow.
    bool drawsUnasked = true;
    /// Whether a finger or the mouse button is down.
    bool Held() const { return _held; }
    /// Called on every touch, click, drag, wheel or key, before the engine sees it.
    std::function<void()> onInput;
    /// Whether the window keeps its calm pace (see Application::Run). Qt's painting pool keeps to a few threads while
    /// it does and while a finger is down.
    void SetCalm(bool calm);
    /// Called each time Qt draws the window: something on it has changed.
    std::function<void()> onDrawn;

protected:
    bool event(QEvent* event) override;

private:
    bool RouteInput(QEvent& event);
    void RouteMouse(const QMouseEvent& event);
    void RouteTouch(const QTouchEvent& event);
    void NoteInput(const QEvent& event);
    void KeepPainters();

    bool _held = false;
    bool _calm = false;
};

}  // namespace orvale
