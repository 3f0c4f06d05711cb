import Orvale

Node {
    AfterQuest { quest: 1030; Smoke { x: 1.6; y: 5.8 } }
    AfterQuest { quest: 1090; Butterflies { x: 4.2; y: 0 } }

    // A bigger board is a bigger workshop: a second bench turns up in the yard once the board is expanded.
    Sprite {
        property var purchaseDatas: [{ shopKey: "BoardExpand_0", activePurchaseType: "EverPurchased" }]
        property bool isFaded: true

        name: "secondWorkbench"
        script: "ActiveByPurchaseObj"
        sprite: "life_second_workbench"; x: 1.45; y: 0.55; scale: 1.25
    }
}
