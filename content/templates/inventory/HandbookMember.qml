import Orvale

// One item of a chain, and the arrow to the next.
Node {
    id: member

    property bool met: false
    property bool claimable: false
    property bool producer: false
    property bool selected: false
    property bool arrow: false

    script: "UnlockItemInfoView"
    width: 216
    height: 220

    Sprite { x: 184; y: 78; width: 40; height: 40; sprite: "sign_right"; color: Theme.sand; active: member.arrow }
    Button {
        id: tile
        x: 14; y: 12; width: 172; height: 172
        pressScale: member.claimable || member.producer ? 0.93 : 1

        Sprite { anchors.fill: parent; anchors.margins: -9; sprite: "ui_rounded"; color: Theme.teal; active: member.selected }
        Well { anchors.fill: parent; active: !member.met }
        Card { anchors.fill: parent; tone: member.claimable ? "gold" : member.selected ? "teal" : "cream"; active: member.met }
        Sprite { id: icon; anchors.centerIn: parent; width: 144; height: 144 }
        Sprite { anchors.centerIn: parent; sprite: "sign_question"; opacity: 0.6; active: !member.met }
        OutlinedText { id: level; x: 12; y: 4; size: Theme.captionSize }
        Sprite {
            id: producerMark
            x: 132; y: -10; width: 48; height: 52; sprite: "ui_round_blue"; active: member.producer

            Sprite { x: 9; y: 8; width: 30; height: 30; sprite: "sign_info" }
        }
        PrimaryButton {
            x: 2; y: 140; width: 168; height: 62
            active: member.claimable
            enabled: false
            icon: "icon_coin"
            term: "Handbook_Claim"
            textSize: 28
            label.maxWidth: 100
        }
    }
}
