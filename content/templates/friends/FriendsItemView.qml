import Orvale

// One friend: who they are, how close, and what the player can do with them here: today's present each way, a
// request to send, cancel or answer, or the friend to remove. Code shows one group of buttons at a time.
Node {
    id: cell

    readonly property real buttonsX: cell.width - 230
    // FriendsViewType: 1 my friends, 2 suggested, 3 and 4 requests, 5 removal.
    property int viewType: 1
    // The present's button that shows: -1 none, 0 spent, 1 to give, 2 to open.
    property int presentButton: -1
    property Item iconSend: btnSend.image
    property Item iconGet: btnGet.image
    property Item transformSlider: portrait
    // What stands in the buttons to answer a request and to take or give a present, as the lesson's hands at them.
    property alias acceptButtonContent: btnAccept.data
    property alias getButtonContent: btnGet.data
    property alias sendButtonContent: btnSend.data

    script: "FriendsItemView"
    height: 190

    Card { anchors.fill: parent }
    Sprite {
        id: portrait
        x: 22; anchors.verticalCenter: parent.verticalCenter
        width: 140; height: 140
        sprite: "ui_dot"
        color: "#7fb8a4"

        Sprite { id: imgProfile; anchors.fill: parent; anchors.margins: 4 }
        RedDot { id: objGet; anchors { right: parent.right; top: parent.top; margins: -8 } width: 44; active: false }
        Sprite {
            id: fxMail
            script: "FXUIView"
            anchors { right: parent.right; bottom: parent.bottom; margins: -18 }
            width: 76; height: 76
            sprite: "friends_mail_fx"
            active: false
        }
    }
    BodyText { id: textUser; x: 180; y: 18; width: cell.buttonsX - 420; height: 56; align: "left"; wrap: false }
    HBox {
        x: 180; y: 76
        spacing: 16

        CaptionText { id: textLevel; width: 130; height: 44; align: "left"; wrap: false }
        // Small print, in a box that holds it at its size.
        CaptionText { id: textLatestAccesTime; width: 190; height: 44; size: 24; align: "left"; wrap: false; minSize: 24 }
    }
    HBox {
        id: objFamiliarity
        x: 180; y: 126
        spacing: 6

        Sprite { width: 44; height: 44; sprite: "friends_familiarity" }
        CaptionText { id: textFamiliarity; width: 180; height: 44; align: "left"; wrap: false }
    }
    HBox {
        id: textGreenName
        x: 180; y: 126
        spacing: 8
        active: false

        CaptionText { id: textUser2; width: 150; minSize: 24; height: 44; align: "left"; wrap: false; color: Theme.green }
        CaptionText { id: textGetGift; width: cell.buttonsX - 440; height: 44; align: "left"; wrap: false; minSize: 24; term: "UIFriends_GetGift" }
    }

    // The present of the day: spent, to give, or one to open.
    Node {
        id: btnGift0
        x: cell.buttonsX; anchors.verticalCenter: parent.verticalCenter
        width: 210; height: 120
        active: false

        PushButton { id: btnPresentOff; anchors.fill: parent; tone: "grey"; icon: "friends_present_taken"; term: "UIFriends_Given" }
    }
    Node {
        id: btnGift1
        x: cell.buttonsX; anchors.verticalCenter: parent.verticalCenter
        width: 210; height: 120
        active: false

        PrimaryButton { id: btnSend; anchors.fill: parent; icon: "friends_present"; term: "UIFriends_Give" }
    }
    Node {
        id: btnGift2
        x: cell.buttonsX; anchors.verticalCenter: parent.verticalCenter
        width: 210; height: 120
        active: false

        SecondaryButton { id: btnGet; width: 210; height: 120; icon: "friends_present"; term: "UIFriends_Get" }
        CaptionText { id: textLatestAccesTime2; y: 124; width: parent.width; height: 30; size: 24; wrap: false; minSize: 24 }
    }

    // A request: one that the player sent, one to send, or one to answer.
    Node {
        id: btnRequestFriend0
        x: cell.buttonsX; anchors.verticalCenter: parent.verticalCenter
        width: 210; height: 120
        active: false

        SecondaryButton { id: btnRequestCancel; width: 210; height: 120; tone: "red"; term: "UIFriends_Cancel" }
        CaptionText { y: 124; width: parent.width; height: 30; size: 24; wrap: false; minSize: 24; term: "UIFriends_Requested" }
    }
    Node {
        id: btnRequestFriend1
        x: cell.buttonsX; anchors.verticalCenter: parent.verticalCenter
        width: 210; height: 120
        active: false

        PrimaryButton { id: btnRequest; anchors.fill: parent; term: "UIFriends_Request" }
    }
    Node {
        id: btnReceivedFriend0
        x: cell.buttonsX - 226; anchors.verticalCenter: parent.verticalCenter
        width: 210; height: 120
        active: false

        PrimaryButton { id: btnAccept; anchors.fill: parent; term: "UIFriends_Accept" }
    }
    Node {
        id: btnReceivedFriend1
        x: cell.buttonsX; anchors.verticalCenter: parent.verticalCenter
        width: 210; height: 120
        active: false

        SecondaryButton { id: btnReject; anchors.fill: parent; tone: "red"; term: "UIFriends_Reject" }
    }
    Node {
        id: btnRemoveFriend
        x: cell.buttonsX; anchors.verticalCenter: parent.verticalCenter
        width: 210; height: 120
        active: false

        DangerButton { id: btnRemove; anchors.fill: parent; term: "UIFriends_Remove" }
    }
}
