import Orvale

Dialog {
    id: dialog

    script: "ChestInfoPopup"
    panelWidth: 980

    HBox {
        spacing: 20
        align: "center"

        Sprite { id: icon; width: 150; height: 150 }
        HeadingText { term: "ChestInfo_Gives" }
    }
    Well {
        width: dialog.contentWidth
        height: Math.min(results.height + 12, dialog.maxContentHeight - 180)

        ScrollView {
            anchors.fill: parent
            anchors.topMargin: 6
            anchors.bottomMargin: 6

            GridBox { id: results; width: parent.width; columns: 4; spacing: 12; padding: 20; justify: "center" }
        }
    }

    Component {
        id: resultPrefab

        Button {
            id: result

            readonly property var info: result

            script: "ItemInfoView"
            width: 196
            height: 300

            Card { x: 13; width: 170; height: 170 }
            Sprite { id: icon; x: 28; y: 14 }
            Sprite { id: web; anchors.fill: icon; sprite: "item_web" }
            BodyText { id: itemName; y: 174; width: parent.width; height: 76; size: Theme.captionSize }
            CaptionText { id: level; y: 250; width: parent.width }
        }
    }
}
