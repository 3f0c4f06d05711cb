import Orvale

// The guild in the town: the joined guild's emblem, or the club sign for a player in no guild.
LobbyButton {
    id: guildButton

    readonly property Item image_SelectLogo: image
    readonly property Item image_SelectLogoGuildBG: badge

    name: "guildButton"
    script: "GuildButton"
    injectId: "RectTransformGuildButton"
    icon: "Ui_Icon_Clubs"
    term: "UINameKey_Guild"
    active: false
    image.z: 1
    // Smaller than the other buttons' pictures: the pennant's pole would reach down through the caption.
    image.width: guildButton.width - 50

    // Set below the guilds' level, which a tap tells.
    property bool locked: false
    image.grey: locked

    Sprite { id: badge; anchors.horizontalCenter: parent.horizontalCenter; y: 12; width: parent.width - 34; height: width; sprite: "ui_badges_pale_blue"; active: false }
    Node { id: defaultImage; width: 1; height: 1 }
    Node {
        id: marks

        property Item pointCount: redPoint.label

        script: "GuildButtonRedPoint"
        anchors.fill: parent
        z: 2

        RedDot { id: redPoint; anchors.right: parent.right; active: false }
        RedDot { id: chatBadge; script: "GuildRedBadget"; anchors { left: parent.left; top: parent.top } width: 40; height: 40 }
    }
    Sprite { id: levelLock; x: parent.width - width - 6; y: parent.height - height - 40; z: 3; width: 48; height: 48; sprite: "ui_lock"; active: guildButton.locked }
    // Above the button, pointing down at it; its hint stands above the friends button's.
    GuideGuild { id: tutorialGuild; tutorialType: "ClickGuildButton"; x: guildButton.width / 2; y: 4; handAngle: -135; hintX: -440; hintY: -500; handPassesTaps: true }
}
