import Orvale

// One section of the shop. Its height is given by ShopTabView::HeightOf. Its rows are "ShopRowItemView"s.
Node {
    id: section

    property string tab
    property string title
    property string timeLeft
    // Empty, "Coin", "Diamond" or "AD".
    property string refreshPaidWith
    property string refreshCount
    property int refreshPrice
    property int refreshFullPrice
    // On a short screen the flash sale's cards are shorter and its renewal stands beside the countdown, leaving room
    // under the section for what is said of it.
    property bool compact

    readonly property bool isFlashSale: tab === "FlashSale"
    readonly property bool isPremium: tab === "InAppFlashSale"
    readonly property var tones: ({
        FlashSale: "red", InAppFlashSale: "purple", LimitedTime: "gold", LimitedTimeSpecial: "green",
        Boxes: "wood", Energy: "blue", Diamonds: "purple", Coins: "gold"
    })

    script: "ShopTabView"

    Sprite {
        id: board
        anchors { fill: parent; topMargin: 40 }
        sprite: section.isFlashSale || section.isPremium ? "UI_Task_Staining_Board" : "UI_worn_floor"
        color: section.isFlashSale ? "#e5d2b3" : section.isPremium ? "#ddc7da" : "#FFFFFF"
    }
    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -14; width: 700; scale: 0.82
        active: section.title !== ""
        tone: section.tones[section.tab] ?? "teal"
        text: section.title
    }
    Repeater {
        model: [false, true]

        Sprite {
            x: modelData ? section.width - width - 40 : 40
            y: 78
            flipX: modelData
            active: (section.isFlashSale || section.isPremium) && !section.compact
            sprite: section.isPremium ? "shop_bunting_premium" : "shop_bunting"
        }
    }
    VBox {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 108; width: 952
        spacing: 22; align: section.compact ? "left" : "center"

        ShopTimer { text: section.timeLeft; sprite: section.isPremium ? "UI_time_floor_purple" : "UI_time_floor" }
        BodyText { width: parent.width; height: 58; size: 34; active: section.isPremium; term: "Premium_LimitedTime_Store_Tips" }
        VBox { id: rows; width: parent.width; spacing: 20; align: "center" }
        HBox {
            ignoreLayout: true
            x: section.compact ? parent.width - width : (parent.width - width) / 2
            y: section.compact ? (56 - height) / 2 : rows.y + rows.height + parent.spacing
            active: section.refreshPaidWith !== ""
            spacing: 20; align: "center"

            // Beside the countdown the VIP's price leaves the words no room: the count and the price say it.
            BodyText { term: "Shop_Refresh"; active: !(section.compact && vipPrice.active) }
            Pill { width: 104; Label { name: "refreshCount"; anchors.centerIn: parent; size: 32; color: "white"; text: section.refreshCount } }
            PushButton {
                id: refresh

                readonly property bool byAd: section.refreshPaidWith === "AD"

                width: 240; height: 100; textSize: 42
                tone: byAd ? "purple" : "blue"
                icon: byAd ? "Icon_advertisement" : section.refreshPaidWith === "Coin" ? "Icon_gold" : "Icon_Banknote_Mark"
                text: byAd ? "" : section.refreshPrice
                label.color: vipPrice.active ? "#fff77a" : "#ffffff"
            }
            HBox {
                id: vipPrice
                active: section.refreshPrice < section.refreshFullPrice
                spacing: 12; align: "center"

                StruckPrice { text: section.refreshFullPrice }
                Sprite { width: 60; height: 60; sprite: "Icon_crown" }
            }
        }
    }
}
