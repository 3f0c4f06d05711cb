import Orvale

// What a list shows when it has nothing.
VBox {
    property alias term: emptyLabel.term
    property alias icon: emptyIcon.sprite

    spacing: 12
    align: "center"

    Sprite { id: emptyIcon; sprite: "ui_star"; width: 150; height: 150; grey: true; opacity: 0.45 }
    CaptionText { id: emptyLabel; width: 600; size: Theme.bodySize }
}
