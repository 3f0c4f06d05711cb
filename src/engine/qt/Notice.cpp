/*
 * Shows one message with one button in a window of its own and blocks until Qt's event loop ends,
 * by default when the last window closes. The texts travel from ShowNotice into the QML as initial
 * properties, and the button, Return and Escape all close the window.
 */
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "engine/qt/Application.h"
#include "engine/qt/Convert.h"
#include "engine/qt/QtRuntime.h"

namespace orvale {
namespace {

// Plain Qt Quick: there is no game, no scene and no kit behind it, only the palette's colours.
constexpr char NoticeWindow[] = R"(
import QtQuick
import QtQuick.Window

Window {
    id: window
    required property string message
    required property string button
    objectName: "notice"
    width: 360; height: 200
    minimumWidth: 300; minimumHeight: 180
    visible: true
    color: "#fff7e6"

    Text {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: ok.top; margins: 20 }
        text: window.message
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font { family: "Quicksand"; pixelSize: 18; bold: true }
        color: "#5a3d24"
    }
    Rectangle {
        id: ok
        objectName: "ok"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
        width: 140; height: 48; radius: 16
        color: press.pressed ? "#4e9a2e" : "#62b83a"
        border { color: "#3f7d25"; width: 2 }
        Text {
            anchors.centerIn: parent
            text: window.button
            font { family: "Quicksand"; pixelSize: 18; bold: true }
            color: "white"
        }
        MouseArea { id: press; anchors.fill: parent; onClicked: window.close() }
    }
    Shortcut { sequences: ["Return", "Escape"]; onActivated: window.close() }
}
)";

}  // namespace

void Application::ShowNotice(std::string_view title, std::string_view message, std::string_view button) {
    StartQt(false);
    // Owns the window that it loads, so it has to outlive the event loop.
    QQmlApplicationEngine engine;
    // Set before loading, because `message` and `button` are required properties and the window is
    // not created without them. `title` is the Window's own.
    engine.setInitialProperties({{"message", ToQt(message)}, {"button", ToQt(button)}, {"title", ToQt(title)}});
    engine.loadData(NoticeWindow);
    // Without a root object there is no window whose closing could end the loop, and exec would
    // not return.
    if (engine.rootObjects().isEmpty()) return;
    QGuiApplication::exec();
}

}  // namespace orvale
