import Orvale

Dialog {
    id: popup

    property string targetKey: "Energy_0"
    property bool renewsDaily: true
    property int energy
    property int cap
    property bool isVip
    // The cap that VIP, or its next level, would bring; 0 at the top level.
    property int vipCap

    script: "BuyEnergyPopup"
    titleTerm: "UIBuyEnergy_Title"
    tone: "blue"

    HBox {
        spacing: 16; align: "center"

        Node {
            width: vipOffer.active ? 500 : 600; height: 110

            ProgressBar {
                id: barSlider
                x: 60; y: 24; width: parent.width - 60; height: 64
                tone: "blue"
                text: popup.energy + " / " + (popup.isVip ? "<color=#FFF965>" + popup.cap + "</color>" : popup.cap)
            }
            Sprite { width: 110; height: 110; sprite: "icon_energy" }
            Sprite { name: "vipMark"; x: parent.width - 60; y: -8; width: 72; height: 72; rotation: 14; active: popup.isVip; sprite: "Icon_crown" }
        }
        VBox {
            id: vipOffer
            active: popup.vipCap > popup.cap
            width: 170; align: "center"

            PriceTag { icon: "Icon_crown"; text: popup.vipCap; size: Theme.bodySize; spacing: 4 }
            CaptionText { width: parent.width; wrap: false; term: popup.isVip ? "Text_Next" : "UIBuyEnergy_VipCap" }
        }
        // The guild's energy helps, with how many wait; locked below the guilds' level, which a tap tells.
        IconButton {
            id: guildEnergyButton

            property bool locked: false

            width: 88
            tone: "blue"; icon: "hud_guild"
            greyed: locked || !interactable || waiting

            RedDot { id: guildEnergyBadge; x: 60; y: -6; width: 42; active: false }
            Sprite { id: guildEnergyLock; x: parent.width - 34; y: parent.height - 38; width: 40; height: 40; sprite: "ui_lock"; active: guildEnergyButton.locked }
        }
    }
    BodyText { id: timerText; width: popup.contentWidth; height: 46; wrap: false }
    HBox {
        spacing: 28

        ShopItemView { id: shopItem; name: "energyOffer"; width: 386; height: 410; glow: "#a8dcff"; setButtonsOnStart: false }
        ShopItemView { id: shopItemAds; name: "adOffer"; width: 386; height: 410; glow: "#d9b8ff"; setButtonsOnStart: false }
    }
    ShopItemViewEnergyBooster { id: shopBannerItem; name: "boosterBanner"; width: popup.contentWidth; height: 280 }
}
