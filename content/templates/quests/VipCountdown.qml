import Orvale

// The time left for VIP points. A tap turns it over to show how many.
Button {
    script: "LimtVipPoint"
    width: 124
    height: 36

    Node { anchors.fill: parent; anchors.margins: -16; raycast: true }
    Pill { anchors.fill: parent; color: "#f27a45c4" }
    Sprite { x: -4; y: -2; width: 40; height: 40; sprite: "ui_clock" }
    Label { id: vipTime; x: 36; width: parent.width - 44; height: parent.height; size: 24; color: "white"; align: "center"; wrap: false }
    Pill {
        id: tips
        anchors.fill: parent
        color: "#7a45c4"
        active: false

        Sprite { x: -4; y: -2; width: 40; height: 40; sprite: "icon_vip_point" }
        Label { id: vipPoint; x: 36; width: parent.width - 44; height: parent.height; size: 25; color: "white"; align: "center"; wrap: false }
    }
}
