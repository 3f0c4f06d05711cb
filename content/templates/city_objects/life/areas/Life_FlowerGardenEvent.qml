import Orvale

Node {
    // The restored signpost points to the garden's orders, with a tick for each that could be filled now.
    AfterQuest {
        quest: 36010

        Node {
            property string viewName: "FlowerBoardQuest"
            property var box: [-0.5, 0, 0.5, 1.6]

            name: "gardenOrderSign"
            script: "Collider PopupInteractionObj"
            x: -2.2; y: 0.9

            BoardQuestChecks { script: "ChangeableFlowerBoardCheckObj"; y: 1.7 }
        }
    }
}
