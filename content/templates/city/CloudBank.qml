import Orvale

// Half a screen of cloud, for the screen cover. Its billows reach that far past the middle.
Node {
    id: bank

    property bool upper: false
    property bool mirrored: false
    property real reach: 0
    property color tint: "white"

    anchors.horizontalCenter: parent.horizontalCenter
    y: upper ? -100 : parent.height / 2 - reach
    width: 1600
    height: parent.height / 2 + reach + 100

    // The cloud takes the taps that fall on it, as the cover parts.
    Node {
        y: bank.upper ? 0 : billows.height - 4; width: bank.width; height: bank.height - billows.height + 4
        raycast: true
        Rectangle { anchors.fill: parent; color: bank.tint }
    }
    Sprite {
        id: billows
        raycast: true
        y: bank.upper ? bank.height - height : 0
        sprite: "city_cover_billows"
        color: bank.tint
        flipX: bank.mirrored
        flipY: bank.upper
    }
}
