import Orvale

// A themed season's banner: its plant on a glowing card under the season's title.
Card {
    id: banner

    property string plant: ""
    property alias titleTerm: bannerTitle.term
    property string ribbonTone: "teal"

    width: 800
    height: 360
    tone: "teal"

    Sprite { anchors.centerIn: parent; anchors.verticalCenterOffset: 30; width: 300; height: 300; sprite: "season_plant_glow" }
    Sprite { anchors.centerIn: parent; anchors.verticalCenterOffset: 30; width: 250; height: 250; sprite: banner.plant }
    Ribbon { id: bannerTitle; anchors.horizontalCenter: parent.horizontalCenter; y: -20; width: 560; height: 110; tone: banner.ribbonTone }
}
