import Orvale

// One reward of a rank tier.
Node {
    script: "GuildBingoRankRewardTooltipItemView"
    width: 100; height: 100

    Sprite { id: imageIcon; anchors.fill: parent }
    OutlinedText { id: textCount; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 36; size: 28; align: "right"; wrap: false }
}
