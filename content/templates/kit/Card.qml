import Orvale

// A raised row or tile on a panel.
Sprite {
    property string tone: "cream"

    sprite: "ui_card_" + tone
}
