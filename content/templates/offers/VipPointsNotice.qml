import Orvale

Card {
    name: "vipNotice"
    script: "VIPBubbleupNoticeView"
    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.topHudHeight + 10
    width: 860
    height: 176
    tone: "gold"
    active: false

    VipProgress { id: progress; anchors.centerIn: parent; anchors.verticalCenterOffset: -4; width: parent.width - 60 }
}
