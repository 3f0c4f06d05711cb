import Orvale

// The story of a dialogue event, as a conversation that scrolls, with how far it has come above it.
Dialog {
    id: popup

    property string localEvent
    property string uiItemLeft: "EventDialogueLeft"
    property string uiItemRight: "EventDialogueRight"
    property string uiItemSeparator: "EventDialogueSeparator"
    property string uiItemDescriptSeparator: "EventDialogueDescription"
    property string uiItemCustom: "EventDialogueCustom"
    default property alias extra: storyArea.data
    readonly property alias story: storyArea
    readonly property alias info: btnInfo
    // Room that a popup keeps beside the bar for a button of its own.
    property real headerRoom: 0
    // How far the panel's top keeps down, clear of the board's customer above it: set by the popup as it opens.
    property real clearAbove: 0

    panelWidth: 1000
    spacing: 16

    Node {
        id: header
        width: popup.contentWidth; height: 110

        IconButton { id: btnInfo; name: "dialogueInfoButton"; x: 0; y: 0; icon: "sign_info" }
        ProgressBar {
            id: slider
            script: "EventDialogueSliderView"
            x: 130; y: 30; width: parent.width - 150 - popup.headerRoom; height: 48
            maxValue: 1

            Node { id: rectPos; x: 4 + (slider.width - 8) * slider.ratio; y: 24 }
            Sprite { id: rectObj; width: 56; height: 56; sprite: "ui_disc"; color: "#ffc533" }
            // The story's progress rewards, where they stand along it.
            EventDialogueRewardMark { index: 0 }
            EventDialogueRewardMark { index: 1 }
            EventDialogueRewardMark { index: 2 }
        }
    }
    Node {
        id: storyArea
        width: popup.contentWidth
        // Short of the event board's buttons under the popup, which stay in sight while the story is read, and of the
        // customer over it, whose request the story repeats: the panel stands centred, so it shrinks by twice that.
        height: Math.min(1280, popup.maxContentHeight - header.height - popup.spacing - 160) - 2 * popup.clearAbove

        Well { anchors.fill: parent }
        RecycleList {
            id: scroller
            name: "dialogueList"
            anchors.fill: parent; anchors.margins: 8
            spacing: 12; paddingStart: 12; paddingEnd: 24
            // The story opens at its newest line, under a whole bubble and portrait rather than half of one.
            wholeRowAtEnd: true
        }
    }
}
