#pragma once

#include <QQuickWindow>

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

protected:
    bool event(QEvent* event) override;

private:
    bool RouteInput(QEvent& event);
    void RouteMouse(const QMouseEvent& event);
    void RouteTouch(const QTouchEvent& event);
};

}  // namespace orvale
