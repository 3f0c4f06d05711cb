import Orvale

// On a Gold Pass card in the shop: the warehouse slot that the inventory ticket adds, or the plain ticket's flower.
Node {
    script: "ShopBotanicalPassSelectorItemView"
    width: 64
    height: 64

    Sprite { id: goItemInventory; anchors.fill: parent; sprite: "inventory_crate"; active: false }
    Sprite { id: goItemNormal; anchors.fill: parent; sprite: "season_plant_badge"; active: false }
}
