import Orvale

// What the quest buttons of the city and the board wear.
Node {
    readonly property alias vipMark: crown

    anchors.fill: parent

    Sprite { id: crown; width: 56; height: 56; sprite: "icon_vip_point" }
    RedDot { name: "readyCount"; script: "QuestNoticeCompleteCountView"; anchors.right: parent.right; width: 58 }
}
