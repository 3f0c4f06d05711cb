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
    HBox {
        anchors.centerIn: bar
        // As wide as the spaces of the passes' "0 / 30", whatever the digits beside the slash.
        spacing: 10
        OutlinedText { id: valueLabel; size: 34 }
        OutlinedText { text: "/"; size: 34 }
        OutlinedText { id: maxLabel; size: 34 }
    }
    Node {
        x: 0; y: 104; width: parent.width; height: 46
        CaptionText { id: stage0; width: parent.width; term: "PiggyBank_Stage_0" }
        CaptionText { id: stage1; width: parent.width; term: "PiggyBank_Stage_1"; active: false }
        CaptionText { id: stage2; width: parent.width; term: "PiggyBank_Stage_2"; active: false }
        CaptionText { id: stage3; width: parent.width; term: "PiggyBank_Stage_3"; active: false }
    }
}
