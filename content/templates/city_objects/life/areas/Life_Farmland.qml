import Orvale

Node {
    // The farm's order board, with a tick for each order that could be filled now.
    AfterQuest {
        quest: -200037

        Node {
            property string viewName: "FarmBoardQuest"
            property var box: [-0.7, 0, 0.7, 1.8]

            name: "farmOrderBoard"
            script: "Collider PopupInteractionObj"
            x: -1.6; y: -1.7

            Sprite { sprite: "town_notice_board"; x: 0; y: 0 }
            BoardQuestChecks { script: "ChangeableFarmBoardCheckObj"; y: 1.9 }
        }
        // The signpost tells how the week of orders runs.
        Node {
            property string viewName: "EventQuestFarmNotice"
            property var box: [-0.5, 0, 0.5, 1.5]

            name: "farmOrderSign"
            script: "Collider PopupInteractionObj"
            x: -0.3; y: -2.3

            Sprite { sprite: "town_signpost"; x: 0; y: 0; scale: 0.8 }
        }
    }
}
