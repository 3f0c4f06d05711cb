import Orvale

Node {
    AfterQuest { quest: 210050; Butterflies { x: 0; y: -1.2 } }

    // The notice board lists the town's jobs.
    AfterQuest {
        property string viewName: "Quest"
        property var box: [-0.7, 0, 0.7, 1.8]

        name: "noticeBoard"
        script: "Collider PopupInteractionObj"
        quest: 6010
        x: 4.9; y: 1.15
    }

    // A snowman for every winter.
    Repeater {
        model: 12

        Sprite {
            required property int index
            property var timeDatas: [{ date: (2026 + index) * 10000 + 1201, activeTimeType: "After" },
                                     { date: (2027 + index) * 10000 + 201, activeTimeType: "Before" }]

            name: "snowman"
            script: "ActiveByTimeObj"
            sprite: "life_snowman"; x: 3.6; y: -2.8
        }
    }

    // The time capsule gives up its painting at Pip's "It's open."
    Node {
        property int dialogueGroup: 2352000
        property int dialogueIndex: 3
        property bool isStart: true
        property string triggerStr: "Open"
        property var clips: [{ name: "Open", duration: 4.6, events: { OnAnimateHaptic: 1.2, OnAnimateEnd: 3.4 }, tracks: [
            { node: find, times: [0, 0.28, 0.9, 1], y: [0, 1.5, 1.7, 1.7], scale: [0.1, 1.5, 1.6, 1.8], alpha: [0, 1, 1, 0] },
            { node: halo, linear: true, rotation: [0, 120] }] }]

        script: "Animator AnimateByDialogueMysteryObj CameraMoveByDialogueObj"
        x: -2.7; y: 1.9
        sortGroup: true; order: 5

        Node {
            id: find
            opacity: 0

            Sprite { id: halo; sprite: "fx_rays"; color: "#ffe58a"; width: 260; height: 260 }
            Sprite { sprite: "life_painting" }
        }
    }

    // The town's wishes lie on the floor of the fountain, where only someone leaning close can see them.
    AfterQuest {
        quest: 1120

        Sprite {
            property var zoomDatas: [{ value: 5, activeTimeType: "Smaller" }]
            property bool bothSide: true
            property bool isFaded: true

            name: "wishingCoins"
            script: "ActiveByZoomObj"
            sprite: "life_wishing_coins"; x: -0.8; y: 0.15; order: 1
        }
    }

    // The time capsule, dug up by the story, waits by the fountain to be opened.
    AfterQuest {
        quest: 23520

        Sprite {
            property string viewName: "TimeCapsule"
            property var box: [-0.4, 0, 0.4, 1.1]

            name: "timeCapsule"
            script: "Collider PopupInteractionObj"
            sprite: "life_time_capsule"; x: 2.3; y: 1.7
        }
    }

    // The booster pack's handcart, from its quest until it is bought.
    Sprite {
        property var box: [-0.45, 0, 0.45, 1.1]

        name: "boosterCart"
        script: "Collider BoosterPackInteractionObj"
        sprite: "life_booster_cart"; x: 3.4; y: -1.4
    }
}
