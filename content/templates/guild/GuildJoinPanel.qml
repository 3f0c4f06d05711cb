import Orvale

// Guilds to join: the player's own requests first, then those the town recommends.
Node {
    id: join

    script: "GuildPanel_GuildJoinListView"

    Node {
        id: goJoin
        anchors.fill: parent

        HBox {
            x: 0; y: 10; width: parent.width; height: 110
            spacing: 16
            SecondaryButton { id: btn_SearchGuild; width: parent.width - 130; height: 110; icon: "sign_plus"; term: "UIGuild_SearchTitle" }
            IconButton { id: help; width: 110; height: 110; icon: "sign_question"; script: "ShowViewOnPointerClick"; property string opens: "GuideGuild" }
        }
        Well {
            x: 0; y: 136; width: parent.width; height: parent.height - 136

            RecycleList {
                id: uiGuildList

                property int rowCount: -1

                script: "Guilds_BaseListView"
                anchors { fill: parent; margins: 10 }
                padding: 8
                Component { id: cellViewPrefab; GuildItemView {} }
                Component { id: cellViewGuildSearchPrefab; GuildRecommendButtonItemView {} }
            }
            EmptyState { id: goListNone; anchors.centerIn: parent; icon: "Ui_Icon_Clubs"; term: "UIGuild_ListNone"; active: false }
        }
        // Where the first recommended guild stands in the list. The hand points at the empty end of its card, and
        // the hint waits under the first two.
        Node {
            x: 18; y: 164; width: parent.width - 36; height: 168

            GuideGuild { id: tutorialGuild; tutorialType: "RecommendGuild"; x: parent.width - 240; y: parent.height - 40; hintX: -300; hintY: 230 }
        }
    }
    Node {
        id: goSearch
        anchors.fill: parent
        active: false
        SecondaryButton { id: btn_SearchGuildShow; anchors.centerIn: parent; width: 420; height: 110; term: "UIGuild_SearchTitle" }
        CloseButton { id: btn_SearchGuildClose; anchors { right: parent.right; top: parent.top } }
    }
}
