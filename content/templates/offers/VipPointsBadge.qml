import Orvale

// Goes beside a store price.
Button {
    name: "vipPointsBadge"
    script: "VipEventView"
    width: 150
    height: 56

    Pill {
        id: vipPointsObj
        x: 14; y: 6; width: parent.width - x; height: parent.height - 12
        color: "#e6832a45"
        active: false

        Sprite { x: -14; y: -6; width: 56; height: 56; sprite: "icon_vip_point" }
        Label { id: vipPoints; x: 42; width: parent.width - 52; height: parent.height; size: 28; color: "white"; align: "center"; wrap: false }
    }
}
