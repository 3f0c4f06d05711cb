import Orvale

// The VIP pass of an event: what it opens, and its price. Offered after the event, it says what is still to win.
Dialog {
    id: popup

    property string dataKey
    property string passTone: "gold"
    // A season whose pass also quickens energy names what it gives here; it is listed with the rest.
    property string energyTerm: ""

    script: "LobbyEventPassPurchasePopup"
    titleTerm: "LobbyEventPassPurchase_Title_" + dataKey
    tone: passTone

    Node {
        width: 420; height: 300

        Spinning { anchors.centerIn: parent; width: 460; height: 460; sprite: "fx_rays"; color: "#b3ffd66b"; period: 30 }
        Sprite { anchors.centerIn: parent; width: 300; height: 300; sprite: "lobby_event_pass_ticket_" + popup.dataKey }
    }
    Node {
        id: goDefault
        width: popup.contentWidth; height: benefits.height

        VBox {
            id: benefits
            width: parent.width; spacing: 14

            LobbyEventPassBenefit { width: popup.contentWidth; icon: "Icon_crown"; term: "LobbyEventPassPurchase_Rewards" }
            LobbyEventPassBenefit { width: popup.contentWidth; icon: "icon_diamond"; term: "LobbyEventPassPurchase_Steps" }
            LobbyEventPassBenefit { width: popup.contentWidth; icon: "icon_energy"; term: popup.energyTerm; active: popup.energyTerm !== "" }
        }
    }
    Node {
        id: goAfterEvent
        width: popup.contentWidth; height: afterEventText.height + 30

        Card { anchors.fill: parent; tone: "gold" }
        BodyText { id: afterEventText; y: 15; width: parent.width - 40; x: 20; term: "LobbyEventPassPurchase_AfterEvent" }
    }
    ShopPopupPrice { id: shopItem; name: "buyPass" }
}
