import Orvale

// Finding friends and keeping them: the player's friends, suggestions with a search, the requests both ways, and
// the friends to remove. One page a tab, swiped sideways.
Dialog {
    id: popup

    readonly property real pageHeight: Math.min(1240, popup.maxContentHeight - 200 - popup.hintRoom)
    // Room above the tabs, beside the player's name, for the hint on the requests tab: below the tabs stand the
    // search and the suggestions, which it must not cover.
    readonly property real hintRoom: 96
    readonly property real listHeight: popup.pageHeight - 150
    property var tabList: ["MyFriend", "Recommended", "Request", "RemoveMyFriends"]

    script: "FriendsManagingPopup"
    titleTerm: "UIFriends_ManagingTitle"
    panelWidth: 1000

    Node {
        width: popup.contentWidth; height: 44 + popup.hintRoom

        CaptionText { id: textMyName; y: (parent.height - height) / 2; width: 360; height: 44; align: "left"; wrap: false }
        FriendsWaiting { id: waiting; anchors { right: parent.right; verticalCenter: parent.verticalCenter } textWidth: parent.width - 300 }
    }
    HBox {
        id: tabs
        spacing: 10
        z: 2

        TabButton { id: tabMyFriends; term: "UIFriends_TabMyFriends"; width: 212 }
        TabButton { id: tabRecommended; term: "UIFriends_TabRecommended"; width: 212 }
        TabButton {
            id: tabRequest
            term: "UIFriends_TabRequest"
            width: 212

            RedDot { script: "FriendsRequestText"; anchors { right: parent.right; top: parent.top; margins: -10 } OutlinedText { id: textCount; anchors.fill: parent; anchors.margins: 6; size: 30; outline: 2; tone: "red"; wrap: false } }
            // The hint stands above the tabs, beside the player's name, clear of the search under them. The hand
            // comes up from below, its fingertip on the tab under its caption.
            GuideFriends { tutorialType: "FriendsRequestBtn"; x: 106; y: parent.height - 4; hintX: -171; hintY: -parent.height + 4 - Theme.gap - 140 - 8; hintWidth: 500; hintHeight: 140; keepsClearOf: searchRow; handPassesTaps: true }
        }
        TabButton { id: tabRemove; term: "UIFriends_TabRemove"; width: 212 }
    }
    Pager {
        id: scrollRect
        width: popup.contentWidth + 24
        height: popup.pageHeight
        clip: true

        // The player's friends, with the present bar.
        Node {
            width: scrollRect.width; height: popup.pageHeight

            HBox {
                x: 12; y: 0
                spacing: 16

                Node {
                    id: imgPresent
                    width: 90; height: 90

                    Sprite { anchors.fill: parent; sprite: "friends_present" }
                    Sprite { anchors.fill: parent; anchors.margins: -8; sprite: "friends_present_ready"; active: false }
                }
                ProgressBar {
                    id: sliderGift
                    width: popup.contentWidth - 120 - 170
                    height: 56
                    tone: "green"

                    OutlinedText { id: textGiftCount; anchors.fill: parent; size: 32; wrap: false }
                }
                CaptionText { script: "MyFriendsText"; width: 150; height: 56; wrap: false }
            }
            Well {
                y: 104
                width: scrollRect.width; height: popup.listHeight - 110

                RecycleList {
                    id: uiMyList

                    property string currentFriendTabType: "MyFriend"
                    property int rowCount: -1

                    script: "Friends_MyListView"
                    anchors { fill: parent; leftMargin: 14; rightMargin: 14; topMargin: 4; bottomMargin: 4 }
                    spacing: 12
                    padding: 12
                }
                EmptyState { anchors.centerIn: parent; icon: "hud_friends"; term: "Text_NobodyHint"; active: uiMyList.rowCount === 0 }
            }
            Node {
                x: (scrollRect.width - 380) / 2; y: popup.pageHeight - 124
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
        }

        // Suggestions, and a search by name.
        Node {
            width: scrollRect.width; height: popup.pageHeight

            HBox {
                id: searchRow
                x: 12; y: 0
                spacing: 12

                InputField {
                    id: inputFieldFriend
                    width: popup.contentWidth - 2 * 112 - 12
                    height: 100
                    characterLimit: 15
                    placeholderTerm: "UIFriends_SearchPlaceholder"

                    IconButton { id: btnRemove; anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter } width: 64; height: 64; icon: "sign_close"; active: false }
                }
                PrimaryButton { id: btnSearch; width: 112; height: 100; icon: "friends_search" }
                Node {
                    width: 112; height: 100

                    // While the refresh waits, its seconds stand on a greyed face where the button was.
                    Sprite { anchors.fill: parent; sprite: "ui_button_grey"; borderScale: Math.min(1, height / 124) }
                    SecondaryButton { id: btnRefresh; anchors.fill: parent; icon: "sign_refresh" }
                    OutlinedText { id: textCooltime; anchors.fill: parent; anchors.bottomMargin: 8; size: 44; tone: "grey"; wrap: false }
                }
            }
            Well {
                y: 116
                width: scrollRect.width; height: popup.pageHeight - 116

                RecycleList {
                    id: uiRecommendList

                    property string currentFriendTabType: "Recommended"
                    property int rowCount: -1
                    property Item inputFieldText: inputFieldFriend.placeholderItem

                    script: "Friends_RecommendListView"
                    anchors { fill: parent; leftMargin: 14; rightMargin: 14; topMargin: 4; bottomMargin: 4 }
                    spacing: 12
                    padding: 12
                }
            }
        }

        // The requests for the player and those the player sent.
        Node {
            width: scrollRect.width; height: popup.pageHeight

            Well {
                width: scrollRect.width; height: popup.pageHeight

                RecycleList {
                    id: uiRequestList

                    property string currentFriendTabType: "Request"
                    property int rowCount: -1

                    script: "Friends_RequestListView"
                    anchors { fill: parent; leftMargin: 14; rightMargin: 14; topMargin: 4; bottomMargin: 4 }
                    spacing: 12
                    padding: 12
                }
            }
        }

        // The friends that can be removed.
        Node {
            width: scrollRect.width; height: popup.pageHeight

            HeadingText { id: textMyFriends; x: 12; width: scrollRect.width - 24; height: 60; align: "left"; size: 38; wrap: false }
            Well {
                y: 72
                width: scrollRect.width; height: popup.pageHeight - 72

                RecycleList {
                    id: uiRemoveList

                    property string currentFriendTabType: "RemoveMyFriends"
                    property int rowCount: -1

                    script: "Friends_RemoveListView"
                    anchors { fill: parent; leftMargin: 14; rightMargin: 14; topMargin: 4; bottomMargin: 4 }
                    spacing: 12
                    padding: 12
                }
                EmptyState { id: textMainDesc; anchors.centerIn: parent; icon: "hud_friends"; term: "UIFriends_RemoveEmpty"; active: false }
            }
        }
    }
    Component { id: cellViewPrefab; FriendsItemView {} }
    Component { id: cellViewPrefabFake; FakeFriendsItemView {} }
    Component { id: cellViewSeparator; FriendSeparatorItemView {} }
}
