import Orvale

// An emoticon someone sent: the picture plays under the speaker's name.
Node {
    id: line

    property bool mine: false

    script: "GuildChatEmoticonItemView"
    height: 370

    GuildChatPortrait { id: portrait; x: line.mine ? line.width - width - 12 : 12; y: 20 }
    Label {
        id: txtName
        x: line.mine ? line.width - 172 - width : 172; y: 8
        width: 420; height: 44
        size: 30; color: Theme.ink; bold: true; wrap: false
        align: line.mine ? "right" : "left"
    }
    Node { id: emoticonParent; x: line.mine ? line.width - 172 - 240 : 172; y: 56; width: 240; height: 240 }
    CaptionText {
        id: txtTime
        x: line.mine ? line.width - 172 - width : 172; y: line.height - 56
        width: 300; height: 40; size: 24; wrap: false
        align: line.mine ? "right" : "left"
    }
    readonly property Item profileImage: portrait.picture
    readonly property Item goLevel: portrait.levelBadge
    readonly property Item txtLevel: portrait.levelText
    readonly property Item goLeader: portrait.leader
    readonly property Item goSubLeader: portrait.subLeader
}
