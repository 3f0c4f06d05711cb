import Orvale

// Energy spent on a board, flying to the pearl jar's button as points.
Node {
    script: "ToPiggyBankEffect"
    width: 160; height: 120

    property alias textAmount: amount

    Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: 84; height: 84; sprite: "pearl_jar_point" }
    OutlinedText { id: amount; anchors.horizontalCenter: parent.horizontalCenter; y: 70; size: 44; tone: "gold" }
}
