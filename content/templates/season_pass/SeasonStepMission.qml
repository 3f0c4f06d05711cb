import Orvale

// What the next step asks for: a season level and items from the season's board, with its buttons.
Node {
    id: mission

    property var needItems: [needA, needB]

    script: "SeasonStepMissionView"
    width: 880
    height: 208

    Card { anchors.fill: parent; anchors.margins: 6; tone: "teal" }
    Node {
        id: needLevel

        property alias sliderSeasonExp: levelBar

        script: "SeasonStepMissionViewNeedLevelView"
        x: 34; y: 34; width: 330; height: 140

        HBox {
            spacing: 10
            BodyText { term: "UISeasonStep_NeedLevel"; wrap: false; maxWidth: 250; minSize: 24 }
            HeadingText { id: textLevel; wrap: false }
        }
        SeasonExpBar { id: levelBar; y: 66; width: parent.width }
        HBox {
            id: goCheck
            y: 66; spacing: 10
            Sprite { width: 56; height: 56; sprite: "ui_check" }
            BodyText { term: "UISeasonStep_LevelReached"; wrap: false }
        }
    }
    HBox {
        x: 384; y: 26
        spacing: 14

        SeasonStepNeedItem { id: needA }
        SeasonStepNeedItem { id: needB }
    }
    PrimaryButton { id: buttonUnlock; name: "unlockStep"; x: parent.width - width - 26; anchors.verticalCenter: parent.verticalCenter; width: 220; height: 110; term: "UISeasonStep_Unlock" }
    SecondaryButton { id: buttonPlay; name: "playSeason"; x: parent.width - width - 26; anchors.verticalCenter: parent.verticalCenter; width: 220; height: 110; term: "UISeasonStep_Play" }
    PushButton { id: buttonLock; x: parent.width - width - 26; anchors.verticalCenter: parent.verticalCenter; width: 220; height: 110; tone: "grey"; icon: "ui_lock"; term: "UISeasonStep_Locked" }
}
