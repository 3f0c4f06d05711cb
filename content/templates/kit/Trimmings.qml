import Orvale

// A holiday's ornament, while the table's FestivalUI_ row says so.
Node {
    property var easter: [eggs]
    property var halloween: [pumpkin]
    property var christmas: [bell]
    property var thanksgiving: [acorns]

    script: "FestivalUIPopup"

    Sprite { id: eggs; sprite: "ui_trimming_easter"; active: false }
    Sprite { id: pumpkin; sprite: "ui_trimming_halloween"; active: false }
    Sprite { id: bell; sprite: "ui_trimming_christmas"; active: false }
    Sprite { id: acorns; sprite: "ui_trimming_thanksgiving"; active: false }
}
