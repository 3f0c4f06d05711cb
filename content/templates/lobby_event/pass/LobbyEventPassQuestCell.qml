import Orvale

// Spring's pass above the quests: the points toward its next step, the time left, and the way into the pass.
Node {
    property string lobbyEvent: "Spring_0"

    script: "LobbyEventPassQuestCellItemView"
    width: 900
    height: 205

    Card { anchors.fill: parent; tone: "green" }
    Sprite { x: 16; y: 16; width: 110; height: 110; sprite: "hud_spring_pass" }
    HeadingText { x: 140; y: 14; width: 420; term: "LobbyEventPass_Title_Spring_0"; align: "left"; wrap: false }
    LobbyEventPassSlider { x: 140; y: 86; width: 420; tone: "green"; tint: "#f08cb4" }
    Pill {
        x: parent.width - 304; y: 18; width: 280; height: 52
        HBox {
            anchors.centerIn: parent; spacing: 8
            Sprite { width: 36; height: 36; sprite: "ui_clock" }
            Label { id: textRemainTime; size: 30; color: "white"; wrap: false }
        }
    }
    PrimaryButton { id: buttonSeason; name: "toSpringPass"; x: parent.width - width - 24; y: 86; width: 280; height: 100; term: "LobbyEventPass_Open" }
}
