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

    // A penny telescope at the end of the jetty: look through it and the view runs across the lake to the island.
    AfterQuest {
        quest: 7080

        Node {
            property var box: [-0.35, 0, 0.35, 1.1]
            property string triggerValue: "Look"
            property var offset: [14.6, 15.6]
            property var clips: [{ name: "Look", duration: 1.4, events: { MoveToHere: 0.35 },
                                   tracks: [{ node: eyepiece, rotation: [0, 10, 4, 10, 0] }] }]

            name: "quayTelescope"
            script: "Animator Collider AnimationInteractionObj CameraMoveObj"
            x: 4.4; y: -1.2

            Sprite { sprite: "life_quay_telescope" }
            Sprite { id: eyepiece; sprite: "life_quay_telescope_head"; y: 0.56; order: 1 }
        }
    }

    // The crane fishes the old cargo off the lake bed, a crate at a time, for the crane-man's fee.
    AfterQuest {
        quest: 7100

        Node {
            property string itemInteractionType: "ShowTreasurePopup"
            property string currency: "Coin"
            property int cost: 300
            property var rewards: [{ key: "gongju_he_01", count: 1 }]
            property string popupPicture: "treasure_hauled_crate"
            property var box: [-0.45, 0, 0.45, 0.9]
            property string initial: "Drip"
            property var clips: [{ name: "Drip", duration: 3.6, loop: true, tracks: [
                { node: crate, times: [0, 0.05, 0.1, 0.15, 1], rotation: [0, -3, 3, 0, 0] }] }]

            name: "hauledCrate"
            script: "Animator Collider ItemInteractionObj"
            x: 2.25; y: 0.2

            Sprite { id: crate; sprite: "life_hauled_crate" }
        }
    }
}
