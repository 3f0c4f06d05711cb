import Orvale

// A tab strip and its pages.
Node {
    id: face

    default property alias pages: facePager.pages
    property real pageHeight
    property alias firstTerm: firstTab.term
    property alias secondTerm: secondTab.term
    property alias thirdTerm: thirdTab.term
    readonly property alias pager: facePager
    readonly property alias tabs: tabStrip
    readonly property alias firstDot: firstTab.dot

    anchors.fill: parent

    Node {
        id: tabStrip

        property Item scrollView: facePager
        property Item tabMove: tabShine
        property var tabBase: [firstTab, secondTab, thirdTab]

        script: "Guild_TabControllerView"
        x: 30; y: 96; width: parent.width - 60; height: 100

        Node { id: tabShine; width: 290; height: 100 }
        HBox {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            GuildTab { id: firstTab; current: facePager.page === 0 }
            GuildTab { id: secondTab; current: facePager.page === 1 }
            // Its lock stands on the tab's corner, above the caption, which it would otherwise hide the end of.
            GuildTab { id: thirdTab; current: false; Sprite { anchors { right: parent.right; top: parent.top; rightMargin: -10; topMargin: -22 } width: 44; height: 44; sprite: "ui_lock" } }
        }
    }
    Rectangle { x: 46; y: 196; width: parent.width - 92; height: 8; radius: 4; color: Theme.teal }
    Pager {
        id: facePager
        x: 40; y: 214; width: parent.width - 80; height: face.pageHeight
    }
}
