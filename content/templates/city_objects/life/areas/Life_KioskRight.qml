import Orvale

Node {
    // The ducks sulk until the jetty is mended.
    DuckFamily { x: 6; y: 1.2; disableQuest: 7080; stateDad: "Sad"; stateMom: "Sad"; stateBaby: "Sad" }
    DuckFamily { name: "ducks"; x: 4.4; y: -3.4; enableQuest: 7080; stateBaby: "Happy" }

    // Waits at the jetty for whoever has booked early passage to the island.
    Sprite {
        id: boat

        property var purchaseDatas: [{ shopKey: "AreaMysteryIsland_0", activePurchaseType: "EverPurchased" }]
        property bool isFaded: true
        property string initial: "Bob"
        property var clips: [{ name: "Bob", duration: 3.2, loop: true, tracks: [{ node: boat, rotation: [-2, 2, -2] }] }]

        script: "Animator ActiveByPurchaseObj"
        sprite: "life_rowing_boat"; x: 6.2; y: -2.2
    }
}
