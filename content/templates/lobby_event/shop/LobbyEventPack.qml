import Orvale

// A season's holiday pack: its picture, what it holds and its price. `premium` while the grand pack is shown.
Dialog {
    id: popup

    property string season: ""
    property bool premium: false
    readonly property Item textTitle: popup.title

    tone: "gold"

    Node {
        width: 420; height: 320

        Spinning { anchors.centerIn: parent; width: 440; height: 440; sprite: "fx_rays"; color: popup.premium ? "#ffe27a" : "#ffd0a8"; period: 40 }
        Sprite { anchors.centerIn: parent; width: 320; height: 320; sprite: "lobby_event_pack_" + popup.season + (popup.premium ? "_999" : "_599") }
    }
    BodyText { width: popup.contentWidth; size: 36; term: "LobbyEventPack_Desc_" + popup.season }
    OfferCard { id: shopItem }
}
