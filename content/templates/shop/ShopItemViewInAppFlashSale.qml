import Orvale

// A store pack on the top shelf. Its picture says what it is.
ShopTile {
    id: pack

    script: "ShopItemView"
    glow: "#d9b8ff"
    named: false

    // At the picture's foot, clear of the stock line under it, which a long language fills.
    ShopVipPoints { card: pack; x: 8; y: pack.pictureBottom - 60; scale: 0.8 }
}
