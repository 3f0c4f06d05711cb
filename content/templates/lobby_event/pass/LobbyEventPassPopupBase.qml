import Orvale

// The pass of one event: the banner, the points toward the next step, the VIP pass and the time left, above the
// ladder of steps. Each event's view sets its key and its look.
Dialog {
    id: popup

    property string eventKey
    property string pointIcon
    property string helpView
    property string passTone: "green"
    property color tint: Theme.teal
    property color rail: "#c89a62"
    property var buttonHides: [closePass]
    // The ladder shows two steps at least, so that the player sees one follow another: a short screen takes the room
    // from the banner first, and where too little is left for its picture, the time left stands alone.
    readonly property real ladderLeast: 2 * 208 + 12 + 8
    readonly property real bannerHeight: Math.max(80, Math.min(230, popup.maxContentHeight - 410 - ladderLeast))
    readonly property bool bannerShown: bannerHeight >= 160

    script: "LobbyEventPassPopup"
    titleTerm: "LobbyEventPass_Title_" + eventKey
    tone: passTone
    panelWidth: 1000
    closable: false

    Node {
        width: popup.contentWidth
        height: popup.bannerHeight

        // The banner keeps its shape, so the time left sits on the picture, not past its edge.
        Sprite {
            id: banner
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, parent.height * 840 / 240); height: parent.height
            sprite: "lobby_event_banner_" + popup.eventKey; borderScale: 0.5
            active: popup.bannerShown
        }
        Pill {
            x: popup.bannerShown ? banner.x + banner.width - width - 18 : parent.width - width
            y: popup.bannerShown ? 18 : (parent.height - height) / 2
            width: 280; height: 60
            HBox {
                anchors.centerIn: parent; spacing: 8
                Sprite { width: 40; height: 40; sprite: "ui_clock" }
                Label { id: textRemainTime; size: 32; color: "white"; wrap: false }
            }
        }
    }
    Node {
        width: popup.contentWidth
        height: 110

        LobbyEventPassSlider { x: 0; y: 8; width: 540; tone: popup.passTone; tint: popup.tint }
        Node {
            script: "LobbyEventPassIsVipView"
            x: parent.width - 300; y: 4; width: 300; height: 100

            Node {
                id: goOnVip
                anchors.fill: parent
                Sprite { x: 0; y: 10; width: 80; height: 80; sprite: "Icon_crown" }
                CaptionText { x: 86; width: parent.width - 86; height: parent.height; valign: "center"; align: "left"; term: "LobbyEventPass_VipOn" }
            }
            Node {
                id: goOffVip
                anchors.fill: parent
                Sprite { x: 0; y: 10; width: 80; height: 80; sprite: "Icon_crown"; grey: true }
                CaptionText { x: 86; width: parent.width - 86; height: parent.height; valign: "center"; align: "left"; term: "LobbyEventPass_VipOff" }
            }
        }
    }
    LobbyEventMultiple { lobbyEvent: popup.eventKey; buttonTone: popup.passTone; width: popup.contentWidth }
    Well {
        width: popup.contentWidth + 24
        height: Math.min(900, Math.max(popup.ladderLeast, popup.maxContentHeight - 410 - popup.bannerHeight))

        RecycleList {
            id: lobbyEventPassScroller

            property real cellHeight: 208

            name: "passSteps"
            script: "LobbyEventPassScrollerItemController"
            anchors { fill: parent; leftMargin: 12; rightMargin: 12; topMargin: 6; bottomMargin: 6 }
        }
        Component { id: templateFirst; LobbyEventPassHeader { tone: popup.passTone } }
        Component { id: templateSecond; LobbyEventPassRow { eventKey: popup.eventKey; tone: popup.passTone; tint: popup.tint; rail: popup.rail } }
        Component { id: templateStep; LobbyEventPassRow { eventKey: popup.eventKey; tone: popup.passTone; tint: popup.tint; rail: popup.rail } }
        Component { id: templateFinal; LobbyEventPassRow { grand: true; eventKey: popup.eventKey; tone: popup.passTone; tint: popup.tint; rail: popup.rail } }

        LobbyEventPassGuide {
            id: lobbyEventPassTutorial
            icon: popup.pointIcon
            tone: popup.passTone
            active: false
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            anchors.leftMargin: 10; anchors.rightMargin: 10; anchors.bottomMargin: 10
        }
    }
    HBox {
        spacing: 16; align: "center"

        IconButton { name: "passHelp"; script: "ShowViewButton"; property string opens: popup.helpView; property bool hideAll: false; width: 96; height: 110; icon: "sign_question" }
        PushButton {
            name: "getPass"
            script: "ShowViewButton OnOffyLobbyEventPassPurchased"
            property string opens: "EventPassPurchase_" + popup.eventKey
            property bool activeWhenVip: false
            property bool hideAll: false
            width: 470; height: 110
            tone: "gold"
            icon: "Icon_crown"
            term: "LobbyEventPass_GetPass"
        }
        SecondaryButton { id: closePass; name: "closePass"; width: 200; height: 110; term: "LobbyEventPass_Close" }
        // Beside the ladder rather than over it, where its rewards' counts pass under it.
        IconButton { id: buttonBottom; name: "toLastStep"; width: 96; height: 110; icon: "sign_down" }
    }
}
