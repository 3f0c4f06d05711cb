import Orvale

// A neighbour of the town in a friend list. The friends tutorial's hands for answering and for presents stand here.
FriendsItemView {
    id: fakeCell

    script: "FakeFriendsItemView"

    GuideFriends { targetShown: fakeCell.viewType === 3 || fakeCell.viewType === 4; tutorialType: "AcceptFriendBtn"; x: fakeCell.buttonsX - 120; y: 120; hintX: -430; hintY: 165 }
    GuideFriends { targetShown: fakeCell.viewType === 1 && fakeCell.presentButton === 2; tutorialType: "ReceivePresentBtn"; x: fakeCell.buttonsX + 105; y: 120; hintX: -430; hintY: 165 }
    GuideFriends { targetShown: fakeCell.viewType === 1 && fakeCell.presentButton === 1; tutorialType: "SendPresentBtn"; x: fakeCell.buttonsX + 105; y: 120; hintX: -520; hintY: 165 }
}
