import Orvale

// A theme's banner at the top of the pass popup: the season's rare plant and its name.
Node {
    property alias plant: plantImage.sprite
    property alias term: bannerTitle.term

    anchors.fill: parent

    Sprite { id: plantImage; x: 24; y: 10; width: 220; height: 220 }
    OutlinedText { id: bannerTitle; x: 260; y: 40; width: parent.width - 290; height: 80; size: Theme.headingSize; tone: "teal"; wrap: false }
    // Plain dark text: an outline at this size runs the letters together on the pale card.
    BodyText { x: 260; y: 128; width: parent.width - 290; height: 80; color: Theme.edge.teal; term: "UIBotanicalPass_Tagline" }
}
