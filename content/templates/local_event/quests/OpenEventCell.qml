import Orvale

// The held local event at the top of the quest list: its name, its time and how far it has come, and the way in.
Node {
    id: cell

    script: "OpenEventScrollerCellItemView"
    width: 896
    height: 250

    property var targetEventCellViews: [markLemon, markCityMan, markFortress, timerLemon, timerCityMan, timerFortress]
    property var timers: [timerLemon, timerCityMan, timerFortress]
    readonly property var textExp: sliderExp.label

    Card { anchors.fill: parent; tone: "gold" }

    EventMark { id: markLemon; x: 20; y: 20; targetEvent: "Lemon"; sprite: "hud_lemon" }
    EventMark { id: markCityMan; x: 20; y: 20; targetEvent: "CityMan"; sprite: "hud_city" }
    EventMark { id: markFortress; x: 20; y: 20; targetEvent: "Fortress"; sprite: "hud_fortress" }

    Node {
        id: eventOpen

        property var textNames: [textName]

        script: "OpenEventScrollerRowCellItemView"
        x: 190; y: 16; width: parent.width - 470; height: 130

        HeadingText { id: textName; width: parent.width; height: 60; align: "left"; wrap: false }
        CaptionText { id: textDesc; y: 62; width: parent.width; height: 66; size: 26; align: "left" }
    }

    EventCellTimer { id: timerLemon; x: parent.width - 264; y: 24; targetEvent: "Lemon" }
    EventCellTimer { id: timerCityMan; x: parent.width - 264; y: 24; targetEvent: "CityMan" }
    EventCellTimer { id: timerFortress; x: parent.width - 264; y: 24; targetEvent: "Fortress" }

    ProgressBar {
        id: sliderExp
        x: 190; y: 168; width: parent.width - 470; height: 48
        tone: "gold"

        Sprite {
            x: -30; y: -10; width: 68; height: 68
            sprite: "hud_level"
            OutlinedText { id: textLevel; anchors.fill: parent; anchors.margins: 12; size: 30; tone: "purple"; wrap: false }
        }
    }

    PrimaryButton {
        id: buttonShow
        name: "openEventPlay"
        x: parent.width - 264; y: 118; width: 240; height: 110
    }
    SecondaryButton {
        id: buttonComplete
        name: "openEventCollect"
        x: parent.width - 264; y: 118; width: 240; height: 110
    }
    // One caption for whichever of the two buttons is there.
    OutlinedText { id: textShow; x: parent.width - 254; y: 126; width: 220; height: 90; size: 38; wrap: false; enabled: false }
}
