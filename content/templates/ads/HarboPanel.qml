import Orvale

// The quest popup's card of another game of the maker. The whole card is the button.
Card {
    id: panel

    script: "HarboPanel"
    tone: "blue"
    width: 900; height: 170

    property alias appName: nameLabel
    property alias rewardAvailableRect: rewardMark
    property alias button: cardButton
    property alias image: iconImage
    property alias defaultImage: iconDefault
    property alias rewardNum: rewardLabel

    Button { id: cardButton; anchors.fill: parent }
    Node {
        x: 20; anchors.verticalCenter: parent.verticalCenter; width: 130; height: 130
        Sprite { id: iconDefault; anchors.fill: parent; sprite: "promo_panel_default" }
        Sprite { id: iconImage; anchors.fill: parent; active: false }
    }
    CaptionText { x: 170; y: 22; width: 440; align: "left"; term: "Harbo_Caption" }
    HeadingText { id: nameLabel; x: 170; y: 60; width: 440; align: "left" }
    Node {
        id: rewardMark
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 200; height: 120

        Sprite { x: 0; anchors.verticalCenter: parent.verticalCenter; width: 90; height: 90; sprite: "icon_diamond" }
        OutlinedText { id: rewardLabel; x: 96; anchors.verticalCenter: parent.verticalCenter; size: 48; tone: "blue" }
        RedDot { x: 70; y: 0 }
    }
}
