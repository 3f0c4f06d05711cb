import Orvale

Node {
    AfterQuest { quest: 15070; Smoke { x: 2.6; y: -1.1 } }

    AfterQuest {
        property string playSFX: "xu_hai_wu_pubu_xianzhide_huanxing"
        property var box: [-0.5, 0, 0.5, 3]

        script: "Collider PlaySoundOnObjVisible"
        quest: 62600
        x: 2.1; y: 1.2

        Spray {}
    }

    // Twenty years of river, once the first line has told of it.
    Node {
        property int dialogueGroup: 6260000
        property int dialogueIndex: 1
        property real delaySec: 0.01
        property string triggerStr: "Surge"
        property var clips: [{ name: "Surge", duration: 2, events: { OnAnimateHaptic: 0.4, OnAnimateEnd: 2 } }]

        script: "Animator AnimateByDialogueReservoirObj"
    }
    Node {
        property var mapAdditionalDatas: [{ key: "ReservoirWaterFall", value: 1 }]
        property bool bothSide: true

        script: "ActiveByMapAdditionalObj"
        x: 2.1; y: 1.2

        Spray { x: 1.2; y: 3.3; loop: false; duration: 2.6; rate: 30; direction: 245; spread: 25; speed: [300, 420]; size: [0.6, 1.1]; radius: [30, 8] }
        Spray { loop: false; duration: 2.8; burst: 20; rate: 36; speed: [220, 480]; gravity: 380; size: [0.6, 1.3] }
    }

    // Once the river runs, a rainbow comes and goes in its spray.
    Node {
        property var mapAdditionalDatas: [{ key: "ReservoirWaterFall", value: 2 }]
        property string triggerStr: "Shimmer"
        property var clips: [{ name: "Shimmer", duration: 14, loop: true, tracks: [{ node: rainbow, alpha: [0, 1, 1, 1, 0] }] }]

        script: "Animator AnimateByMapAdditionalObj"
        x: 2.1; y: 1.1

        Sprite { id: rainbow; sprite: "life_rainbow"; opacity: 0; order: 3 }
    }
}
