import Orvale

// The merge board with everything around it: orders above, the selected item and the buttons below.
Node {
    id: screen

    // One item in the hand at a time: a second finger could merge or sell the one that is being carried.
    script: "MultiTouchDisabled"
    injectId: "MissionGame"
    anchors.fill: parent
    raycast: true

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(parent.width, parent.height * 1080 / 1920)
        height: width * 1920 / 1080
        sprite: "board_backdrop"
    }

    // The backdrop reaches the screen's edges; the board and its buttons keep clear of notches and system bars.
    Node {
        id: safe
        script: "SafeAreaUtils"
        anchors.fill: parent

        Node {
            id: column

            // What a tall screen has to spare goes above the whole, not between its parts: the buttons stay at the
            // bottom edge, under the thumb.
            readonly property real room: safe.height - Theme.topHudHeight
            readonly property real surround: taskRow.height + itemPanel.height + buttonRow.height + 12

            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.topHudHeight + room - height
            width: 1080
            height: surround + frame.height * frame.scale

            Node {
                id: taskRow
                // The customers run on to the right edge of a screen wider than the column, not stop short of it.
                width: parent.width + Math.max(0, (safe.width - parent.width) / 2)
                height: 250

                // The main board's customers keep clear of the rewards' place at the counter's left end whether or
                // not one waits there: they stay where they stand as a reward comes or the last is taken.
                BoardTaskPanel { rewardsRoom: 150 }
                Node {
                    id: taskSlot
                    anchors.fill: parent
                    anchors.leftMargin: stackButton.active ? 150 : 0

                    Behavior on anchors.leftMargin { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

                    WorkshopRow { board: "Farm" }
                    WorkshopRow { board: "FlowerGarden" }
                    SeasonBoardBar {}
                    EventCustomerRow {}
                    DialogueQuestRow { board: "CityMan"; localEvent: "CityMan" }
                    DialogueQuestRow { board: "Fortress"; localEvent: "Fortress" }
                }
                StackButton { id: stackButton; x: 10; width: 136; height: 136; anchors.bottom: parent.bottom; anchors.bottomMargin: 14 }
            }

            ItemPanel {
                id: itemPanel
                anchors { left: parent.left; right: parent.right; bottom: buttonRow.top; margins: 24; bottomMargin: 4 }
            }

            Node {
                id: buttonRow
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 16; rightMargin: 16 }
                height: 164

                HBox {
                    id: inventorySlot
                    anchors.verticalCenter: parent.verticalCenter
                    align: "center"

                    InventoryButton {}
                    StorageButton { board: "Farm" }
                    StorageButton { board: "FlowerGarden"; injectId: "FlowerGardenStorageButton" }
                    InventoryStrip {}
                    RecycleButton {}
                }
                HBox {
                    id: exitSlot
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    align: "center"

                    EventProgressButton {}
                    EventDialogueButton { localEvent: "CityMan" }
                    EventDialogueButton { localEvent: "Fortress" }
                    BoardQuestButton {}
                    QuestBoardButton { name: "farmQuestBoardButton"; script: "FarmBoardQuestButton"; badgeScript: "FarmBoardQuestRedBadget" }
                    QuestBoardButton { name: "flowerQuestBoardButton"; script: "FlowerBoardQuestButton"; badgeScript: "FlowerBoardQuestRedBadget" }
                    BoardExitButton { id: exitButton }
                }
            }

            BoardFrame {
                id: frame
                anchors.horizontalCenter: parent.horizontalCenter
                y: taskRow.height + 4 + height * (scale - 1) / 2
                // On a short screen the board is drawn smaller to fit, and its smallest texts are lifted for it.
                readonly property real fitScale: Math.min(1.03, (column.room - column.surround) / mostHeight)
                scale: fitScale
            }
        }
    }

    BoardToolsButton {}
}
