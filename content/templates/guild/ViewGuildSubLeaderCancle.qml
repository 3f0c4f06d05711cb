import Orvale

// Asks before a member's role or place in the guild changes.
Dialog {
    id: popup

    script: "GuildSubLeaderCanclePopup"
    titleTerm: "UIGuild_SubLeaderCancleTitle"

    GuildMemberInfoItemView { id: member }
    BodyText { width: popup.contentWidth; term: "UIGuild_SubLeaderCancleDesc" }
    HBox {
        spacing: 24
        SecondaryButton { width: 300; script: "ButtonHidePopup"; term: "UIGuild_Cancel" }
        PrimaryButton { id: btn_ReqSubLeaderCancle; width: 300; term: "UIGuild_Confirm" }
    }
}
