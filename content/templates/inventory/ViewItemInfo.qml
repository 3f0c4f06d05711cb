import Orvale

Dialog {
    id: dialog

    property var cellPrefab: "HandbookChain"
    readonly property var progressText: progress.label
    readonly property var back: chainPage.backButton

    script: "ItemInfoPopup"
    panelWidth: 1020

    Node {
        width: dialog.contentWidth
        height: Math.min(1500, dialog.maxContentHeight)

        Node {
            id: listPage
            anchors.fill: parent

            ProgressBar { id: progress; x: 10; y: 24; width: parent.width - (finder.shown ? 350 : 20); height: 56 }
            FindRewardButton { id: finder; x: parent.width - width - 10 }
            RecycleList { id: chains; anchors.fill: parent; anchors.topMargin: 124; spacing: 24 }
            ListScrollbar { scroller: chains; x: parent.width + 2; y: chains.y; height: chains.height }
        }
        HandbookChainPage { id: chainPage; anchors.fill: parent; active: false }
    }
}
