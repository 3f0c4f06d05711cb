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
        // The board takes a wide window's whole width: its item panel and buttons go beside it there.
        property bool wide: true
        anchors.fill: parent

        Node {
            id: column

            // What a tall screen has to spare goes above the whole, not between its parts: the buttons stay at the
            // bottom edge, under the thumb.
            readonly property real room: safe.height - Theme.topHudHeight
            // A window wider than tall, as a laptop's or a desktop's, has room for the board and its buttons side by
            // side: the item panel and the buttons stand right of the board, which takes the whole height under the
            // orders. An upright window's canvas is never that wide.
            // The side column is as wide as the item panel under the board, or as the window leaves, down to what
            // still holds the chosen item's name and words beside its buttons.
            readonly property real besideScale: Math.min(1.03, (room - taskRow.height - 24) / frame.mostHeight)
            readonly property real sideRoom: safe.width - frame.width * besideScale - 96
            readonly property real sideWidth: Math.min(1032, sideRoom)
            readonly property bool beside: sideRoom >= 880
            readonly property real sideX: width / 2 + frame.width * frame.scale / 2 + 24
            readonly property real surround: beside ? taskRow.height + 24
                                                    : taskRow.height + itemPanel.height + buttonRow.height + 12

            // Beside, the board stays in the middle under the top HUD where the window has room, else it gives way left.
            readonly property real centred: (safe.width - width) / 2
            x: beside ? Math.min(centred, safe.width - sideX - sideWidth - 24) : centred
            y: Theme.topHudHeight + room - height
            width: 1080
            height: surround + frame.height * frame.scale

            Node {
                id: taskRow
                // The customers run on to the right edge of a screen wider than the column, not stop short of it, and
                // keep to their place under the top HUD where the board gives way to the left for its buttons.
                x: column.centred - column.x
                width: Math.max(parent.width, safe.width - column.centred)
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
                    // The season's bar is a card over the board's column: only the customers run on to a wide
                    // screen's edge. Where the board gave way left for the buttons beside it, the bar goes with it,
                    // but not under the rewards' stack while one waits at the row's left end.
                    Node {
                        readonly property real shift: taskRow.x
                        readonly property real stackRoom: taskSlot.anchors.leftMargin
                        x: stackRoom > 0 ? 0 : -shift
                        width: column.width - shift - stackRoom - x
                        height: parent.height

                        SeasonBoardBar {}
                    }
                    EventCustomerRow {}
                    DialogueQuestRow { board: "CityMan"; localEvent: "CityMan" }
                    DialogueQuestRow { board: "Fortress"; localEvent: "Fortress" }
                }
                StackButton { id: stackButton; x: 10; width: 136; height: 136; anchors.bottom: parent.bottom; anchors.bottomMargin: 14 }
            }

            ItemPanel {
                id: itemPanel
                anchors { left: buttonRow.left; right: buttonRow.right; bottom: buttonRow.top; leftMargin: 8; rightMargin: 8; bottomMargin: 4 }
            }

            // Beside the board the two groups of buttons stand one over the other, the way out at the bottom.
            Node {
                id: buttonRow
                anchors {
                    left: parent.left; right: parent.right; bottom: parent.bottom
                    leftMargin: column.beside ? column.sideX : 16
                    rightMargin: column.beside ? column.width - column.sideX - column.sideWidth : 16
                }
                height: column.beside ? 328 : 164

                HBox {
                    id: inventorySlot
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: column.beside ? -82 : 0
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
                    anchors.verticalCenterOffset: column.beside ? 82 : 0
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
