import Orvale

// The player's friends: one present to give and one to take from each, every day.
Dialog {
    id: popup

    script: "FriendsPopup"
    titleTerm: "UINameKey_Friends"
    panelWidth: 1000

    CaptionText { width: popup.contentWidth; height: 56; term: "UIFriends_MainDesc" }
    HBox {
        spacing: 16
        align: "center"

        Node {
            id: imgPresent
            width: 96; height: 96

            Sprite { anchors.fill: parent; sprite: "friends_present" }
            Sprite { anchors.fill: parent; anchors.margins: -8; sprite: "friends_present_ready"; active: false }
        }
        ProgressBar {
            id: sliderGift
            width: popup.contentWidth - 112
            height: 56
            tone: "green"

            OutlinedText { id: textGiftCount; anchors.fill: parent; size: 32; wrap: false }
        }
    }
    Well {
        width: popup.contentWidth + 24
        // What the caption, the gift bar and the buttons leave with their gaps: the list shows fewer rows on a short
        // canvas rather than draw the popup and its texts smaller.
        height: Math.min(1060, popup.maxContentHeight - 356)

        RecycleList {
            id: uiMyList

            property string currentFriendTabType: "MyFriend"
            property int rowCount: -1

            script: "Friends_MyListView"
            anchors { fill: parent; leftMargin: 14; rightMargin: 14; topMargin: 4; bottomMargin: 4 }
            spacing: 12
            padding: 12
        }
        // Above the middle, clear of the hint that stands over the button that finds friends, in a short list too.
        EmptyState { anchors.centerIn: parent; anchors.verticalCenterOffset: -150; icon: "hud_friends"; term: "Text_NobodyHint"; active: uiMyList.rowCount === 0 }
        FriendsWaiting { id: waiting; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } }
        Component { id: cellViewPrefab; FriendsItemView {} }
        Component { id: cellViewPrefabFake; FakeFriendsItemView {} }
        Component { id: cellViewSeparator; FriendSeparatorItemView {} }
    }
    HBox {
        spacing: 24

        Node {
            width: 380; height: 120

            PrimaryButton { id: btnGiveAllOn; anchors.fill: parent; icon: "friends_present"; term: "UIFriends_GiveAll"; active: false }
            PushButton { id: btnGiveAllOff; anchors.fill: parent; tone: "grey"; icon: "friends_present_taken"; term: "UIFriends_GiveAll"; active: false }
            SecondaryButton {
                id: btnReceiveAll
                anchors.fill: parent
                icon: "friends_present"
                term: "UIFriends_ReceiveAll"
                active: false

                RedDot { anchors { right: parent.right; top: parent.top; margins: -10 } OutlinedText { id: textReceiveAll; anchors.fill: parent; anchors.margins: 6; size: 30; outline: 2; tone: "red"; wrap: false } }
            }
        }
        PrimaryButton {
            id: btnFriendsManaging
            width: 380; height: 120
            term: "UIFriends_FindFriends"

            RedDot { script: "FriendsText"; anchors { right: parent.right; top: parent.top; margins: -10 } OutlinedText { id: textCount; anchors.fill: parent; anchors.margins: 6; size: 30; outline: 2; tone: "red"; wrap: false } }

            GuideFriends { tutorialType: "FriendsControllerBtn"; x: 190; y: 20; hintX: -560; hintY: -200; handPassesTaps: true }
        }
    }
}
