import Orvale

// The energy that guild members sent for the player's requests, claimed one by one or all at once.
Dialog {
    id: dialog

    script: "GuildEnergyPopup"
    titleTerm: "UIGuildEnergy_Title"
    tone: "blue"
    // Wide enough for its three buttons to give their captions the size of the texts above them.
    panelWidth: 1020

    Node {
        id: lockedPanel
        width: dialog.contentWidth; height: 60
        active: false
        CaptionText { id: levelText; anchors.fill: parent }
    }
    Node {
        id: joinPanel
        width: dialog.contentWidth; height: 10
        active: false
    }
    // Says what the cells below are, so only while there are some.
    BodyText { width: dialog.contentWidth; term: "UIGuildEnergy_Desc"; active: energyArea.active && !emptyArea.active }
    Node {
        id: energyArea
        width: dialog.contentWidth; height: 640

        Well { anchors.fill: parent }
        ScrollView {
            anchors.fill: parent; anchors.margins: 16
            GridBox { id: grid; width: parent.width; columns: 2; spacing: 16; rowSpacing: 16; cellWidth: 360; cellHeight: 330; align: "center" }
        }
        EmptyState {
            id: emptyArea
            anchors.centerIn: parent
            icon: "icon_energy"
            term: "UIGuildEnergy_Empty"
        }
        Guild_EnergyListView { anchors.fill: parent; active: false }
    }
    HBox {
        id: totalArea
        spacing: 10; align: "center"
        CaptionText { width: 260; height: 60; wrap: false; align: "right"; term: "UIGuildEnergy_Total" }
        Sprite { width: 64; height: 64; sprite: "icon_energy" }
        OutlinedText { id: totalText; width: 120; height: 64; size: 44; wrap: false; align: "left" }
    }
    // One text size for the row, so that the longest caption does not shrink alone.
    HBox {
        spacing: 16
        SecondaryButton { id: goToGuild; width: 288; height: 120; textSize: 32; term: "UIGuildEnergy_GoToGuild" }
        PrimaryButton { id: claimAll; width: 288; height: 120; textSize: 32; term: "UIGuildEnergy_ClaimAll" }
        PrimaryButton { id: goToRequest; width: 288; height: 120; textSize: 32; term: "UIGuildEnergy_GoToRequest"; active: false }
    }
    Component { id: cellPrefab; FreeGuildEnergyItemView {} }
}
