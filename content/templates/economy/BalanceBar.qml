import Orvale

// A currency's icon, its amount, and the sign that more is for sale.
HudBar {
    property alias icon: barIcon.sprite
    property alias counter: barLabel.script
    readonly property alias label: barLabel
    // What trails behind a reward that flies here.
    readonly property string token: icon
    readonly property Item plus: plusSign

    Sprite { id: barIcon; y: 4; width: 92; height: 92 }
    Label {
        id: barLabel
        name: "amount"
        x: 96; y: 20; width: parent.width - 102; height: 58
        size: 42; minSize: 24; color: "#97391e"; outline: 3; outlineColor: "#fff7d2"
        align: "center"; valign: "center"; wrap: false
    }
    Sprite { id: plusSign; x: 52; y: 56; width: 42; height: 42; sprite: "hud_plus"; active: parent.interactable }
}
