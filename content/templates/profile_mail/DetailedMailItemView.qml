import Orvale

// One gift of an opened letter.
ItemSlot {
    script: "DetailedMailItemView"
    width: 150
    image.name: "icon"
    label.name: "count"
}
