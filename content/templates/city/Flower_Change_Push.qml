import Orvale

// Fills while a map object is held. It shows above the finger.
Node {
    order: 30
    sortGroup: true

    Sprite { y: 1; sprite: "city_hold_dial" }
    Sprite { id: ring; y: 1; sprite: "city_hold_ring"; fillMode: "radial" }
}
