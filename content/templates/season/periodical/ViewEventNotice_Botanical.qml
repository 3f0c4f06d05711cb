import Orvale

// The notice of the coming week of the rare-plant season: its banner, and the time until the pass opens.
Dialog {
    id: dialog

    property var goBannerList: [bannerMusic, bannerArchaeology, bannerPrays, bannerOcean]

    script: "PeriodicalEventNoticePopup"
    titleTerm: "EventNotice_Title"
    tone: "green"

    Node {
        width: dialog.contentWidth
        height: 380

        SeasonBanner { id: bannerMusic; anchors.fill: parent; titleTerm: "LittlePass_Title_Music"; ribbonTone: "purple"; active: false }
        SeasonBanner { id: bannerArchaeology; anchors.fill: parent; titleTerm: "LittlePass_Title_Archaeology"; ribbonTone: "red"; tone: "gold"; active: false }
        SeasonBanner { id: bannerPrays; anchors.fill: parent; titleTerm: "LittlePass_Title_Prays"; ribbonTone: "blue"; tone: "blue"; active: false }
        SeasonBanner { id: bannerOcean; anchors.fill: parent; titleTerm: "LittlePass_Title_Ocean"; ribbonTone: "teal"; active: false }
        Node { id: eventObjectFxPos; x: parent.width / 2; y: 220 }
    }
    BodyText { id: textDescription; width: dialog.contentWidth; wrap: true }
    CaptionText { id: textState; width: dialog.contentWidth; wrap: true }
    Node {
        id: goRemainTime
        width: 520; height: 70

        Pill { anchors.fill: parent }
        Sprite { x: 14; y: 10; width: 50; height: 50; sprite: "ui_clock" }
        Label { id: textRemainTime; x: 74; y: 10; width: 420; height: 50; size: 36; color: "white"; outline: 3; outlineColor: "#4a2c1a"; wrap: false }
    }
    HBox {
        spacing: 24

        SecondaryButton { name: "seasonRulesButton"; script: "ShowViewButton"; property string opens: "TutorialEventPeriodicalStart"; property bool hideAll: false; width: 360; height: 110; term: "EventNotice_HowItWorks" }
        PrimaryButton { name: "seasonBookButton"; script: "ShowViewButton"; property string opens: "PeriodicalBook_Botanical"; property bool hideAll: false; width: 360; height: 110; term: "EventNotice_ThePlant" }
    }
}
