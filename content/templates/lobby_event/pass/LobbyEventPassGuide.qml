import Orvale

// Over the list's lower part after the event or a purchase: why the pass opened, and the button that collects it.
Node {
    id: guide

    property string icon
    property string tone: "green"

    script: "LobbyEventPassGuideView"
    height: 330

    Card { anchors.fill: parent; tone: "cream" }
    Sprite { x: 16; y: 20; width: 140; height: 140; sprite: guide.icon }
    BodyText { id: textDesc; x: 170; y: 24; width: parent.width - 200; height: 170; align: "left"; wrap: true }
    PushButton { id: btnReceiveAll; name: "receiveAll"; tone: guide.tone; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 24; width: 420; height: 104; term: "LobbyEventPass_ReceiveAll" }
}
