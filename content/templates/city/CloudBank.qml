import Orvale

// Half a screen of cloud, for the screen cover. Its billows reach that far past the middle. It spans the whole width of
// the widest window, and further than it sways to either side.
Node {
    id: bank

    property bool upper: false
    property bool mirrored: false
    property real reach: 0
    property color tint: "white"
    // Beyond the farthest that the cover's clips sway a bank sideways.
    readonly property real sway: 100
    readonly property real billowWidth: 1600

    anchors.horizontalCenter: parent.horizontalCenter
    y: upper ? -100 : parent.height / 2 - reach
    width: parent.width + 2 * sway
    height: parent.height / 2 + reach + 100

    // The cloud takes the taps that fall on it, as the cover parts.
    Node {
        y: bank.upper ? 0 : billows.height - 4; width: bank.width; height: bank.height - billows.height + 4
        raycast: true
        Rectangle { anchors.fill: parent; color: bank.tint }
    }
    // Side by side, every other one mirrored, so that each meets the next along the same edge.
    Node {
        id: billows
        raycast: true
        y: bank.upper ? bank.height - height : 0
        width: bank.width; height: 400

        Repeater {
            model: Math.ceil(bank.width / bank.billowWidth)

            Sprite {
                x: (bank.width - Math.ceil(bank.width / bank.billowWidth) * width) / 2 + index * width
                width: bank.billowWidth; height: billows.height
                sprite: "city_cover_billows"
                color: bank.tint
                flipX: bank.mirrored !== (index % 2 === 1)
                flipY: bank.upper
            }
        }
    }
}
