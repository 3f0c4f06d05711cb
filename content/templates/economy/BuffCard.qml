import Orvale

// One charging buff.
Card {
    id: card

    property string buff
    property alias icon: producer.sprite
    property alias term: caption.term
    property bool running: false
    property bool adReady: false

    script: "BuffCard"
    width: 388; height: 384
    tone: running ? "green" : "cream"

    BuffIcon { anchors.horizontalCenter: parent.horizontalCenter; y: 18; running: card.running; Sprite { id: producer; anchors.centerIn: parent } }
    BodyText { id: caption; x: 20; y: 194; width: parent.width - 40; height: 50; size: 34; wrap: false }
    PushButton {
        id: watch
        anchors.horizontalCenter: parent.horizontalCenter
        y: 254; width: 320; height: 104
        active: !card.running
        tone: "purple"; greyed: !card.adReady; icon: "sign_play"; term: "BuffChar_Watch"
    }
    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 268; width: 300; height: 70
        active: card.running

        OutlinedText { id: timer; anchors.fill: parent; anchors.margins: 10; outline: 0; wrap: false }
    }
}
