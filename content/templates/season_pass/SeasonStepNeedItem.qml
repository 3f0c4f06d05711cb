import Orvale

// An item that the next step asks for, and how many the season's board holds.
Node {
    id: need

    property var items: [itemIcon]

    script: "SeasonStepMissionViewNeedItemView"
    width: 140
    height: 156

    Card { anchors.fill: parent; tone: "cream" }
    // The level sits above the picture, not on it.
    Sprite { id: itemIcon; script: "ItemIcon"; property bool ignoreNativeSize: true; x: 38; y: 38; width: 64; height: 64 }
    Label { id: itemLevel; script: "ItemLevelText"; x: 14; y: 10; size: 26; bold: true; color: Theme.faintInk; wrap: false }
    Label { id: textCount; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 8; size: 32; bold: true; color: Theme.ink; wrap: false }
    Sprite { id: goComplete; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 4; width: 44; height: 44; sprite: "ui_check" }
    Node { id: objInfo }
}
