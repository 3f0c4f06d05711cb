import Orvale

// The book of the rare plants: a tab for each season, and on it the plant's chain, its boxes and its prize.
Dialog {
    id: dialog

    // Where the dot of the running season's tab sits along the strip, from its middle: Botanical_0, Botanical_1,
    // then the themed seasons Music, Archaeology, Prays and Ocean. It follows the tabs, whose widths follow their names.
    property var redPointXs: [tab1, tab2, tab3, tab4, tab5, tab6].map(tab => tab.x + tab.width - 17 - selectTeam.width / 2)
    property bool general: false

    script: "PlantBookPopup"
    titleTerm: general ? "PlantBook_General_Title" : "PlantBook_Title"
    tone: "green"
    panelWidth: 1020

    Node {
        id: book
        width: dialog.contentWidth
        // On a short screen the page scrolls between the tabs and its buttons rather than be drawn smaller.
        height: Math.min(1290, dialog.maxContentHeight + 32)

        Node {
            id: tabController
            script: "PlantBookTabController"
            property var tabButtonPlantBooks: [tab1, tab2, tab3, tab4, tab5, tab6]
        }
        // The tabs span a strip a little wider than the book below, each as wide as its name and the rest shared out
        // alike, so that a long name keeps its letters where a short screen draws the book smaller.
        HBox {
            id: selectTeam
            property var allTabRects: [tab1, tab2, tab3, tab4, tab5, tab6, tab7]
            readonly property var shown: [tab1, tab2, tab3, tab4, tab5, tab6].filter(tab => tab.active)
            readonly property real spare: shown.length > 0 ? (1008 - shown.reduce((sum, tab) => sum + tab.natural, 0)) / shown.length : 0
            script: "SelectTeam"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 0

            PlantBookTabButton { id: tab1; spare: selectTeam.spare }
            PlantBookTabButton { id: tab2; spare: selectTeam.spare }
            PlantBookTabButton { id: tab3; spare: selectTeam.spare }
            PlantBookTabButton { id: tab4; spare: selectTeam.spare }
            PlantBookTabButton { id: tab5; spare: selectTeam.spare }
            PlantBookTabButton { id: tab6; spare: selectTeam.spare }
            PlantBookTabButton { id: tab7; active: false }
        }

        Node {
            id: uiTabPlantBook

            property var redPointXs: dialog.redPointXs
            property var uiItemPeriodicalBooks: chain
            property var uiItemPlantBookFinalRewards: [uiItemPlantBookFinalReward]
            property var timerBgList: [timerLotus, timerMagnolia]

            script: "TabPlantBookTabView"
            y: 100
            width: parent.width
            height: parent.height - y

            Well { anchors.fill: parent }

            // The dot is placed along the tab strip by the code, from the strip's middle.
            Node {
                x: parent.width / 2; y: -100
                RedDot { id: redPoint; x: 0; y: -6; active: false }
            }

            ScrollView {
                width: parent.width; height: parent.height - (goBtns.active ? 144 : 0)
                elastic: false

                Node {
                    width: parent.width; height: 1046

                    Card {
                        id: descCard
                        x: 20; y: 20; width: parent.width - 40; height: 150
                        BodyText { id: textDesc; anchors.fill: parent; anchors.margins: 18; size: 32; wrap: true; minSize: 24 }
                    }

                    GridBox {
                        id: chain
                        x: 20; y: 186
                        columns: 6
                        spacing: 10
                        rowSpacing: 10
                        cellWidth: 138
                        cellHeight: 138

                        PeriodicalBookItem { level: 1 }
                        PeriodicalBookItem { level: 2 }
                        PeriodicalBookItem { level: 3 }
                        PeriodicalBookItem { level: 4 }
                        PeriodicalBookItem { level: 5 }
                        PeriodicalBookItem { level: 6 }
                        PeriodicalBookItem { level: 7 }
                        PeriodicalBookItem { level: 8 }
                        PeriodicalBookItem { level: 9 }
                        PeriodicalBookItem { level: 10 }
                        PeriodicalBookItem { level: 11 }
                        PeriodicalBookItem { level: 12 }
                    }

                    // The plant itself, under its season's banner.
                    Card {
                        id: uiItemPlantBookFinal

                        property var imageList: ["season_plant_glow", "season_plant_glow"]
                        property var bannerList: [noBanner0, noBanner1, bannerMusic, bannerArchaeology, bannerPrays, bannerOcean]
                        property var bannerEffectList: [bannerMusicFace, bannerArchaeologyFace, bannerPraysFace, bannerOceanFace]

                        script: "PlantBookFinalItemView"
                        tone: "teal"
                        x: 20; y: 490; width: parent.width - 40; height: 380

                        Sprite { id: bgLotus; anchors.fill: parent; anchors.margins: 10; sprite: "ui_rounded"; color: "#33e86a8c"; active: false }
                        Sprite { id: bgMagnolia; anchors.fill: parent; anchors.margins: 10; sprite: "ui_rounded"; color: "#339a6ad8"; active: false }

                        // The halo behind the plant, which is the season's decorative effect.
                        Sprite { id: image; x: 20; y: 0; width: 340; height: 340; sprite: "season_plant_glow" }
                        Node { id: parentFX; x: 190; y: 170 }
                        Button { id: btnSeasonBook; x: 60; y: 40; width: 260; height: 260; pressScale: 0.96 }

                        Node { id: noBanner0 }
                        Node { id: noBanner1 }
                        Node {
                            id: bannerMusic
                            // The ribbons keep to their width: the info button stands at their end.
                            x: 340; y: 24; active: false
                            Ribbon { id: bannerMusicFace; width: 430; widest: width; height: 96; tone: "purple"; term: "LittlePass_Title_Music" }
                            Button { x: 434; y: 6; width: 84; height: 84; script: "BotanicalButton"; property string ident: "Botanical_Music_0"; InfoMark {} }
                        }
                        Node {
                            id: bannerArchaeology
                            x: 340; y: 24; active: false
                            Ribbon { id: bannerArchaeologyFace; width: 430; widest: width; height: 96; tone: "gold"; term: "LittlePass_Title_Archaeology" }
                            Button { x: 434; y: 6; width: 84; height: 84; script: "BotanicalButton"; property string ident: "Botanical_Archaeology_0"; InfoMark {} }
                        }
                        Node {
                            id: bannerPrays
                            x: 340; y: 24; active: false
                            Ribbon { id: bannerPraysFace; width: 430; widest: width; height: 96; tone: "blue"; term: "LittlePass_Title_Prays" }
                            Button { x: 434; y: 6; width: 84; height: 84; script: "BotanicalButton"; property string ident: "Botanical_Prays_0"; InfoMark {} }
                        }
                        Node {
                            id: bannerOcean
                            x: 340; y: 24; active: false
                            Ribbon { id: bannerOceanFace; width: 430; widest: width; height: 96; tone: "teal"; term: "LittlePass_Title_Ocean" }
                            Button { x: 434; y: 6; width: 84; height: 84; script: "BotanicalButton"; property string ident: "Botanical_Ocean_0"; InfoMark {} }
                        }
                        Ribbon { id: titleLotus; x: 370; y: 24; width: 460; widest: parent.width - 390; height: 96; tone: "red"; term: "PlantBook_Season_Lotus"; active: false }
                        Ribbon { id: titleMagnolia; x: 370; y: 24; width: 460; widest: parent.width - 390; height: 96; tone: "purple"; term: "PlantBook_Season_Magnolia"; active: false }

                        // What the whole chain pays, once.
                        Node {
                            id: uiItemPlantBookFinalReward
                            x: 400; y: 136
                            script: "PlantBookFinalRewardItemView"
                            property var images: [diamondImage]
                            property var texts: [diamondText]

                            // In ink rather than the faint caption's, which the grey of a prize not yet grown would wash out.
                            CaptionText { width: 440; height: 40; term: "PlantBook_Prize"; color: Theme.ink; align: "left"; wrap: false; minSize: 24 }
                            Sprite { id: diamondImage; x: 0; y: 44; width: 100; height: 100 }
                            OutlinedText { id: diamondText; x: 110; y: 70; size: 52; tone: "purple"; align: "left"; wrap: false }
                        }
                        Node {
                            id: goHavePlant
                            x: 420; y: 160; active: false
                            OutlinedText { width: 380; term: "PlantBook_State_Grown"; size: 44; tone: "green"; align: "left" }
                        }
                        Node {
                            id: goCantGetPlant
                            x: 420; y: 160; active: false
                            OutlinedText { width: 380; term: "PlantBook_State_OutOfSeason"; size: 40; tone: "grey"; align: "left" }
                        }
                        Node {
                            id: goTimer
                            x: 400; y: 294; active: false
                            Pill { id: timerLotus; width: 380; height: 64; color: "#c0601b16"; active: false }
                            Pill { id: timerMagnolia; width: 380; height: 64; color: "#c03c035d"; active: false }
                            Pill { width: 380; height: 64; active: !timerLotus.active && !timerMagnolia.active }
                            Sprite { x: 10; y: 8; width: 48; height: 48; sprite: "ui_clock" }
                            Label { id: textTimer; x: 64; y: 8; width: 300; height: 48; size: 32; color: "white"; outline: 3; outlineColor: "#4a2c1a"; wrap: false; term: "PlantBook_Timer_InSeason" }
                        }
                    }

                    // The boxes that drop the chain.
                    Node {
                        id: uiItemPlantBookChestList
                        property var uiItemPlantBookChests: chests
                        script: "PlantBookChestListItemView"
                        x: 20; y: 886; width: parent.width - 40; height: 160

                        CaptionText { x: 0; y: 0; width: 200; height: 150; term: "PlantBook_Boxes"; wrap: true }
                        HBox {
                            id: chests
                            x: 210; y: 0
                            spacing: 12
                            PlantBookChest {}
                            PlantBookChest {}
                            PlantBookChest {}
                            PlantBookChest {}
                        }
                    }
                }
            }

            HBox {
                id: goBtns
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 130
                spacing: 20
                active: false

                PrimaryButton { id: btnGoBoard; width: 520; height: 110; term: "PlantBook_GoBoard"; icon: "hud_garden" }
                PushButton { id: btnCanGetReward; tone: "gold"; width: 520; height: 110; term: "PlantBook_Collect"; icon: "icon_diamond"; active: false }
                PrimaryButton { id: btnCanPlant; width: 520; height: 110; term: "Tooltip_GoingToPlant"; active: false }
                PushButton { id: btnShowPlanted; tone: "teal"; width: 520; height: 110; term: "PlantBook_Planted"; interactable: false; active: false }
            }
        }
    }

    property var titlePanelList: [titleLotus, titleMagnolia]
    property var bgList: [bgLotus, bgMagnolia]
}
