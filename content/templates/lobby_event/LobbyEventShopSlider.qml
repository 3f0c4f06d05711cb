import Orvale

// How many of a group's decorations are bought, with a star at each reward level; the last star is the largest.
ProgressBar {
    id: bar

    property string lobbyEventType: ""
    property bool updateOnEnable: true
    property var goRewardOnList: [on0, on1, on2]
    property var goRewardOffList: [off0, off1, off2]
    property var goEffectList: [fx0, fx1, fx2]
    property var goRewardPosList: [barStart, barEnd]
    property Item textCount: bar.label

    script: "SliderLobbyEventShopView"
    tone: "gold"
    height: 44
    interactable: false
    // The count stands at the start of the bar, clear of the stars, which stand at their levels further along.
    Component.onCompleted: {
        label.anchors.centerIn = undefined
        label.anchors.verticalCenter = bar.verticalCenter
        label.anchors.left = bar.left
        label.anchors.leftMargin = 22
        label.z = 1
    }

    Node { id: barStart; x: 0; anchors.verticalCenter: parent.verticalCenter }
    Node { id: barEnd; x: parent.width; anchors.verticalCenter: parent.verticalCenter }
    Sprite { id: off0; pivot: Qt.point(0.5, 0.5); width: 100; height: 100; sprite: "ui_star"; grey: true; active: false }
    Sprite { id: off1; pivot: Qt.point(0.5, 0.5); width: 100; height: 100; sprite: "ui_star"; grey: true; active: false }
    Sprite { id: off2; pivot: Qt.point(0.5, 0.5); width: 100; height: 100; sprite: "ui_star"; grey: true; active: false }
    Sprite { id: on0; pivot: Qt.point(0.5, 0.5); width: 100; height: 100; sprite: "ui_star"; active: false
        Sprite { id: fx0; anchors.centerIn: parent; width: 180; height: 180; sprite: "fx_glow"; active: false } }
    Sprite { id: on1; pivot: Qt.point(0.5, 0.5); width: 100; height: 100; sprite: "ui_star"; active: false
        Sprite { id: fx1; anchors.centerIn: parent; width: 180; height: 180; sprite: "fx_glow"; active: false } }
    Sprite { id: on2; pivot: Qt.point(0.5, 0.5); width: 100; height: 100; sprite: "ui_star"; active: false
        Sprite { id: fx2; anchors.centerIn: parent; width: 180; height: 180; sprite: "fx_glow"; active: false } }
}
