import Orvale

// The rare-plant season's button in the town: a notice while the next pass is on its way, else the plant book.
LobbyButton {
    id: eventButton

    property var goNoticeIconList: [noticeLotus, noticeMagnolia, noticeArchaeology, noticeMusic, noticePrays, noticeOcean]
    property var goBookIconList: [bookLotus, bookMagnolia, bookGeneral]
    property var tag: [soonTag]
    readonly property var textRemainTime: timerLabel

    name: "periodicalEventButton"
    script: "LobbyPeriodicalEventButton"
    lobbyBtnTutorialType: "Interface"
    active: false
    term: "Hud_PlantSeason"
    timer.active: true

    Node {
        id: goNotice
        anchors.fill: parent
        active: false

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 6; width: parent.width - 26; height: width; sprite: "hud_plant_notice" }
        Node {
            x: parent.width - 62; y: 60; width: 56; height: 56
            Sprite { id: noticeLotus; anchors.fill: parent; sprite: "zhiwu_xiyoude_zhongzi_hezi_01"; active: false }
            Sprite { id: noticeMagnolia; anchors.fill: parent; sprite: "mulan_xiyoude_zhongzi_hezi_01"; active: false }
            Sprite { id: noticeArchaeology; anchors.fill: parent; sprite: "zhiwu_xiyoude_zhongzi_hezi_01"; active: false }
            Sprite { id: noticeMusic; anchors.fill: parent; sprite: "mulan_xiyoude_zhongzi_hezi_01"; active: false }
            Sprite { id: noticePrays; anchors.fill: parent; sprite: "LittlePass_Prays_xiyouhezi_01"; active: false }
            Sprite { id: noticeOcean; anchors.fill: parent; sprite: "LittlePass_Seashell_xiyouhezi_01"; active: false }
        }
    }
    Node {
        id: goBook
        anchors.fill: parent
        active: false

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 6; width: parent.width - 26; height: width; sprite: "hud_plant_book" }
        Node {
            x: parent.width - 64; y: 56; width: 60; height: 60
            Sprite { id: bookLotus; anchors.fill: parent; sprite: "zhiwu_lianhua_12"; active: false }
            Sprite { id: bookMagnolia; anchors.fill: parent; sprite: "zhiwu_mulan_12"; active: false }
            Sprite { id: bookGeneral; anchors.fill: parent; sprite: "season_plant_badge"; active: false }
        }
    }
    Sprite { id: soonTag; x: -6; y: -6; width: 56; height: 56; sprite: "ui_clock"; active: false }
}
