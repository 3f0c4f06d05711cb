import Orvale

// A chest that turns up with one quest and is taken by completing another, which only it completes.
AfterQuest {
    id: treasure

    property string key
    property string picture
    // The same chest from the front, for its popup.
    property string front
    property int takenQuest
    property string currency: "None"
    property int cost: 0
    property var rewards

    UntilQuest {
        property string itemInteractionType: "ShowTreasurePopup"
        property int completeQuestID: treasure.takenQuest
        property string currency: treasure.currency
        property int cost: treasure.cost
        property var rewards: treasure.rewards
        property string popupPicture: treasure.front
        property var box: [-0.7, -0.4, 0.7, 0.9]
        property string initial: "Rattle"
        property var clips: [{ name: "Rattle", duration: 4, loop: true, tracks: [
            { node: chest, times: [0, 0.03, 0.06, 0.09, 0.12, 1], rotation: [0, 5, -5, 4, 0, 0], scale: [1, 1.06, 1.06, 1.06, 1, 1] }] }]

        name: treasure.key
        script: "Animator Collider ItemInteractionMysteryObj"
        quest: treasure.takenQuest

        Sprite { id: chest; sprite: treasure.picture }
    }
}
