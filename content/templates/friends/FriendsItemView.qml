import Orvale

// One friend: who they are, how close, and today's present each way; in the managing popup, the answers to a
// request instead.
Node {
    id: cell

    property bool given: false
    property bool mine: true
    property int viewType: 1
    readonly property real buttonsX: cell.width - 230

    script: "FriendsItemView"
    height: 190

    Card { anchors.fill: parent }
    Sprite {
        id: portrait
        x: 22; anchors.verticalCenter: parent.verticalCenter
        width: 130; height: 130
        sprite: "ui_dot"
        color: "#7fb8a4"

        OutlinedText { id: textInitial; anchors.fill: parent; anchors.margins: 20; size: 60; wrap: false }
    }
    BodyText { id: textUser; x: 172; y: 24; width: cell.width - 560; height: 56; align: "left"; wrap: false }
    CaptionText { id: textLevel; x: 172; y: 84; width: 200; height: 44; align: "left"; wrap: false }
    HBox {
        x: 172; y: 128
        spacing: 6
        active: cell.mine

        Sprite { width: 44; height: 44; sprite: "friends_familiarity" }
        CaptionText { id: textFamiliarity; width: 180; height: 44; align: "left"; wrap: false }
    }
    SecondaryButton {
        id: btnGet
        x: cell.buttonsX - 226; anchors.verticalCenter: parent.verticalCenter
        width: 210; height: 120
        icon: "friends_present"
        term: "UIFriends_Get"
        active: false
    }
    PrimaryButton {
        id: btnSend
        x: cell.buttonsX; anchors.verticalCenter: parent.verticalCenter
        width: 210; height: 120
        icon: cell.given ? "friends_present_taken" : "friends_present"
        term: cell.given ? "UIFriends_Given" : "UIFriends_Give"
    }
    PrimaryButton {
        id: btnAccept
        x: cell.buttonsX - 226; anchors.verticalCenter: parent.verticalCenter
        width: 210; height: 120
        term: "UIFriends_Accept"
        active: false
    }
    SecondaryButton {
        id: btnReject
        x: cell.buttonsX; anchors.verticalCenter: parent.verticalCenter
        width: 210; height: 120
        tone: "red"
        term: cell.viewType === 4 ? "UIFriends_Cancel" : "UIFriends_Reject"
        active: false
    }
    PrimaryButton {
        id: btnRequest
        x: cell.buttonsX; anchors.verticalCenter: parent.verticalCenter
        width: 210; height: 120
        term: "UIFriends_Request"
        active: false
    }
}
