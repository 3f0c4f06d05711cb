import Orvale

// One help that waits: the member who gave it and the energy it brings.
Node {
    id: cell

    script: "FreeGuildEnergyItemView"
    width: 360; height: 300

    Card { anchors.fill: parent }
    GuildMemberMark { anchors.horizontalCenter: parent.horizontalCenter; y: 18; width: 110; height: 110 }
    BodyText { id: name; x: 12; y: 140; width: parent.width - 24; height: 46; wrap: false; minSize: 22 }
    HBox {
        anchors.horizontalCenter: parent.horizontalCenter; y: 186
        spacing: 4
        Sprite { id: energyIcon; width: 50; height: 50; sprite: "icon_energy" }
        OutlinedText { width: 70; height: 50; size: 34; wrap: false; text: "10" }
    }
    PrimaryButton { id: claim; anchors.horizontalCenter: parent.horizontalCenter; y: 236; width: 220; height: 56; term: "UIGuildEnergy_Claim" }
}
