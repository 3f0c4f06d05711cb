import Orvale

// The player's guild: its emblem, description, rules and members.
Node {
    id: info

    script: "GuildPanel_GuildInfoView"

    Card {
        x: 0; y: 10; width: parent.width; height: 380

        GuildLogo { id: logo; x: 24; y: 24; width: 170; height: 170 }
        HeadingText { id: txt_Name; x: 214; y: 24; width: parent.width - 440; height: 64; align: "left"; wrap: false; minSize: 28 }
        BodyText { id: txt_Info; x: 214; y: 92; width: parent.width - 240; height: 104; align: "left"; size: 30; minSize: 24 }
        HBox {
            x: 24; y: 220
            spacing: 24
            VBox { spacing: 2; CaptionText { width: 200; height: 40; wrap: false; size: 26; term: "UIGuild_TypeLabel" } BodyText { id: txt_Type; width: 200; height: 56; wrap: false; minSize: 24 } }
            VBox { spacing: 2; CaptionText { width: 200; height: 40; wrap: false; size: 26; term: "UIGuild_MinLevelLabel" } BodyText { id: txt_MinLevel; width: 200; height: 56; wrap: false; minSize: 24 } }
            VBox { spacing: 2; CaptionText { width: 200; height: 40; wrap: false; size: 26; term: "UIGuild_MemberLabel" } BodyText { id: txt_GuildMember; width: 200; height: 56; wrap: false; minSize: 24 } }
            VBox { spacing: 2; CaptionText { width: 200; height: 40; wrap: false; size: 26; term: "UIGuild_ScoreLabel" } BodyText { id: txt_Score; width: 200; height: 56; wrap: false; minSize: 24 } }
        }
        SecondaryButton { id: btn_GuildEdit; x: parent.width - 210; y: 20; width: 186; height: 84; term: "UIGuild_EditBtn"; textSize: 30; active: false }
    }
    Well {
        x: 0; y: 404; width: parent.width; height: parent.height - 530

        RecycleList {
            id: uiGuildMemberList
            script: "Guild_MemberListView"
            anchors { fill: parent; margins: 10 }
            spacing: 0
            padding: 6
            Component { id: cellViewPrefab; GuildMemberItemView {} }
        }
    }
    DangerButton { id: btn_GuildExit; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 340; height: 110; term: "UIGuild_LeaveBtn" }
    readonly property Item image_Logo: logo.picture
    readonly property Item image_LogoBG: logo.badge
}
