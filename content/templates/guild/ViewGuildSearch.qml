import Orvale

// Finding a guild by a part of its name.
Dialog {
    id: popup

    script: "GuildSearchPopup"
    titleTerm: "UIGuild_SearchTitle"
    panelWidth: 1000

    HBox {
        spacing: 16
        InputField { id: inputFieldGuildName; width: popup.contentWidth - 236; height: 110; byteLimit: 30; placeholderTerm: "UIGuild_SearchHint" }
        PrimaryButton { id: btn_Search; width: 220; height: 110; term: "UIGuild_SearchBtn"; textSize: 34 }
    }
    Well {
        width: popup.contentWidth + 40
        height: Math.min(1000, popup.maxContentHeight - 200)

        RecycleList {
            id: uiViewGuildSearchList
            property int rowCount: -1
            script: "Guilds_SearchListView"
            anchors { fill: parent; margins: 10 }
            padding: 8
            Component { id: cellViewPrefab; GuildItemView {} }
            Component { id: cellViewGuildSearchPrefab; GuildRecommendButtonItemView {} }
        }
        EmptyState { id: goSearchFirst; anchors.centerIn: parent; icon: "Ui_Icon_Clubs"; term: "UIGuild_SearchEmpty" }
        EmptyState { id: goSearchNone; anchors.centerIn: parent; icon: "Ui_Icon_Clubs"; term: "UIGuild_SearchNone"; active: false }
    }
}
