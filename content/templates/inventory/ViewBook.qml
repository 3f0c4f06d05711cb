import Orvale

Dialog {
    id: dialog

    property var rowPrefab: "BookCardPair"
    readonly property var progressText: progress.label

    script: "BookPopup"
    titleTerm: "Book_Title"
    panelWidth: 1020

    Node {
        width: dialog.contentWidth
        height: Math.min(1500, dialog.maxContentHeight)

        ProgressBar { id: progress; x: 10; y: 24; width: parent.width - (finder.shown ? 350 : 20); height: 56; tone: "gold" }
        FindRewardButton { id: finder; x: parent.width - width - 10 }
        Well {
            anchors.fill: parent
            anchors.topMargin: 124

            // Only the rows in view have cards.
            RecycleList {
                id: scroll
                anchors.fill: parent
                anchors.topMargin: 6
                anchors.bottomMargin: 6
                spacing: 24
                padding: 24
            }
            ListScrollbar { scroller: scroll; x: parent.width - 19; y: 24; height: parent.height - 48 }
        }
    }
}
