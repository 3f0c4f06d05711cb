import Orvale

// The hand itself, pointing up and to the left. It moves, turns and scales about its fingertip.
Node {
    readonly property alias picture: glovePicture

    ignoreLayout: true

    Sprite { id: glovePicture; name: "glove"; sprite: "guide_hand"; x: -24; y: -31 }
}
