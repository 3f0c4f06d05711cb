import Orvale

// A store pack on the top shelf. Its picture says what it is.
ShopTile {
    id: pack

    script: "ShopItemView"
    glow: "#d9b8ff"
    named: false
}
