import Orvale

// Founding a guild: its emblem, name, description, who may join and from which level.
Node {
    id: create

    script: "GuildPanel_GuildCreateView"

    Card {
        id: form
        x: 0; y: 10; width: parent.width; height: parent.height - 170

        Node {
            x: 30; y: 30; width: 190; height: 190
            GuildLogo { id: logo; anchors.fill: parent }
            Button { id: btn_LogoEdit; anchors.fill: parent; pressScale: 0.95 }
            IconButton { anchors { right: parent.right; bottom: parent.bottom; margins: -10 } width: 76; height: 76; icon: "sign_plus"; enabled: false }
            CaptionText { anchors { top: parent.bottom; topMargin: 14; horizontalCenter: parent.horizontalCenter } width: 190; height: 40; term: "UIGuild_LogoLabel"; wrap: false }
        }
        VBox {
            x: 250; y: 30
            spacing: 10
            CaptionText { width: 620; height: 40; term: "UIGuild_NameLabel"; align: "left"; wrap: false }
            InputField { id: inputField_GuildName; width: 620; height: 100; byteLimit: 30; placeholderTerm: "UIGuild_InputGuildName" }
        }
        VBox {
            x: 30; y: 290
            spacing: 10
            CaptionText { width: 840; height: 40; term: "UIGuild_DescLabel"; align: "left"; wrap: false }
            InputField { id: inputField_GuildDesc; width: 840; height: 100; byteLimit: 100; placeholderTerm: "UIGuild_InputGuildDesc" }
        }
        // Who may join takes the wider column: its values are words, the level's a number.
        HBox {
            id: choosers
            x: 30; y: 470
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
        // Where the hint stands over it, the button's own price says it meanwhile.
        CaptionText { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 } width: 840; height: 44; term: "UIGuild_CreatePrice"; wrap: false; active: !(btn_GuildCreate.hintOverPrice && tutorialGuild.active) }
    }
    PrimaryButton {
        id: btn_GuildCreate
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        width: 420; height: 124
        icon: "icon_diamond"
        text: "50"

        // Right of the button, pointing in at it. Its hint stands over the button, wide enough to say it in a line or
        // two, in the room between the choices and the price; where a short screen leaves none there, it takes the
        // price's row, lower, in a line, left of the hand; where even that is too short, it stands left of the button,
        // clear of the choices above. A tap on the hand founds the guild.
        readonly property real belowChoosers: form.height - (choosers.y + choosers.height)
        readonly property bool hintAbove: belowChoosers - 68 >= 190
        readonly property bool hintOverPrice: !hintAbove && belowChoosers + 26 >= 120 + 2 * 12
        GuideGuild { id: tutorialGuild; tutorialType: "GuildDescription"; x: parent.width - 8; y: parent.height / 2; handAngle: -45; hintX: parent.hintAbove ? -492 : parent.hintOverPrice ? -662 : -668; hintY: parent.hintAbove ? -316 : parent.hintOverPrice ? -62 - 14 - 120 : -112; hintWidth: parent.hintAbove ? 580 : parent.hintOverPrice ? 600 : 250; hintHeight: parent.hintOverPrice ? 120 : 150; keepsClearOf: choosers; handPassesTaps: true }
    }
    readonly property Item image_SelectLogo: logo.picture
    readonly property Item image_SelectLogoBG: logo.badge
}
