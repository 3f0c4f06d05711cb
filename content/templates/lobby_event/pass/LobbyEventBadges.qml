import Orvale

// What an action earns for each season that takes its points. A season's badge is made only once it runs, in the
// order of this list.
HBox {
    id: badges

    property string lobbyEventEarnType: "None"
    property var seasons: [
        { name: "halloween", lobbyEvent: "Halloween_0", token: "wanshengjie_jingyanzhi_01" },
        { name: "christmas", lobbyEvent: "Christmas_0", token: "dongtian_21_jingyanzhi_01" },
        { name: "summer", lobbyEvent: "Summer_0", token: "xiatian_22_jingyanzhi_01" },
        { name: "spring", lobbyEvent: "Spring_0", token: "chuntian_22_jingyanzhi_01" },
        { name: "easter", lobbyEvent: "Easter_0", token: "fuhuojie_22_jingyanzhi_01" }
    ]
    property Component badge: CanEarnEventPoint { lobbyEventEarnType: badges.lobbyEventEarnType }

    script: "CanEarnEventPointsObjView"
    spacing: 8
    height: 52
}
