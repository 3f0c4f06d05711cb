import Orvale

// A neighbour of the town in a friend list. The friends tutorial's hands for answering and for presents stand here.
FriendsItemView {
    id: fakeCell

    script: "FakeFriendsItemView"

    // Each in the button that it points at, its fingertip low on the button's face: a tap on the hand is the button's.
    acceptButtonContent: GuideFriends { targetShown: fakeCell.viewType === 3 || fakeCell.viewType === 4; tutorialType: "AcceptFriendBtn"; x: 106; y: 85; hintX: -430; hintY: 165; row: fakeCell; handPassesTaps: true }
    getButtonContent: GuideFriends { targetShown: fakeCell.viewType === 1 && fakeCell.presentButton === 2; tutorialType: "ReceivePresentBtn"; x: 105; y: 85; hintX: -430; hintY: 165; row: fakeCell; handPassesTaps: true }
    sendButtonContent: GuideFriends { targetShown: fakeCell.viewType === 1 && fakeCell.presentButton === 1; tutorialType: "SendPresentBtn"; x: 105; y: 85; hintX: -520; hintY: 165; row: fakeCell; handPassesTaps: true }
}
