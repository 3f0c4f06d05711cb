import Orvale

// Asks before a member's role or place in the guild changes.
Dialog {
    id: popup

    script: "GuildSubLeaderPopup"
    titleTerm: "UIGuild_SubLeaderTitle"

    GuildMemberInfoItemView { id: member }
    BodyText { width: popup.contentWidth; term: "UIGuild_SubLeaderDesc" }
    HBox {
        spacing: 24
        SecondaryButton { width: 300; script: "ButtonHidePopup"; term: "UIGuild_Cancel" }
        PrimaryButton { id: btn_ReqSubLeader; width: 300; term: "UIGuild_Confirm" }
    }
}
