import Orvale

// Choosing a guild's emblem; saving is possible once one is picked.
Dialog {
    id: popup

    script: "GuildLogoEditPopup"
    titleTerm: "UIGuild_LogoEditTitle"
    panelWidth: 1000

    Well {
        width: popup.contentWidth + 40
        height: Math.min(1100, popup.maxContentHeight - 160)

        RecycleList {
            id: uiGuildsLogoList

            property int numberOfCellsPerRow: 4

            script: "Guilds_LogoListView"
            anchors { fill: parent; margins: 10 }
            Component { id: cellViewPrefab; GuildLogoCellView {} }
        }
    }
    Node {
        width: 400; height: 124
        PrimaryButton { id: btn_Save; anchors.fill: parent; term: "UIGuild_LogoSave"; active: false }
        PushButton { id: goBtnOff; anchors.fill: parent; tone: "grey"; term: "UIGuild_LogoSave"; interactable: false }
    }
}
