import Orvale

// One member's row of the bingo ranking: place, portrait, name, level, points and the tier earned.
Node {
    id: row

    script: "GuildBingoRankItemView"
    width: 800; height: 160

    Card { id: goBgOther; anchors.fill: parent; tone: "cream" }
    Card { id: goBgMy; anchors.fill: parent; tone: "green"; active: false }
    Node {
        x: 16; width: 90; height: parent.height
        Sprite { id: goRank1; anchors.centerIn: parent; width: 80; height: 80; sprite: "ui_round_gold"; OutlinedText { anchors.fill: parent; text: "1"; size: 44 } }
        Sprite { id: goRank2; anchors.centerIn: parent; width: 80; height: 80; sprite: "ui_round_grey"; OutlinedText { anchors.fill: parent; text: "2"; size: 44 } }
        Sprite { id: goRank3; anchors.centerIn: parent; width: 80; height: 80; sprite: "ui_round_wood"; OutlinedText { anchors.fill: parent; text: "3"; size: 44 } }
        OutlinedText { id: txtRankNormal; anchors.fill: parent; size: 44; tone: "wood"; wrap: false }
    }
    Sprite { id: profileImage; x: 120; anchors.verticalCenter: parent.verticalCenter; width: 112; height: 112 }
    Sprite { id: goLeader; x: 200; y: 16; width: 44; height: 44; sprite: "ui_star"; color: "#f6c945"; active: false }
    Sprite { id: goSubLeader; x: 200; y: 16; width: 44; height: 44; sprite: "ui_star"; color: "#c9d3dc"; active: false }
    HeadingText { id: txtName; x: 256; y: 24; width: 300; height: 56; size: 38; align: "left"; wrap: false }
    CaptionText { id: txtLevel; x: 256; y: 84; width: 300; height: 48; align: "left"; wrap: false }
    OutlinedText { id: textPoint; x: 500; anchors.verticalCenter: parent.verticalCenter; width: 140; height: 60; size: 42; tone: "gold"; wrap: false }
    Node {
        x: parent.width - 140; anchors.verticalCenter: parent.verticalCenter; width: 120; height: 120
        Button { id: btnReward1; anchors.fill: parent; Sprite { anchors.fill: parent; sprite: "Ui_Ranking_rewards_01" } }
        Button { id: btnReward2; anchors.fill: parent; Sprite { anchors.fill: parent; sprite: "Ui_Ranking_rewards_02" } }
        Button { id: btnReward3; anchors.fill: parent; Sprite { anchors.fill: parent; sprite: "Ui_Ranking_rewards_03" } }
        Button { id: btnReward4; anchors.fill: parent; Sprite { anchors.fill: parent; sprite: "Ui_Ranking_rewards_04" } }
    }
}
