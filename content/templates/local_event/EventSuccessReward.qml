import Orvale

// The prize of a story played to its last level. The CityMan and Fortress popups differ only in their picture.
Dialog {
    id: popup

    property string localEvent
    property alias picture: prizePicture.sprite
    readonly property var textTitle: popup.title

    tone: "gold"
    closable: false

    Node {
        id: goContent
        width: popup.contentWidth; height: 250

        Spinning { anchors.centerIn: parent; width: 420; height: 420; sprite: "fx_rays"; color: "#99ffc533"; period: 20 }
        Sprite { id: prizePicture; anchors.centerIn: parent; width: 220; height: 220 }
        Node {
            id: goNew
            x: parent.width - 230; y: 10; width: 200; height: 200

            Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 150; height: 150; sprite: "event_rosette" }
            Pill {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 146; width: 210
                OutlinedText { anchors.fill: parent; size: 30; tone: "gold"; wrap: false; term: "UIEventCityManReward_New" }
            }
        }
    }
    BodyText { id: textDesc; width: popup.contentWidth; height: 120; valign: "center" }
    Well {
        id: goBG
        width: popup.contentWidth; height: 210

        HBox {
            id: uiItemRewardViews
            anchors.centerIn: parent
            spacing: 16

            RewardItem {}
            RewardItem {}
            RewardItem {}
            RewardItem {}
        }
    }
    PrimaryButton { id: btnGetReward; width: 440; term: "UIEventCityManReward_Collect" }
}
