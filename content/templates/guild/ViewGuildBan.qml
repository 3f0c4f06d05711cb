import Orvale

// Asks before a member's role or place in the guild changes.
Dialog {
    id: popup

    script: "GuildBanPopup"
    titleTerm: "UIGuild_BanTitle"

    GuildMemberInfoItemView { id: member }
    BodyText { width: popup.contentWidth; term: "UIGuild_BanDesc" }
    HBox {
        spacing: 24
        SecondaryButton { width: 300; script: "ButtonHidePopup"; term: "UIGuild_Cancel" }
        DangerButton { id: btn_ReqBan; width: 300; term: "UIGuild_Confirm" }
    }
}
