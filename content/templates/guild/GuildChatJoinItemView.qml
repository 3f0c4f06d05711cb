import Orvale

// Someone asks to join; a leader or sub-leader answers here.
Node {
    id: cell

    script: "GuildChatJoinItemView"
    height: 220

    Card {
        x: 16; y: 10; width: cell.width - 32; height: 200
        tone: "green"

        GuildChatPortrait { id: portrait; x: 24; y: 30 }
        Label { id: txtSender; x: 190; y: 26; width: parent.width - 420; height: 54; size: 36; bold: true; color: Theme.ink; wrap: false; align: "left" }
        CaptionText { x: 190; y: 90; width: parent.width - 420; height: 44; term: "UIGuildChat_JoinReq"; align: "left"; wrap: false }
        PrimaryButton { id: btnYes; x: parent.width - 220; y: 14; width: 196; height: 84; term: "UIGuild_Accept"; textSize: 30 }
        SecondaryButton { id: btnNo; x: parent.width - 220; y: 104; width: 196; height: 84; tone: "red"; term: "UIGuild_Reject"; textSize: 30 }
    }
    readonly property Item profileImage: portrait.picture
    readonly property Item goLevel: portrait.levelBadge
    readonly property Item txtLevel: portrait.levelText
}
