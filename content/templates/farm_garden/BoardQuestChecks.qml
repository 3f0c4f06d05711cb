import Orvale

// Ticks over a town object, one for each order of its board that could be filled now.
Node {
    property var checkers: [check0, check1, check2]

    Sprite { id: check0; x: -0.45; y: 0; width: 0.42; height: 0.42; sprite: "ui_check"; active: false }
    Sprite { id: check1; x: 0; y: 0.12; width: 0.42; height: 0.42; sprite: "ui_check"; active: false }
    Sprite { id: check2; x: 0.45; y: 0; width: 0.42; height: 0.42; sprite: "ui_check"; active: false }
}
