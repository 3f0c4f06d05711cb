import Orvale

View {
    id: page

    property string openPanel
    readonly property var activate: privilegeTab.activateButton
    readonly property var describe: passTab.describeButton
    readonly property var spendingNote: passTab.spendingButton
    readonly property var priRedPoint: toPrivileges.dot
    readonly property var subRedPoint: toPasses.dot
    readonly property var timerText: timer.label

    script: "SubscribePopup"

    Scrim {}
    Panel {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 90 * scale
        width: 1010
        // On a short screen its pages scroll, its title clear of the top HUD and its foot in the window; shorter
        // still, it is drawn smaller.
        height: Math.min(1710, page.height - 188)
        readonly property real fitScale: Math.min(1, (page.height / 2 - Theme.topHudHeight + 20) / (height / 2 - 90 + 54), page.height / 2 / (height / 2 + 90))
        scale: fitScale

        HBox {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 96
            spacing: 12

            SubscribeTab { id: toPrivileges; term: "Vip_Tab_Privileges"; current: tabScroller.page === 0 }
            SubscribeTab { id: toPasses; term: "Vip_Tab_Passes"; current: tabScroller.page === 1 }
        }
        Rectangle { x: 62; y: 192; width: parent.width - 124; height: 8; radius: 4; color: Theme.teal }
        Pager {
            id: tabScroller
            x: 55; y: 210; width: 900; height: parent.height - 330

            ScrollView {
                width: tabScroller.width; height: tabScroller.height
                elastic: false
                VipPrivilegeTab { id: privilegeTab; width: 900; height: 1380 }
            }
            ScrollView {
                width: tabScroller.width; height: tabScroller.height
                elastic: false
                VipPassTab { id: passTab; width: 900; height: 1380 }
            }
        }

        HBox {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 116; height: 56
            align: "center"

            PriceTag { id: timer; icon: "ui_clock"; size: 34; label.name: "expiry"; active: false }
            PriceTag { id: removeAdv; icon: "icon_no_ads"; size: 34; label.term: "Vip_RemoveAds"; active: false }
        }

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -44
            name: "title"
            tone: "gold"
            term: tabScroller.page === 0 ? "Vip_Privilege_Title" : "Vip_Title"
        }
        IconButton { id: tips; x: -10; y: -18; width: 88; tone: "blue"; icon: "sign_question" }
        CloseButton { name: "close"; script: "ButtonHidePopup"; x: parent.width - 84; y: -26 }
    }

    Button {
        id: tipClose
        anchors.fill: parent
        pressScale: 1
        active: page.openPanel !== ""

        Rectangle { anchors.fill: parent; color: Theme.shade }
        SubscribeNote {
            active: page.openPanel === "tips"

            Sprite { width: 130; height: 130; sprite: "icon_vip_point" }
            HeadingText { term: "Vip_Tips_Title" }
            BodyText { width: parent.width; term: "Vip_Tips" }
        }
        SubscribeNote {
            active: page.openPanel === "description"

            HeadingText { id: descriptionTitle }
            VipPrivileges { id: description; width: parent.width }
        }
        SubscribeNote {
            active: page.openPanel === "spending"

            BodyText { id: spendingText; width: parent.width }
        }
    }
}
