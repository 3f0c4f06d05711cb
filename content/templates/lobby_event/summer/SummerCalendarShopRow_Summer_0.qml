import Orvale

// A line of three cells in the group shop of the Summer calendar.
HBox {
    property var cells: [c0, c1, c2]

    script: "SummerCalenderShopRowView"
    spacing: 12
    LobbyEventShopCell { id: c0; width: 244; height: 300; lobbyEvent: "Summer_0"; token: "xiatian_22_jingyanzhi_01" }
    LobbyEventShopCell { id: c1; width: 244; height: 300; lobbyEvent: "Summer_0"; token: "xiatian_22_jingyanzhi_01" }
    LobbyEventShopCell { id: c2; width: 244; height: 300; lobbyEvent: "Summer_0"; token: "xiatian_22_jingyanzhi_01" }
}
