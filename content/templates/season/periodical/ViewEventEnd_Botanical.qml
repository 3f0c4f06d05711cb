import Orvale

// The end of a rare-plant season, with the box its passes gave.
Dialog {
    id: dialog

    script: "PeriodicalEventPassEndPopup"
    titleTerm: "EventEnd_Title"
    tone: "purple"

    Node {
        width: dialog.contentWidth
        height: 360

        Card { anchors.fill: parent; tone: "cream" }
        Node { id: eventObjectFxPos; x: parent.width / 2; y: 180 }
        Sprite { id: imgBox; anchors.centerIn: parent; width: 260; height: 260; sprite: "zhiwu_xiyoude_zhongzi_hezi_01" }
    }
    BodyText { width: dialog.contentWidth; term: "EventEnd_Thanks"; wrap: true }
    PrimaryButton { script: "ButtonHidePopup"; width: 360; height: 110; term: "Dialog_OK" }
}
