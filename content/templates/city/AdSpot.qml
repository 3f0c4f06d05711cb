import Orvale

// A gift for watching an ad, tugging at its balloon.
Node {
    property string mapKey
    property alias picture: gift.sprite
    property var box: [-0.6, -0.35, 0.6, 1.7]

    script: "Collider RewardAdsInteractionObj"
    active: false
    sortGroup: true

    Sprite { sprite: "city_ground_glow" }
    Sprite {
        id: gift

        property string initial: "Tug"
        property var clips: [{ name: "Tug", duration: 2.4, loop: true,
                               tracks: [{ node: gift, y: [0, 0.14, 0, 0.06, 0], rotation: [0, 4, 0, -4, 0] }] }]

        script: "Animator"
    }
}
