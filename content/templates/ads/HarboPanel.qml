import Orvale

// The quest popup's card of another game of the maker. The whole card is the button.
Card {
    id: panel

    script: "HarboPanel"
    tone: "blue"
    width: 900; height: 120

    property alias appName: nameLabel
    property alias rewardAvailableRect: rewardMark
    property alias button: cardButton
    property alias image: iconImage
    property alias defaultImage: iconDefault
    property alias rewardNum: rewardLabel
    property alias rewardDot: dot

    Button { id: cardButton; anchors.fill: parent }
    Node {
        x: 16; anchors.verticalCenter: parent.verticalCenter; width: 96; height: 96
        Sprite { id: iconDefault; anchors.fill: parent; sprite: "promo_panel_default" }
        Sprite { id: iconImage; anchors.fill: parent; active: false }
    }
    CaptionText { x: 128; y: 12; width: 480; align: "left"; size: 26; term: "Harbo_Caption" }
    HeadingText { id: nameLabel; x: 128; y: 46; width: 480; align: "left"; size: 40 }
    Node {
        id: rewardMark
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 200; height: 100

        Sprite { x: 0; anchors.verticalCenter: parent.verticalCenter; width: 76; height: 76; sprite: "icon_diamond" }
        OutlinedText { id: rewardLabel; x: 84; anchors.verticalCenter: parent.verticalCenter; size: 44; tone: "blue" }
        // At the count's top right corner, clear of its figures.
        RedDot { id: dot; name: "rewardDot"; x: rewardLabel.x + rewardLabel.width - 6; y: -14 }
    }
}
