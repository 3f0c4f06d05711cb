import Orvale

// One order of a quest board. A delivered one is covered by its cool-down ("QuestBoardCover") until the next order
// comes.
Card {
    id: slot

    width: 290
    height: 276
    tone: "cream"
    pivot: Qt.point(0.5, 0.5)

    property var refreshOnList: [swapOn]
    property var refreshOffList: [swapOff]
    property var refreshJewelList: [swapJewel]
    property var refreshAdsList: [swapAd]

    QuestBoardIcon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 6 }
    // The badges keep to the corners beside the icon, which leaves each of them 84 wide.
    // The garden points the order earns toward the week's pass, while a pass runs.
    CanEarnPeriodicalEventPoint { id: canEarnPeriodicalEventPointView; x: 6; y: 8; width: 84; height: 40; iconSize: 42; textSize: 24 }
    // And what it earns for each running season, one under the other: side by side, two would cover the icon.
    VBox {
        id: canEarnEventPointsObjView

        property string lobbyEventEarnType: "FlowerBoardQuest"
        property var canEarnEventPoints: [halloween, christmas, summer, spring, easter]

        script: "CanEarnEventPointsObjView"
        anchors.right: parent.right
        anchors.rightMargin: 6
        y: 8
        width: 84
        spacing: 6

        QuestBoardBadge { id: halloween; lobbyEvent: "Halloween_0"; token: "wanshengjie_jingyanzhi_01"; lobbyEventEarnType: "FlowerBoardQuest" }
        QuestBoardBadge { id: christmas; lobbyEvent: "Christmas_0"; token: "dongtian_21_jingyanzhi_01"; lobbyEventEarnType: "FlowerBoardQuest" }
        QuestBoardBadge { id: summer; lobbyEvent: "Summer_0"; token: "xiatian_22_jingyanzhi_01"; lobbyEventEarnType: "FlowerBoardQuest" }
        QuestBoardBadge { id: spring; lobbyEvent: "Spring_0"; token: "chuntian_22_jingyanzhi_01"; lobbyEventEarnType: "FlowerBoardQuest" }
        QuestBoardBadge { id: easter; lobbyEvent: "Easter_0"; token: "fuhuojie_22_jingyanzhi_01"; lobbyEventEarnType: "FlowerBoardQuest" }
    }

    HBox {
        id: goReward
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        spacing: 6
        align: "center"

        Pill {
            id: goExpReward
            width: 88; height: 48
            Sprite { x: -4; y: 0; width: 46; height: 46; sprite: "icon_xp" }
            Label { id: textExpReward; x: 40; width: 44; height: 48; size: 26; color: "#ffe79a"; align: "center"; wrap: false; minSize: 24 }
        }
        Pill {
            id: goGoldReward
            width: 96; height: 48
            Sprite { x: -4; y: 0; width: 46; height: 46; sprite: "icon_coin" }
            Label { id: textGoldReward; x: 40; width: 52; height: 48; size: 26; color: "#ffe79a"; align: "center"; wrap: false; minSize: 24 }
        }
        Pill {
            id: goSeedReward
            width: 88; height: 48
            Sprite { id: imgSeed; x: -4; y: 0; width: 46; height: 46 }
            Label { id: textSeedReward; x: 40; width: 44; height: 48; size: 26; color: "#ffe79a"; align: "center"; wrap: false; minSize: 24 }
        }
    }

    // Swapping an order that waits for its items.
    Button {
        id: btnRefresh
        x: parent.width - 118; y: 204; width: 108; height: 66

        Node {
            id: goRefresh
            anchors.fill: parent

            Sprite { id: swapOn; anchors.fill: parent; sprite: "ui_button_teal"; borderScale: 0.6 }
            Sprite { id: swapOff; anchors.fill: parent; sprite: "ui_button_grey"; borderScale: 0.6 }
            Sprite { x: 6; y: 8; width: 40; height: 40; sprite: "sign_refresh" }
            Node { id: swapJewel; x: 44; y: 6; width: 60; height: 56
                Sprite { x: 0; y: 10; width: 30; height: 30; sprite: "icon_diamond" }
                Label { id: textRefreshCost; x: 28; width: 32; height: 50; size: 26; color: "white"; outline: 3; outlineColor: Theme.edge["teal"]; align: "center"; wrap: false; minSize: 24 }
            }
            Sprite { id: swapAd; x: 50; y: 10; width: 44; height: 40; sprite: "ui_ad" }
        }
    }
    PrimaryButton {
        id: btnReceive
        anchors.horizontalCenter: parent.horizontalCenter
        y: 202; width: 230; height: 70
        textSize: 32
        term: "BoardQuest_Deliver"
    }

    // The cool-down after a delivery, made over the order the first time that the slot is delivered: most slots of a
    // board that opens are waiting for their items.
    Component { id: coverPrefab; QuestBoardCover {} }
}
