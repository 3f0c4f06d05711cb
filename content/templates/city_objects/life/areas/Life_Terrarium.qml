import Orvale

Node {
    AfterQuest { quest: 8000; Butterflies { x: -2.3; y: 2.6 } }

    // The lily pond has a tune of its own.
    AfterQuest {
        property string playBGM: "xu_datang_chitang_huanxing"
        property var box: [-0.2, -0.2, 0.2, 0.2]

        script: "Collider PlaySoundOnObjVisible"
        quest: 8030
        x: -1.55; y: -0.78
    }
}
