import Orvale

Dialog {
    id: popup

    property string targetKey: "BoardExpand_0"

    script: "ExpandBoardPopup"
    titleTerm: "Shop_BoardExpand"
    tone: "green"

    Sprite { width: 520; height: 560; sprite: "shop_board_expand" }
    BodyText { width: popup.contentWidth; size: 42; term: "Shop_BoardExpand_Desc" }
    // What the purchase earns for a running season.
    LobbyEventBadges { id: canEarnEventPointsObjView; lobbyEventEarnType: "ShopPurchase" }
    ShopPopupPrice { id: shopItem }
}
