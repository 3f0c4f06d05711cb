import Orvale

// A row of four emblems to choose from.
Node {
    id: row

    readonly property var guildLogo: [slot0, slot1, slot2, slot3]

    script: "GuildLogoCellView"
    height: 200

    HBox {
        anchors.centerIn: parent
        spacing: 30
        GuildLogoSlot { id: slot0 }
        GuildLogoSlot { id: slot1 }
        GuildLogoSlot { id: slot2 }
        GuildLogoSlot { id: slot3 }
    }
}
