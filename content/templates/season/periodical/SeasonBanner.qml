import Orvale

// A themed season's banner: its plant on a glowing card under the season's title.
Card {
    id: banner

    // The season's plant itself is its decorative effect, placed over the banner.
    property color glow: "white"
    property alias titleTerm: bannerTitle.term
    property string ribbonTone: "teal"

    width: 800
    height: 360
    tone: "teal"

    Sprite { anchors.centerIn: parent; anchors.verticalCenterOffset: 30; width: 340; height: 340; sprite: "season_plant_glow"; color: banner.glow }
    Ribbon { id: bannerTitle; anchors.horizontalCenter: parent.horizontalCenter; y: -20; width: 560; height: 110; tone: banner.ribbonTone }
}
