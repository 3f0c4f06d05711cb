import Orvale

// Easter's pass: painted-egg lilac.
LobbyEventPassPopupBase {
    eventKey: "Easter_0"
    pointIcon: "fuhuojie_22_jingyanzhi_01"
    helpView: "TutorialPass_Easter_0"
    passTone: "purple"
    tint: "#f2c94c"
    rail: "#b79be0"
}
