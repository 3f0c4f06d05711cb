import Orvale

Node {
    id: progress

    property bool isVip: false
    property bool isTop: false
    readonly property var currentLv: from.label
    readonly property var nextLv: to.label
    readonly property var sliderText: sliderBar.label

    script: "VipProgressView"
    width: 880
    height: 124

    ProgressBar {
        id: sliderBar
        x: 90; y: 44; width: parent.width - (progress.isTop ? 100 : 180); height: 52
        tone: progress.isVip ? "green" : "grey"
        label.name: "points"
        label.outlineColor: progress.isVip ? "#2f6211" : "#676767"
    }
    VipBadge { id: from; lit: progress.isVip }
    VipBadge { id: to; x: parent.width - width; lit: progress.isVip; active: !progress.isTop; label.name: "nextLevel" }
}
