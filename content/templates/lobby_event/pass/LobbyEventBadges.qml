import Orvale

// What an action earns for each season that takes its points; only the running seasons' badges show.
HBox {
    id: badges

    property string lobbyEventEarnType: "None"
    property var canEarnEventPoints: [halloween, christmas, summer, spring, easter]

    script: "CanEarnEventPointsObjView"
    spacing: 8
    height: 52

    CanEarnEventPoint { id: halloween; lobbyEvent: "Halloween_0"; token: "wanshengjie_jingyanzhi_01"; lobbyEventEarnType: badges.lobbyEventEarnType }
    CanEarnEventPoint { id: christmas; lobbyEvent: "Christmas_0"; token: "dongtian_21_jingyanzhi_01"; lobbyEventEarnType: badges.lobbyEventEarnType }
    CanEarnEventPoint { id: summer; lobbyEvent: "Summer_0"; token: "xiatian_22_jingyanzhi_01"; lobbyEventEarnType: badges.lobbyEventEarnType }
    CanEarnEventPoint { id: spring; lobbyEvent: "Spring_0"; token: "chuntian_22_jingyanzhi_01"; lobbyEventEarnType: badges.lobbyEventEarnType }
    CanEarnEventPoint { id: easter; lobbyEvent: "Easter_0"; token: "fuhuojie_22_jingyanzhi_01"; lobbyEventEarnType: badges.lobbyEventEarnType }
}
