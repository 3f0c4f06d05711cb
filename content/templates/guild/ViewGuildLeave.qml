import Orvale

// Asks before the player leaves the guild; the last member's leaving closes it.
Dialog {
    id: popup

    script: "GuildLeavePopup"
    titleTerm: "UIGuild_LeaveTitle"

    GuildLogo { id: logo; width: 200; height: 200 }
    HeadingText { id: txt_Name; width: popup.contentWidth; height: 70; wrap: false; minSize: 28 }
    BodyText { id: goCloseType; width: popup.contentWidth; term: "UIGuild_LeaveDesc" }
    BodyText { id: goLastMember; width: popup.contentWidth; term: "UIGuild_LeaveLastDesc"; active: false }
    HBox {
        spacing: 24
        SecondaryButton { id: btn_ClosePopup; width: 300; term: "UIGuild_Cancel" }
        DangerButton { id: btn_GuildLeave; width: 300; term: "UIGuild_LeaveBtn" }
    }
    readonly property Item image_SelectLogo: logo.picture
    readonly property Item image_SelectLogoBG: logo.badge
}
