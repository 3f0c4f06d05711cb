import Orvale

// A leader changes the guild's emblem, description and rules; its name stays.
Dialog {
    id: popup

    script: "GuildEditPopup"
    titleTerm: "UIGuild_EditTitle"
    panelWidth: 1000

    HBox {
        spacing: 30
        Node {
            width: 190; height: 190
            GuildLogo { id: logo; anchors.fill: parent }
            Button { id: btn_LogoEdit; anchors.fill: parent; pressScale: 0.95 }
            IconButton { anchors { right: parent.right; bottom: parent.bottom; margins: -10 } width: 76; height: 76; icon: "sign_plus"; enabled: false }
        }
        VBox {
            spacing: 6
            HeadingText { id: txt_Name; width: 600; height: 70; align: "left"; wrap: false; minSize: 28 }
            CaptionText { id: guildName; width: 600; height: 40; align: "left"; wrap: false; active: false }
        }
    }
    VBox {
        spacing: 10
        CaptionText { width: popup.contentWidth; height: 40; term: "UIGuild_DescLabel"; align: "left"; wrap: false }
        InputField { id: inputField_GuildDesc; width: popup.contentWidth; height: 100; byteLimit: 100; placeholderTerm: "UIGuild_InputGuildDesc" }
    }
    // Who may join takes the wider column: its values are words, the level's a number.
    HBox {
        spacing: 40
        VBox {
            spacing: 10
            CaptionText { width: 480; height: 40; term: "UIGuild_TypeLabel"; align: "left"; wrap: false }
            GuildArrowSelect { id: guildType; script: "GuildTypeSelectPanelListView"; width: 480 }
        }
        VBox {
            spacing: 10
            CaptionText { width: 320; height: 40; term: "UIGuild_MinLevelLabel"; align: "left"; wrap: false }
            GuildArrowSelect { id: guildLevel; script: "GuildLevelSelectPanelListView"; width: 320 }
        }
    }
    PrimaryButton { id: btn_Modify; term: "UIGuild_ModifyBtn" }

    readonly property Item image_SelectLogo: logo.picture
    readonly property Item image_LogoBG: logo.badge
    readonly property Item image_Logo: logo.picture
}
