import Orvale

View {
    script: "GetRewardPopup"

    Scrim {}
    Scrim {}
    Node {
        id: panel
        anchors.centerIn: parent
        width: 1000; height: 1000

        Spinning { anchors.centerIn: parent; width: 1150; height: 1150; sprite: "fx_rays"; color: "#80ffd76a"; period: 24 }
        Sprite { anchors.centerIn: parent; width: 900; height: 900; sprite: "fx_glow"; color: "#99ffe9a8" }
        Ribbon { id: title; anchors.horizontalCenter: parent.horizontalCenter; y: 50; tone: "gold"; term: "GetReward_Title" }
        Node {
            id: contents
            anchors.fill: parent

            Particles {
                anchors.centerIn: parent
                burst: 26; rate: 6; loop: true
                radius: [200, 120]; speed: [300, 900]; life: [0.7, 1.4]; size: [0.7, 1.5]
            }
            GridBox {
                id: slots
                anchors.centerIn: parent
                width: parent.width
                columns: 4; spacing: 16; rowSpacing: 24; justify: "center"

                Repeater {
                    model: 8

                    Node {
                        script: "GetRewardSlot"
                        width: 230; height: 260

                        Card { anchors.fill: parent; anchors.bottomMargin: 30 }
                        Sprite { id: image; x: 25; y: 18; width: 180; height: 180 }
                        OutlinedText { id: label; y: 194; width: parent.width; height: 64; size: 52; wrap: false }
                    }
                }
            }
            PrimaryButton { id: claim; anchors.horizontalCenter: parent.horizontalCenter; y: 860; width: 440; term: "GetReward_Claim" }
        }
    }
}
