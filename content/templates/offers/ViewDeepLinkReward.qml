import Orvale

// A gift from a community link: the reward and OK, or the reason the link gives nothing.
Dialog {
    id: linkReward

    script: "DeepLinkRewardPopup"
    titleTerm: "Popup_Title_CommunityReward"
    tone: "gold"

    Node {
        id: goPanelPanel
        width: linkReward.contentWidth; height: 470

        Spinning { anchors.centerIn: reward; width: 440; height: 440; sprite: "fx_rays"; color: "#99ffc533"; period: 30 }
        Node {
            id: reward
            script: "DeepLinkRewardIconView"
            property var textCount: [countLabel]
            anchors.horizontalCenter: parent.horizontalCenter; y: 0
            width: 330; height: 330

            Sprite { id: imageIcon; anchors.fill: parent }
        }
        OutlinedText { id: countLabel; anchors.horizontalCenter: parent.horizontalCenter; y: 340; size: 72 }
        Particles { x: parent.width / 2; y: 165; burst: 18; radius: [120, 120] }
    }
    Node {
        id: goErrorPanel
        width: linkReward.contentWidth; height: 260; active: false

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: 150; height: 150; sprite: "Icon_Daily_Gift_Thing"; grey: true }
        BodyText { id: textError; anchors.horizontalCenter: parent.horizontalCenter; y: 170; width: parent.width }
    }
    PrimaryButton { id: buttonOk; term: "Dialog_OK" }
}
