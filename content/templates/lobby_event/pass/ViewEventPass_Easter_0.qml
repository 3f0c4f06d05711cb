import Orvale

// Easter's pass: in the gold of its other screens, with a lilac rail for the painted eggs.
LobbyEventPassPopupBase {
    eventKey: "Easter_0"
    pointIcon: "fuhuojie_22_jingyanzhi_01"
    helpView: "TutorialPass_Easter_0"
    passTone: "gold"
    tint: "#f2c94c"
    rail: "#b79be0"
}
