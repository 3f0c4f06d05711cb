import Orvale

// The guild cleared a line of its bingo card: its reward, and the way to the card while it runs.
Node {
    id: cell

    readonly property var hideOnEventDisabledTargets: [btnGo]

    script: "GuildChatBingoNoticeItemView"
    height: 230

    Card {
        x: 16; y: 10; width: cell.width - 32; height: 210
        tone: "purple"

        HeadingText { x: 30; y: 20; width: parent.width - 320; height: 60; term: "UIGuildChat_Bingo"; align: "left"; wrap: false; minSize: 28 }
        HBox {
            id: goType0
            x: 30; y: 100
            spacing: 14
            ItemSlot { id: slot0; width: 96; height: 96 }
            Label { id: textReward0; width: 240; height: 60; size: 36; bold: true; color: Theme.ink; wrap: false; align: "left" }
        }
        HBox {
            id: goType1
            x: 30; y: 100
            spacing: 14
            active: false
            ItemSlot { id: slot1; width: 96; height: 96; tone: "gold" }
            Label { id: textReward1; width: 240; height: 60; size: 36; bold: true; color: Theme.ink; wrap: false; align: "left" }
        }
        PrimaryButton { id: btnGo; x: parent.width - 260; y: 60; width: 230; height: 100; term: "UIGuild_Go" }
        PushButton { id: goComplete; x: parent.width - 260; y: 60; width: 230; height: 100; tone: "grey"; term: "UIGuildChat_BingoDone"; interactable: false; active: false }
        Button { id: btnGo1; x: 30; y: 100; width: 96; height: 96; pressScale: 0.96 }
        Button { id: btnGo2; x: 0; y: 0; width: parent.width - 300; height: 90; pressScale: 1 }
    }
    readonly property Item imgReward0: slot0.image
    readonly property Item imgReward1: slot1.image
}
