import Orvale

// The running season's plant: its whole chain, how far the player has come, and when the season ends.
Dialog {
    id: dialog

    script: "PeriodicalBookPopup"
    titleTerm: "PeriodicalBook_Title"
    tone: "green"

    Node {
        width: dialog.contentWidth
        height: 260

        Sprite { anchors.centerIn: parent; width: 300; height: 300; sprite: "season_plant_glow" }
        Node { id: eventObjectFxPos; x: parent.width / 2; y: 130 }
        // While the week's pass runs: whether its Gold Pass is had.
        Pill {
            x: parent.width - width; y: 10; width: 250; height: 56
            script: "OnOffByPeriodicalEvent"
            property bool onOffActive: true

            Node {
                script: "OnOffyPeriodicalEventPassPurchased"
                property bool activeWhenVip: true
                anchors.fill: parent
                Sprite { x: 6; y: 4; width: 48; height: 48; sprite: "Icon_crown" }
                Label { x: 60; y: 8; width: 180; height: 40; size: 28; color: "white"; wrap: false; align: "left"; term: "UIBotanicalPass_Button_2" }
            }
            Node {
                script: "OnOffyPeriodicalEventPassPurchased"
                property bool activeWhenVip: false
                anchors.fill: parent
                Sprite { x: 6; y: 4; width: 48; height: 48; sprite: "hud_plant_pass" }
                Label { x: 60; y: 8; width: 180; height: 40; size: 28; color: "white"; wrap: false; align: "left"; term: "UIBotanicalPass_Free" }
            }
        }
    }
    GridBox {
        id: list
        columns: 6; spacing: 10; rowSpacing: 10; cellWidth: 124; cellHeight: 124

        PeriodicalBookItem { level: 1; width: 124; height: 124 }
        PeriodicalBookItem { level: 2; width: 124; height: 124 }
        PeriodicalBookItem { level: 3; width: 124; height: 124 }
        PeriodicalBookItem { level: 4; width: 124; height: 124 }
        PeriodicalBookItem { level: 5; width: 124; height: 124 }
        PeriodicalBookItem { level: 6; width: 124; height: 124 }
        PeriodicalBookItem { level: 7; width: 124; height: 124 }
        PeriodicalBookItem { level: 8; width: 124; height: 124 }
        PeriodicalBookItem { level: 9; width: 124; height: 124 }
        PeriodicalBookItem { level: 10; width: 124; height: 124 }
        PeriodicalBookItem { level: 11; width: 124; height: 124 }
        PeriodicalBookItem { level: 12; width: 124; height: 124 }
    }
    Card {
        width: dialog.contentWidth; height: 170
        BodyText { id: txtDesc; anchors.fill: parent; anchors.margins: 16; size: 32; minSize: 24; wrap: true }
    }
    CaptionText { id: txtDate; width: dialog.contentWidth; size: 32; wrap: true }
    Node {
        width: 400; height: 110

        PrimaryButton { id: goNext; anchors.fill: parent; term: "Tooltip_GoingToPlant"; active: false }
        PrimaryButton { id: goClose; anchors.fill: parent; term: "Tooltip_GoingToPlant" }
    }
    readonly property var textOk: goNext.label
}
