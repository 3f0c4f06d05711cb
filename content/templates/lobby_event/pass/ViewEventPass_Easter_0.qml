import Orvale

// Easter's pass: painted-egg lilac.
LobbyEventPassPopupBase {
    eventKey: "Easter_0"
    pointIcon: "fuhuojie_22_jingyanzhi_01"
    helpView: "TutorialEasterPass"
    passTone: "purple"
    tint: "#f2c94c"
    rail: "#b79be0"
}
