import Orvale

// Describes the selected item and holds what can be done with it.
Card {
    id: itemPanel

    height: 164

    Node {
        id: nothingSelected
        script: "ActiveByNonSelectdItem"
        anchors.fill: parent

        CaptionText {
            name: "idleText"
            script: "NothingSelectedText"
            anchors { left: parent.left; right: idleButtons.left; margins: 24; verticalCenter: parent.verticalCenter }
            size: 34
            term: "StatusBar_NothingSelected"
        }
        HBox {
            id: idleButtons
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            align: "center"

            FreeAdsButton {}
        }
    }

    Card {
        id: undoPanel
        script: "UndoSaleItemOnOff"
        anchors.fill: parent
        raycast: true
        active: false

        CaptionText { id: soldCaption; x: 40; y: 28; term: "StatusBar_Sold" }
        BodyText { id: textName; x: 40; y: 70; width: parent.width - 300; height: 56; align: "left"; wrap: false }
        PanelButton {
            name: "undoButton"
            script: "ItemUndoSaleButton"
            anchors { right: parent.right; rightMargin: 16 }
            y: 16
            tone: "teal"; term: "StatusBar_Undo"; icon: "sign_undo"
            active: true
        }
    }

    Node {
        id: selected
        script: "ActiveBySelectItem"
        anchors.fill: parent
        active: false

        Button {
            name: "infoButton"
            script: "SelectItemInfoButton"
            x: 16; y: 16; width: 128; height: 128

            Well { anchors.fill: parent }
            Sprite { script: "SelectItemIconView"; anchors.fill: parent; anchors.margins: 6 }
            Sprite {
                x: -12; y: -14; width: 52; height: 56
                sprite: "ui_round_blue"

                Sprite { x: 10; y: 8; width: 32; height: 32; sprite: "sign_info" }
            }
        }
        BodyText {
            id: itemName
            script: "SelectItemNameView"
            anchors { left: parent.left; leftMargin: 160; right: actions.left; rightMargin: 10 }
            y: 14; height: 46
            size: 36; align: "left"; wrap: false
        }
        CaptionText {
            id: itemDesc

            property bool preLevel: true

            script: "SelectItemDescView"
            anchors { left: itemName.left; right: itemName.right }
            y: 60; height: 88
            size: 28; minSize: 24; align: "left"; valign: "top"
            color: "#8a6440"
            opacity: mixer.active ? 0 : 1
        }
        HBox {
            id: mixer
            script: "SelectItemMixerRootView"
            x: 160; y: 56
            spacing: 12
            active: false

            Repeater {
                model: 3

                Button {
                    script: "SelectItemMixerInfoView"
                    width: 180; height: 96

                    Sprite { id: image; y: 6; width: 84; height: 84 }
                    BodyText { id: amount; x: 88; y: 24; width: 92; height: 48; size: 34; align: "left"; wrap: false }
                }
            }
        }
        HBox {
            id: actions
            anchors { right: parent.right; rightMargin: 16 }
            y: 16
            spacing: 8

            PanelButton { id: openChestButton; script: "ChestOpenButton"; injectId: "RectTransformOpenChest"; term: "StatusBar_Open"; icon: "ui_clock" }
            PanelButton { id: speedChestButton; script: "ChestSpeedUpButton"; injectId: "RectTransformSpeedChest"; icon: "icon_diamond" }
            BoardVipButton {}
            PanelButton { id: speedUpButton; script: "SpeedUpButton"; icon: "icon_diamond" }
            PanelButton { id: bubbleButton; script: "BubbleUnlockButton"; icon: "icon_diamond" }
            PanelButton { id: unlockButton; script: "UnlockButton"; term: "StatusBar_Unlock"; icon: "icon_diamond" }
            PanelButton { id: btnSpeedUpAd; script: "SpeedUpAdButton"; tone: "purple"; term: "StatusBar_Free"; icon: "sign_play" }
            PanelButton { id: bingoButton; name: "bingoButton"; script: "BingoButton"; tone: "gold"; term: "UIGuildBingo_Lobby"; icon: "icon_guild_bingo" }
            PanelButton { id: sellButton; script: "ItemSaleButton"; tone: "gold"; term: "StatusBar_Sell"; icon: "icon_coin" }
            PanelButton { id: dumpButton; script: "ItemDumpButton"; tone: "red"; term: "StatusBar_Dump"; icon: "sign_trash" }
        }
    }
}
