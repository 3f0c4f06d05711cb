import Orvale

// The offer of a piggy bank. The summer and the plain one differ only in their look.
Dialog {
    id: popup

    property string descTerm: "PiggyBank_Desc"
    property string ribbonTone: "gold"
    property color raysColour: "#99ffc533"
    property bool explains: false
    readonly property alias btn_Purchase: purchase
    readonly property alias uiRateBetweenObj: rate

    script: "PiggyBankPopup"
    tone: ribbonTone
    // On a short screen the gaps close and the jar is drawn smaller, so that the texts keep their size.
    readonly property real jarRoom: popup.maxContentHeight + 32 - textDesc.height - 200 - goItemBG.height - uiItemShop.height - 4 * popup.spacing
    readonly property real jarScale: Math.max(0.5, Math.min(1, jarRoom / 450))
    spacing: maxContentHeight + 32 >= 1200 ? Theme.gap : 16

    Node {
        width: popup.contentWidth; height: 450 * popup.jarScale

        Spinning { anchors.centerIn: uifxPiggyBank; width: 520 * popup.jarScale; height: width; sprite: "fx_rays"; color: popup.raysColour; period: 40 }
        PearlJar { id: uifxPiggyBank; anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: 340; height: 400; scale: popup.jarScale; transformOrigin: Item.Top }
        IconButton {
            id: tutorialButton
            anchors { left: parent.left; top: parent.top }
            active: popup.explains
            icon: "sign_question"
        }
        Pill {
            anchors { right: parent.right; top: parent.top }
            width: timerLabel.width + 100; height: 64
            Sprite { x: 14; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; sprite: "ui_clock" }
            OutlinedText { id: timerLabel; x: 66; anchors.verticalCenter: parent.verticalCenter; size: 32 }
        }
    }
    BodyText { id: textDesc; width: popup.contentWidth; size: 34 }
    Node {
        width: popup.contentWidth; height: 200

        PearlJarGauge { id: sliderPiggyBank; anchors.horizontalCenter: parent.horizontalCenter; y: 50 }
        Node {
            script: "RatePosBetweenObjView"
            id: rate
            property Item goA: sliderPiggyBank.barStart
            property Item goB: sliderPiggyBank.barEnd
        }
        Node {
            id: goMinTag
            x: sliderPiggyBank.x; y: 0; width: 1; height: 1
            Pill { x: -70; y: -4; width: 140; height: 48; color: "#cc2f7a3a"
                OutlinedText { id: minLabel; anchors.centerIn: parent; size: 28 }
            }
            Sprite { x: -14; y: 44; width: 28; height: 46; sprite: "pearl_jar_min_marker" }
        }
    }
    Well {
        id: goItemBG
        width: cells.width + 60; height: 200

        HBox { id: cells; anchors.centerIn: parent; spacing: 20; Repeater { model: 3; PackCell { width: 150; height: 150 } } }
    }
    ShopCard {
        id: uiItemShop
        script: "ShopItemView"
        setButtonsOnStart: false
        width: 440; height: 110

        ShopPriceButton { id: purchase; card: uiItemShop; anchors.fill: parent }
    }

    readonly property alias textTimer: timerLabel
    readonly property alias textMinPurcahsablePoint: minLabel
    readonly property alias uiItemInfos: cells
}
