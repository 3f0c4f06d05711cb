import Orvale

// Something that happened to the guild: a member joined, left, asked or was removed.
Node {
    id: cell

    script: "GuildChatNoticeItemView"
    height: 120

    Sprite {
        id: bGIcon
        anchors.centerIn: parent
        width: Math.min(cell.width - 60, 780); height: 92
        sprite: "UI_dialogue_pink"

        HBox {
            anchors.centerIn: parent
            // The name and what they did read as one line: a word's space apart.
            spacing: 8

            Node {
                width: 52; height: 52
                Sprite { id: goLeader; anchors.fill: parent; sprite: "Icon_crown"; active: false }
                Sprite { id: goSubLeader; anchors.fill: parent; sprite: "ui_star"; active: false }
            }
            Label { id: txtUser; width: 300; height: 52; size: 30; bold: true; color: Theme.ink; wrap: false; align: "right" }
            Node {
                width: 380; height: 52
                CaptionText { id: goReqJoin; anchors.fill: parent; term: "UIGuildChat_JoinReq"; align: "left"; wrap: false; color: Theme.ink; active: false }
                CaptionText { id: goJoin; anchors.fill: parent; term: "UIGuildChat_Notice_Join"; align: "left"; wrap: false; color: Theme.ink; active: false }
                CaptionText { id: goReqHeart; anchors.fill: parent; term: "UIGuildChat_Notice_ReqHeart"; align: "left"; wrap: false; color: Theme.ink; active: false }
                CaptionText { id: goLeave; anchors.fill: parent; term: "UIGuildChat_Notice_Leave"; align: "left"; wrap: false; color: Theme.ink; active: false }
                CaptionText { id: goBan; anchors.fill: parent; term: "UIGuildChat_Notice_Ban"; align: "left"; wrap: false; color: Theme.ink; active: false }
                CaptionText { id: goRejcet; anchors.fill: parent; term: "UIGuildChat_Notice_Reject"; align: "left"; wrap: false; color: Theme.ink; active: false }
            }
        }
    }
}
