import Orvale

// Another member asks the guild for energy: how many have helped, and the button that helps.
Node {
    id: cell

    script: "GuildChatReqEnergyItemView"
    height: 220

    GuildMemberMark {
        x: 16; y: 20
    }
    Card {
        x: 164; y: 10; width: cell.width - 180; height: 200

        BodyText { id: sender; x: 28; y: 14; width: parent.width - 330; height: 50; align: "left"; wrap: false; minSize: 24 }
        CaptionText { x: 28; y: 64; width: parent.width - 330; height: 40; align: "left"; wrap: false; term: "UIGuildEnergy_RequestLine" }
        ProgressBar {
            id: slider
            x: 28; y: 122; width: parent.width - 330; height: 52
            tone: "blue"
            interactable: false
            wholeNumbers: true
            maxValue: 5
            text: counter.text
        }
        Label { id: counter; active: false }
        Node {
            id: buttonArea
            x: parent.width - 282; y: 30; width: 256; height: 140

            PrimaryButton { id: help; anchors.fill: parent; icon: "icon_coin"; term: "UIGuildEnergy_Help" }
            SecondaryButton { id: helpDisabled; anchors.fill: parent; icon: "guild_core_help_hand"; term: "UIGuildEnergy_Helped"; active: false }
            Particles { id: particle; anchors.centerIn: parent; autoPlay: false; burst: 16; colors: ["#fff3b0", "#ffd24a", "#a8dcff"] }
        }
    }
}
