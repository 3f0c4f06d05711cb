import Orvale

// Every guild screen. A player in no guild sees the join face: found a guild, or pick one. A member sees the
// guild face: its chat, and its information with the members. The third tab of each face is not open yet.
View {
    id: popup

    readonly property real panelHeight: Math.min(1720, height - Theme.topHudHeight - 120)
    readonly property real pageHeight: panelHeight - 300
    property var joinPanel_TabList: ["Create", "Join", "JoinRank"]
    property var guildPanel_TabList: ["Chat", "GuildInfo", "GuildRank"]

    script: "GuildPopup"

    component Tab: Button {
        id: tab

        property bool current
        property alias term: caption.term
        readonly property alias dot: redPoint

        width: 290
        height: 100

        Sprite { anchors.fill: parent; anchors.topMargin: tab.current ? 0 : 12; sprite: tab.current ? "ui_tab_teal" : "ui_tab_wood" }
        OutlinedText {
            id: caption
            anchors.fill: parent; anchors.margins: 14; anchors.topMargin: tab.current ? 14 : 26
            tone: tab.current ? "teal" : "wood"
            wrap: false
        }
        RedDot { id: redPoint; anchors.right: parent.right; active: false }
    }

    // A tab strip and its pages.
    component Face: Node {
        id: face

        default property alias pages: facePager.pages
        property alias firstTerm: firstTab.term
        property alias secondTerm: secondTab.term
        property alias thirdTerm: thirdTab.term
        readonly property alias pager: facePager
        readonly property alias tabs: tabStrip
        readonly property alias firstDot: firstTab.dot

        anchors.fill: parent

        Node {
            id: tabStrip

            property Item scrollView: facePager
            property Item tabMove: tabShine
            property var tabBase: [firstTab, secondTab, thirdTab]

            script: "Guild_TabControllerView"
            x: 30; y: 96; width: parent.width - 60; height: 100

            Node { id: tabShine; width: 290; height: 100 }
            HBox {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14

                Tab { id: firstTab; current: facePager.page === 0 }
                Tab { id: secondTab; current: facePager.page === 1 }
                // Its lock stands on the tab's corner, above the caption, which it would otherwise hide the end of.
                Tab { id: thirdTab; current: false; Sprite { anchors { right: parent.right; top: parent.top; rightMargin: -10; topMargin: -22 } width: 44; height: 44; sprite: "ui_lock" } }
            }
        }
        Rectangle { x: 46; y: 196; width: parent.width - 92; height: 8; radius: 4; color: Theme.teal }
        Pager {
            id: facePager
            x: 40; y: 214; width: parent.width - 80; height: popup.pageHeight
        }
    }

    Scrim {
        Button { name: "outside"; anchors.fill: parent; script: "ButtonHidePopup"; pressScale: 1 }
    }
    Panel {
        id: panel
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 50
        width: 1020
        height: popup.panelHeight

        Face {
            id: goPanelJoin
            firstTerm: "UIGuild_TabCreate"
            secondTerm: "UIGuild_TabJoin"
            thirdTerm: "UIGuild_TabRank"
            active: false

            GuildCreatePanel { id: uiGuildCreate; width: 940; height: popup.pageHeight }
            GuildJoinPanel { id: uiGuildJoinList; width: 940; height: popup.pageHeight }
        }
        Face {
            id: goPanelGuild
            firstTerm: "UIGuild_TabChat"
            secondTerm: "UIGuild_TabInfo"
            thirdTerm: "UIGuild_TabRank"
            active: false

            GuildChatPage { id: chatPage; width: 940; height: popup.pageHeight }
            GuildInfoPanel { id: uiGuildInfo; width: 940; height: popup.pageHeight }
        }

        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -44; width: 640; term: "UINameKey_Guild" }
        Trimmings { x: -50; y: -76 }
        CloseButton { id: close; script: "ButtonHidePopup"; x: parent.width - 84; y: -26 }
    }

    // The join face's tabs and pages.
    readonly property Item scrollRectJoin: goPanelJoin.pager
    readonly property Item joinTabController: goPanelJoin.tabs
    // The guild face's, and the chat's own controls on the popup.
    readonly property Item scrollRectGuild: goPanelGuild.pager
    readonly property Item guildTabController: goPanelGuild.tabs
    readonly property Item redPoint: goPanelGuild.firstDot
    readonly property Item uiGuildChatList: chatPage.list
    readonly property Item goChatView: chatPage.chatView
    readonly property Item goChatInputField: chatPage.inputRow
    readonly property Item inputFieldChat: chatPage.input
    readonly property Item goChatBtns: chatPage.buttons
    readonly property Item goServerConnecting: chatPage.connecting
    readonly property Item goEnergeOn: chatPage.energyOn
    readonly property Item goEnergeOff: chatPage.energyOff
    readonly property Item goEnergeDisable: chatPage.energyDisable
    readonly property Item txtRequestTime: chatPage.requestTime
    readonly property Item btn_Emoticon: chatPage.emoticonButton
    readonly property Item btn_Chat: chatPage.chatButton
    readonly property Item btn_Energe: chatPage.energyButton
    readonly property Item btn_EnergeDisable: chatPage.energyDisableButton
    readonly property Item btn_EnergeDelay: chatPage.energyDelayButton
    readonly property Item btn_ChatDown: chatPage.downButton
    readonly property Item uiViewGuildEmoticonView: chatPage.emoticons
    readonly property Item tutorialRequestEnergy: chatPage.energyHint
}
