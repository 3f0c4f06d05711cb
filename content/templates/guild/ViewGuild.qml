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

    Scrim {
        Button { name: "outside"; anchors.fill: parent; script: "ButtonHidePopup"; pressScale: 1 }
    }
    Panel {
        id: panel
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 50
        width: 1020
        height: popup.panelHeight

        GuildFace {
            id: goPanelJoin
            pageHeight: popup.pageHeight
            firstTerm: "UIGuild_TabCreate"
            secondTerm: "UIGuild_TabJoin"
            thirdTerm: "UIGuild_TabRank"
            active: false

            GuildCreatePanel { id: uiGuildCreate; width: 940; height: popup.pageHeight }
            GuildJoinPanel { id: uiGuildJoinList; width: 940; height: popup.pageHeight }
        }
        GuildFace {
            id: goPanelGuild
            pageHeight: popup.pageHeight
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
    readonly property Item btn_ChatSend: chatPage.sendButton
    readonly property Item btn_Energe: chatPage.energyButton
    readonly property Item btn_EnergeDisable: chatPage.energyDisableButton
    readonly property Item btn_EnergeDelay: chatPage.energyDelayButton
    readonly property Item btn_ChatDown: chatPage.downButton
    readonly property Item uiViewGuildEmoticonView: chatPage.emoticons
    readonly property Item tutorialRequestEnergy: chatPage.energyHint
}
