import Orvale

// The guild's chat: the lines, and under them the buttons to talk, send an emoticon and ask for energy.
Node {
    id: page

    readonly property alias list: chatList
    readonly property alias chatView: chatArea
    readonly property alias inputRow: chatInput
    readonly property alias input: chatField
    readonly property alias buttons: chatButtons
    readonly property alias connecting: serverConnecting
    readonly property alias energyOn: energeOn
    readonly property alias energyOff: energeOff
    readonly property alias energyDisable: energeDisable
    readonly property alias requestTime: txtRequestTime
    readonly property alias emoticonButton: btnEmoticon
    readonly property alias chatButton: btnChat
    readonly property alias sendButton: btnChatSend
    readonly property alias energyButton: btnEnerge
    readonly property alias energyDisableButton: btnEnergeDisable
    readonly property alias energyDelayButton: btnEnergeDelay
    readonly property alias downButton: btnChatDown
    readonly property alias emoticons: emoticonPicker
    readonly property alias energyHint: tutorialRequestEnergy
    readonly property real barHeight: 150
    // While the energy request is taught, the lines end above its hand and hint, so that these cover none of them
    // (a member's own request for energy comes last), nor the bar's other buttons.
    readonly property bool energyTaught: tutorialRequestEnergy.active && energeOn.active
    readonly property real taughtHeight: 290
    // The buttons up to the oldest line and down to the newest have a column of their own beside the lines, so that
    // they cover no bubble's words nor a card's buttons.
    readonly property real scrollColumn: 96 + 2 * 12

    Node {
        id: chatWindow
        width: parent.width; height: parent.height - page.barHeight - (page.energyTaught ? page.taughtHeight : 0)
        clip: true

        Node {
            id: chatArea
            width: parent.width; height: parent.height

            Well { anchors.fill: parent }
            RecycleList {
                id: chatList

                script: "Guild_ChatListView"
                anchors { fill: parent; margins: 10; rightMargin: page.scrollColumn }
                spacing: 8
                padding: 10

                // As wide as a line's words (`GuildChatTextLine`), which the rows are measured by.
                Label { id: measure; width: Math.min(630, chatList.width - 2 * chatList.padding - 244); size: 34; minSize: 34; visible: false; ignoreLayout: true }
                Component { id: chatLeftPrefab; GuildChatLeftItemView {} }
                Component { id: chatRightPrefab; GuildChatRightItemView {} }
                Component { id: emoticonLeftPrefab; GuildChatEmoticonItemView { mine: false } }
                Component { id: emoticonRightPrefab; GuildChatEmoticonItemView { mine: true } }
                Component { id: chatNoticePrefab; GuildChatNoticeItemView {} }
                Component { id: chatJoinPrefab; GuildChatJoinItemView {} }
                Component { id: chatPackagePrefab; GuildChatPackageItemView {} }
                Component { id: chatBingoNoticePrefab; GuildChatBingoNoticeItemView {} }
                Component { id: chatEnergyPrefab; GuildChatEnergyItemView {} }
                Component { id: chatReqEnergyPrefab; GuildChatReqEnergyItemView {} }
            }
            // A new guild's chat says why it is empty, once it has connected.
            EmptyState {
                anchors.centerIn: parent
                icon: "dialogue_talk"
                term: "UIGuild_ChatEmpty"
                active: chatList.contentLength <= 2 * chatList.padding && !serverConnecting.active
            }
        }
        GuildAnnouncement { anchors.horizontalCenter: parent.horizontalCenter; y: 14 }
        IconButton { id: btn_ChatUp; anchors { right: parent.right; top: parent.top; margins: 12 } width: 96; height: 96; icon: "sign_up"; active: false }
        IconButton { id: btnChatDown; anchors { right: parent.right; bottom: parent.bottom; margins: 12 } width: 96; height: 96; icon: "sign_down"; active: false }
    }

    Node {
        id: bar
        y: parent.height - page.barHeight + 16; width: parent.width; height: page.barHeight - 16

        HBox {
            id: chatButtons
            anchors.fill: parent
            spacing: 16
            align: "center"
            active: false

            // One caption size for the bar, the clock's too, and room for the longest caption at it.
            SecondaryButton { id: btnChat; width: 384; height: 120; icon: "sign_plus"; term: "UIGuild_ChatHint"; textSize: 34 }
            IconButton { id: btnEmoticon; width: 120; height: 120; icon: "Emoticon_1"; tone: "gold" }
            Node {
                width: 388; height: 120

                PrimaryButton {
                    id: energeOn
                    anchors.fill: parent
                    icon: "icon_energy"
                    term: "UIGuildEnergy_Request"
                    textSize: 34

                    Button {
                        id: btnEnerge
                        anchors.fill: parent
                        pressScale: 0.96

                        // Above the button, pointing down at it, in the room that the lines leave it while it shows.
                        // A tap on the hand, which the player takes for "here", asks for energy.
                        GuideGuild { id: tutorialRequestEnergy; tutorialType: "Request"; x: 250; y: 8; handAngle: -135; hintX: -540; hintY: -250; handPassesTaps: true }
                    }
                }
                PushButton {
                    id: energeOff
                    anchors.fill: parent
                    tone: "grey"
                    active: false

                    // The clock and the time left side by side, as the button's own icon and caption stand.
                    HBox {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -energeOff.height / 16
                        spacing: 10
                        align: "center"

                        Sprite { width: height; height: energeOff.height * 0.56; sprite: "ui_clock" }
                        OutlinedText { id: txtRequestTime; size: 34; tone: "grey"; wrap: false }
                    }
                    Button { id: btnEnergeDelay; anchors.fill: parent; pressScale: 0.96 }
                }
                PushButton {
                    id: energeDisable
                    anchors.fill: parent
                    tone: "grey"
                    icon: "icon_energy"
                    term: "UIGuildEnergy_Request"
                    textSize: 34
                    active: false

                    Button { id: btnEnergeDisable; anchors.fill: parent; pressScale: 0.96 }
                }
            }
        }
        HBox {
            id: serverConnecting
            anchors.centerIn: parent
            spacing: 18

            Spinning { width: 64; height: 64 }
            BodyText { term: "UIGuild_Connecting"; wrap: false }
        }
        Node {
            id: chatInput
            anchors.fill: parent
            active: false

            Rectangle { anchors.fill: parent; color: Theme.cream }
            InputField { id: chatField; anchors { fill: parent; leftMargin: 10; rightMargin: 250; topMargin: 6; bottomMargin: 12 } byteLimit: 100; placeholderTerm: "UIGuild_ChatHint" }
            // A touch screen has no Enter key: the line goes with a tap here, as it does with one beside the field.
            PrimaryButton { id: btnChatSend; anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter } width: 224; height: 110; term: "UIGuild_ChatSend" }
        }
    }
    GuildEmoticonPicker { id: emoticonPicker; anchors.fill: parent; active: false }
}
