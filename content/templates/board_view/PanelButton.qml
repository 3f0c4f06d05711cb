import Orvale

// An action of the item panel: what it does or how long is left, over its price.
Button {
    id: panelButton

    property string tone: "green"
    property alias term: caption.term
    property alias icon: priceIcon.sprite
    property alias priceTerm: price.term

    width: 196
    height: 128
    active: false

    Sprite { anchors.fill: parent; sprite: "ui_button_" + panelButton.tone; borderScale: 0.8 }
    OutlinedText { id: caption; x: 14; y: 12; width: parent.width - 28; height: 38; size: 29; tone: panelButton.tone; wrap: false }
    HBox {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 50; height: 54
        spacing: 6
        align: "center"

        Sprite { id: priceIcon; width: 52; height: 52; active: sprite !== "" }
        OutlinedText { id: price; size: 36; maxWidth: 116; tone: panelButton.tone; wrap: false; active: text !== "" || term !== "" }
    }
}
