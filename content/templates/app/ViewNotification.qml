import Orvale

Dialog {
    id: popup

    property bool allowed: true

    script: "NotificationPopup"
    titleTerm: "UINameKey_Notification"

    ScrollView {
        id: list
        width: popup.contentWidth; height: Math.min(1180, popup.maxContentHeight)

        VBox {
            width: parent.width; spacing: 14

            OptionRow {
                id: master
                z: 1; tone: "teal"; icon: "settings_bell"; term: "UINotification_Allow"

                Sprite {
                    id: hand

                    property string initial: "Point"
                    property var clips: [{ name: "Point", duration: 1.25, loop: true,
                                           tracks: [{ node: hand, times: [0, 0.2, 0.4, 1], scale: [1, 0.6, 1, 1] }] }]

                    script: "Animator"
                    x: parent.width - 190; y: 56; width: 130; height: 130
                    sprite: "settings_hand"
                }
            }
            VBox {
                width: parent.width; spacing: 14
                opacity: popup.allowed ? 1 : 0.5

                OptionRow { id: energy; icon: "icon_energy"; term: "UINotification_Energy" }
                OptionRow { id: chest; icon: "lansede_xiongbu_01"; term: "UINotification_Chest" }
                OptionRow { id: dailyDeals; icon: "shop_gift"; term: "UINotification_DailyDeals" }
                CaptionText { width: parent.width; height: 56; size: 34; valign: "bottom"; term: "UINotification_Producers" }
                ProducerOption { itemKey: "huayuan_gongjuxiang_04" }
                ProducerOption { itemKey: "dasao_gongjuxiang_04" }
                ProducerOption { itemKey: "zhongzi_xiaodai_04" }
                ProducerOption { itemKey: "gongju_hezi_04" }
                ProducerOption { itemKey: "bolirongqi_04" }
                ProducerOption { itemKey: "Tree_04" }
                ProducerOption { itemKey: "ningmeng_shu_04" }
            }
        }
    }
}
