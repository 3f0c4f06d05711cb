import Orvale

// Finding friends among the suggestions, and the requests both ways.
Dialog {
    id: popup

    script: "FriendsManagingPopup"
    titleTerm: "UIFriends_ManagingTitle"
    panelWidth: 1000

    HBox {
        spacing: 16

        TabButton { id: tabRecommended; term: "UIFriends_TabRecommended"; width: 340 }
        TabButton {
            id: tabRequest
            term: "UIFriends_TabRequest"
            width: 340

            GuideFriends { tutorialType: "FriendsRequestBtn"; x: 170; y: 60; hintX: -420; hintY: 130 }
        }
    }
    CaptionText { id: textMyFriends; width: popup.contentWidth; height: 50 }
    Well {
        width: popup.contentWidth + 24
        height: Math.min(1060, popup.maxContentHeight - 240)

        RecycleList {
            id: uiList

            property string currentFriendTabType: "Recommended"
            property int rowCount: -1

            script: "Friends_BaseListView"
            anchors { fill: parent; leftMargin: 14; rightMargin: 14; topMargin: 4; bottomMargin: 4 }
            spacing: 12
            padding: 12
        }
        Component { id: cellViewPrefab; FriendsItemView {} }
        Component { id: cellViewPrefabFake; FakeFriendsItemView {} }
        Component { id: cellViewSeparator; FriendSeparatorItemView {} }
    }
}
