import Orvale

// Asks before the player joins, or asks to join, a guild.
Dialog {
    id: popup

    script: "GuildJoinCheckPopup"
    titleTerm: "UIGuild_JoinCheckTitle"

    GuildLogo { id: logo; width: 200; height: 200 }
    HeadingText { id: txt_Name; width: popup.contentWidth; height: 70; wrap: false; minSize: 28 }
    BodyText { width: popup.contentWidth; term: "UIGuild_JoinCheckDesc" }
    BodyText { id: goCloseType; width: popup.contentWidth; term: "UIGuild_JoinCheckClosed"; active: false }
    HBox {
        spacing: 24
        SecondaryButton { id: btn_CloseCancle; width: 300; term: "UIGuild_Cancel" }
        PrimaryButton { id: btn_GuildJoin; width: 300; term: "UIGuild_JoinBtn" }
    }
    readonly property Item image_SelectLogo: logo.picture
    readonly property Item image_SelectLogoBG: logo.badge
}
