import Orvale

Card {
    name: "vipNotice"
    script: "VIPBubbleupNoticeView"
    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.topHudHeight + 10
    width: 860
    height: 226
    tone: "gold"
    active: false

    // What the bar counts: the points that raise the VIP level.
    HeadingText { name: "caption"; anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: parent.width - 60; size: 38; term: "Vip_Tips_Title" }
    VipProgress { id: progress; anchors.horizontalCenter: parent.horizontalCenter; y: 74; width: parent.width - 60 }
}
