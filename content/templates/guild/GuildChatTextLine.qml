import Orvale

// A line of talk: the speaker's picture on one side, the speech bubble on the other.
Node {
    id: line

    property bool mine: false

    height: 260

    GuildChatPortrait {
        id: portrait
        x: line.mine ? line.width - width - 12 : 12; y: 20
    }
    Label {
        id: txtSender
        x: line.mine ? line.width - 172 - width : 172; y: 8
        width: 420; height: 44
        size: 30; color: Theme.ink; bold: true; wrap: false
        align: line.mine ? "right" : "left"
    }
    Sprite {
        id: bubble
        x: line.mine ? line.width - 172 - width : 172; y: 56
        // Up to its full width where the line leaves room, short of the portrait's side on a narrow list.
        width: Math.min(690, line.width - 184); height: line.height - 110
        sprite: line.mine ? "UI_dialogue_green" : "UI_dialogue_blue"

        Label { id: txtChat; x: 30; anchors.verticalCenter: parent.verticalCenter; width: bubble.width - 60; size: 34; minSize: 34; color: Theme.ink; wrap: true; align: "left" }
    }
    CaptionText {
        id: txtTime
        x: line.mine ? line.width - 172 - width : 172; y: line.height - 48
        width: 300; height: 40; size: 24; wrap: false
        align: line.mine ? "right" : "left"
    }
    readonly property Item profileImage: portrait.picture
    readonly property Item goLevel: portrait.levelBadge
    readonly property Item txtLevel: portrait.levelText
    readonly property Item goLeader: portrait.leader
    readonly property Item goSubLeader: portrait.subLeader
}
