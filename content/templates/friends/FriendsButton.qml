import Orvale

// Opens the friends popup; its badge counts what waits there.
LobbyButton {
    id: friendsButton

    name: "friendsButton"
    script: "FriendsButton"
    injectId: "RectTransformFriendsButton"
    icon: "hud_friends"
    term: "UINameKey_Friends"
    active: false

    RedDot { id: badge; script: "FriendsRedBadget"; anchors.right: parent.right; property Item textCount: badge.label }
    // Its hint has three lines in English.
    GuideFriends { id: tutorialFriends; tutorialType: "FriendsBtn"; x: friendsButton.width / 2; y: 4; hintX: 20; hintY: -334; hintHeight: 190; handPassesTaps: true }
}
