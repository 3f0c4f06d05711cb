import Orvale

// A row of four emblems to choose from.
Node {
    id: row

    readonly property var guildLogo: [slot0, slot1, slot2, slot3]

    script: "GuildLogoCellView"
    height: 200

    component Slot: Node {
        id: slot

        readonly property var selectedObjs: [ring]
        readonly property Item image_LogoBG: logo.badge
        readonly property Item image_Logo: logo.picture
        readonly property Item button: tap

        script: "GuildLogoItemView"
        width: 180; height: 180

        Sprite { id: ring; anchors.centerIn: parent; width: 196; height: 196; sprite: "ui_round_gold"; active: false }
        GuildLogo { id: logo; anchors.centerIn: parent; width: 160; height: 160 }
        Sprite { anchors { right: parent.right; bottom: parent.bottom } width: 60; height: 60; sprite: "ui_check"; active: ring.active }
        Button { id: tap; anchors.fill: parent; pressScale: 0.94 }
    }

    HBox {
        anchors.centerIn: parent
        spacing: 30
        Slot { id: slot0 }
        Slot { id: slot1 }
        Slot { id: slot2 }
        Slot { id: slot3 }
    }
}
