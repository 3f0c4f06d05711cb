import Orvale

// One gift of an opened letter.
ItemSlot {
    script: "DetailedMailItemView"
    width: 150
}
