import Orvale

// The handbook's page for one chain.
Node {
    id: page

    property bool rewardTaken: false
    property var memberPrefab: "HandbookMember"
    readonly property var chainProgressText: chainProgress.label
    readonly property var rewardText: reward.label
    readonly property alias backButton: back

    script: "ItemChainPage"

    BodyText { id: description; x: 20; width: parent.width - 40; height: 110 }
    Node {
        y: 124
        width: parent.width
        height: 80

        ProgressBar { id: chainProgress; x: 20; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 250; height: 56 }
        PriceTag { id: reward; x: parent.width - 200; anchors.verticalCenter: parent.verticalCenter; icon: "icon_diamond" }
        Sprite { x: parent.width - 180; y: 26; width: 60; height: 60; sprite: "ui_check"; active: page.rewardTaken }
    }
    Card {
        anchors { fill: parent; topMargin: 220; bottomMargin: 140 }

        ScrollView {
            anchors.fill: parent
            anchors.topMargin: 10
            anchors.bottomMargin: 10

            GridBox { id: members; columns: 4; spacing: 0; rowSpacing: 0; padding: 24 }
        }
    }
    SecondaryButton { id: back; anchors.bottom: parent.bottom; x: 20; width: 300; icon: "sign_left"; term: "Handbook_Back" }
    PushButton { id: showSources; anchors.bottom: parent.bottom; x: 350; width: parent.width - 370; tone: "blue"; term: "Handbook_WhereFrom" }

    Button {
        id: sourcesBackground
        anchors.fill: parent
        pressScale: 1
        active: false

        Sprite {
            id: sourcesPanel
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 20; bottomMargin: 140 }
            // A source that waits in the reward stack: a line under the strip says so.
            property bool waiting: false

            width: Math.max(sourcesPanel.waiting ? 640 : 280, sourceStrip.width + 80)
            height: sourcesPanel.waiting ? 290 : 190
            sprite: "ui_bubble"
            script: "ProductedFromItemView"

            Sprite { x: parent.width - 200; y: parent.height - 12; sprite: "ui_bubble_tail" }
            ScrollView {
                id: sourceStrip
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                width: Math.min(sourceItems.width, 5.5 * 132)
                height: 110
                horizontal: true

                HBox {
                    id: sourceItems
                    spacing: 22

                    Node {
                        id: fromFriends
                        width: 110; height: 110

                        Sprite { x: 15; width: 80; height: 80; sprite: "shop_gift" }
                        CaptionText { y: 76; width: 110; height: 34; wrap: false; term: "Handbook_FromFriends" }
                    }
                }
            }
            CaptionText { id: waitingLine; x: 30; y: 160; width: parent.width - 60; height: 100; color: Theme.ink; active: sourcesPanel.waiting }
        }
    }

    Component { id: sourcePrefab; ItemInfoTile { width: 110 } }
}
