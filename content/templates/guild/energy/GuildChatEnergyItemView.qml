import Orvale

// The player's own energy request, on the right: how many members have helped so far.
Node {
    id: cell

    script: "GuildChatEnergyItemView"
    height: 220

    Card {
        x: 16; y: 10; width: cell.width - 180; height: 200
        tone: "blue"

        BodyText { id: sender; x: 28; y: 14; width: parent.width - 56; height: 50; align: "left"; wrap: false; minSize: 24 }
        CaptionText { x: 28; y: 64; width: parent.width - 56; height: 40; align: "left"; wrap: false; term: "UIGuildEnergy_MyRequestLine" }
        ProgressBar {
            id: slider
            x: 28; y: 122; width: parent.width - 56; height: 52
            tone: "blue"
            interactable: false
            wholeNumbers: true
            maxValue: 5
            text: counter.text
        }
        Label { id: counter; active: false }
    }
    GuildMemberMark {
        x: cell.width - 146; y: 20
    }
}
