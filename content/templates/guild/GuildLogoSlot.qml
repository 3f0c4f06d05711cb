import Orvale

// One logo to pick in the guild's logo grid, ringed once picked.
Node {
    id: slot

    readonly property var selectedObjs: [ring]
    readonly property Item image_LogoBG: logo.badge
    readonly property Item image_Logo: logo.picture
    readonly property Item button: tap

    script: "GuildLogoItemView"
    width: 180; height: 180

    Sprite { id: ring; anchors.centerIn: parent; width: 196; height: 196; sprite: "ui_round_gold"; active: false }
    GuildLogo { id: logo; anchors.centerIn: parent; width: 160; height: 160 }
    Sprite { anchors { right: parent.right; bottom: parent.bottom } width: 60; height: 60; sprite: "ui_check"; active: ring.active }
    Button { id: tap; anchors.fill: parent; pressScale: 0.94 }
}
