import Orvale

// One slot of the flash shop: the season shop's cell, a tag on the premium ones (up to three at once) and how many
// are left today.
Node {
    id: slot

    property string season: ""
    property string token: ""
    property string tone: "cream"
    property var goPremiums: [premium]
    property var goNormals: []
    property var goLines: [line]
    property Item cell: shopCell

    script: "SummerFlashShopItemView"
    width: 240
    height: 340

    LobbyEventShopCell { id: shopCell; width: 240; height: 300; lobbyEvent: slot.season; token: slot.token; tone: slot.tone }
    Pill { id: premium; x: -4; y: -20; width: 110; height: 40; color: "#f0e0574a"; active: false
        Label { anchors.centerIn: parent; size: 24; color: "white"; wrap: false; term: "SummerCalendar_Special" } }
    // In place of the cell's own count: minutes for unlimited energy, a plain number for a currency.
    OutlinedText { id: textRewardAmount; x: 96; y: 180; width: 130; height: 36; size: 28; wrap: false; align: "right" }
    Node {
        id: line
        y: 304; width: parent.width; height: 34
        CaptionText { id: textRemainCount1; anchors.fill: parent; align: "center"; size: 24 }
    }
    CaptionText { id: textRemainCount2; active: false; width: 1; height: 1 }
}
