import Orvale

// One profile picture; greyed with a lock until owned, on a gold card while chosen.
Node {
    script: "ProfileImageItemView"
    width: 190
    height: 190

    Sprite { id: selectedBack; anchors.fill: parent; sprite: "ui_card_gold"; active: false }
    Sprite { id: picture; anchors.fill: parent; anchors.margins: 14 }
    Sprite { id: selectedRing; anchors.right: parent.right; anchors.bottom: parent.bottom; width: 64; height: 64; sprite: "ui_check"; active: false }
    Sprite { id: lock; anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 4; width: 70; height: 70; sprite: "ui_lock"; active: false }
    Sprite { id: vip; x: 0; y: 0; width: 70; height: 70; sprite: "hud_vip"; active: false }
    Button { id: select; anchors.fill: parent; pressScale: 0.95 }
}
