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
        Sprite { x: 40; y: 10; width: 340; height: 340; sprite: "season_plant_glow" }
        Node { id: eventObjectFxPos; x: 210; y: 180 }
        Sprite { id: imgBox; x: parent.width - 320; y: 60; width: 240; height: 240; sprite: "zhiwu_xiyoude_zhongzi_hezi_01" }
    }
    BodyText { width: dialog.contentWidth; term: "EventEnd_Thanks"; wrap: true }
    PrimaryButton { script: "ButtonHidePopup"; width: 360; height: 110; term: "Dialog_OK" }
}
