import Orvale

Node {
    // The ducks sulk until the jetty is mended.
    DuckFamily { x: 6; y: 1.2; disableQuest: 7080; stateDad: "Sad"; stateMom: "Sad"; stateBaby: "Sad" }
    DuckFamily { name: "ducks"; x: 4.4; y: -3.4; enableQuest: 7080; stateBaby: "Happy" }

    // Points the way to the island while early passage is for sale.
    AfterQuest {
        quest: 29999

        Sprite {
            property string targetKey: "AreaMysteryIsland_0"

            name: "ferrySign"
            script: "Collider PackageInteractionObj"
            sprite: "life_ferry_sign"; x: 4.2; y: -1.25
        }
    }

    // Waits at the jetty for whoever has booked that passage, until they have landed.
    Sprite {
        id: boat

        property var purchaseDatas: [{ shopKey: "AreaMysteryIsland_0", activePurchaseType: "EverPurchased" }]
        property var questDatas: [{ questId: 22000, activeQuestType: "BeforeCleared" }]
        property bool bothSide: true
        property bool isFaded: true
        property string initial: "Bob"
        property var clips: [{ name: "Bob", duration: 3.2, loop: true, tracks: [{ node: boat, rotation: [-2, 2, -2] }] }]

        name: "ferry"
        script: "Animator ActiveByPurchaseWithQuestObj"
        sprite: "life_rowing_boat"; x: 6.2; y: -2.2
    }
}
