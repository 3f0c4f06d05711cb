import Orvale

// Another guild: what it is, who is in it, and the way to join.
Dialog {
    id: popup

    script: "GuildInfoPopup"
    titleTerm: "UIGuild_InfoTitle"
    panelWidth: 1000

    Card {
        width: popup.contentWidth + 40; height: 360

        GuildLogo { id: logo; x: 24; y: 24; width: 170; height: 170 }
        HeadingText { id: txt_Name; x: 214; y: 24; width: parent.width - 240; height: 64; align: "left"; wrap: false; minSize: 28 }
        BodyText { id: txt_Info; x: 214; y: 92; width: parent.width - 240; height: 104; align: "left"; size: 30; minSize: 24 }
        HBox {
            x: 24; y: 216
            spacing: 20
            VBox { spacing: 2; CaptionText { width: 200; height: 40; wrap: false; size: 26; term: "UIGuild_TypeLabel" } BodyText { id: txt_Type; width: 200; height: 56; wrap: false; minSize: 24 } }
            VBox { spacing: 2; CaptionText { width: 200; height: 40; wrap: false; size: 26; term: "UIGuild_MinLevelLabel" } BodyText { id: txt_MinLevel; width: 200; height: 56; wrap: false; minSize: 24 } }
            VBox { spacing: 2; CaptionText { width: 200; height: 40; wrap: false; size: 26; term: "UIGuild_MemberLabel" } BodyText { id: txt_GuildMember; width: 200; height: 56; wrap: false; minSize: 24 } }
            VBox { spacing: 2; CaptionText { width: 200; height: 40; wrap: false; size: 26; term: "UIGuild_ScoreLabel" } BodyText { id: txt_Score; width: 200; height: 56; wrap: false; minSize: 24 } }
        }
    }
    Well {
        width: popup.contentWidth + 40
        height: Math.min(820, popup.maxContentHeight - 560)

        RecycleList {
            id: uiGuildMemberList
            script: "Guild_MemberListView"
            anchors { fill: parent; margins: 10 }
            padding: 6
            Component { id: cellViewPrefab; GuildMemberItemView {} }
        }
    }
    Node {
        width: 340; height: 124
        PrimaryButton {
            id: btn_GuildJoin
            anchors.fill: parent
            term: "UIGuild_JoinBtn"

            // Right of the button, pointing in at it; the hint on its left, clear of the members, from the list's
            // edge to the button. A tap on the hand asks to join.
            GuideGuild { id: tutorialGuild; tutorialType: "JoinGuild"; x: 332; y: 62; handAngle: -45; hintX: -622; hintY: -75; hintWidth: 276; handPassesTaps: true }
        }
    }
    readonly property Item image_Logo: logo.picture
    readonly property Item image_LogoBG: logo.badge
}
