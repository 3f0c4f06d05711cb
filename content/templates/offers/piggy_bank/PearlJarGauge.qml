import Orvale

// How full a piggy bank is: the bar, the points of the cap, and a caption by fill stage.
Node {
    id: gauge

    script: "PiggyBankSliderView"
    width: 760; height: 150

    property alias slider: bar
    property alias textValue: valueLabel
    property alias textMax: maxLabel
    readonly property var bannerList: [stage0, stage1, stage2, stage3]
    readonly property alias barStart: barStart
    readonly property alias barEnd: barEnd

    ProgressBar { id: bar; x: 0; y: 40; width: parent.width; height: 56; tone: "gold" }
    Node { id: barStart; x: bar.x + 28; y: bar.y }
    Node { id: barEnd; x: bar.x + bar.width - 28; y: bar.y }
    // The slash at the bar's middle and the figures on either side of it, so that they never run into it however
    // wide they grow.
    OutlinedText { id: valueLabel; x: bar.x + bar.width / 2 - 26 - width; y: bar.y; width: 300; height: bar.height; size: 34; align: "right"; wrap: false }
    OutlinedText { x: bar.x + bar.width / 2 - 12; y: bar.y; width: 24; height: bar.height; text: "/"; size: 34; wrap: false }
    OutlinedText { id: maxLabel; x: bar.x + bar.width / 2 + 26; y: bar.y; width: 300; height: bar.height; size: 34; align: "left"; wrap: false }
    Node {
        x: 0; y: 104; width: parent.width; height: 46
        CaptionText { id: stage0; width: parent.width; term: "PiggyBank_Stage_0" }
        CaptionText { id: stage1; width: parent.width; term: "PiggyBank_Stage_1"; active: false }
        CaptionText { id: stage2; width: parent.width; term: "PiggyBank_Stage_2"; active: false }
        CaptionText { id: stage3; width: parent.width; term: "PiggyBank_Stage_3"; active: false }
    }
}
