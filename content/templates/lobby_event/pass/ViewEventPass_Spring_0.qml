import Orvale

// Spring's pass: blossom green.
LobbyEventPassPopupBase {
    eventKey: "Spring_0"
    pointIcon: "chuntian_22_jingyanzhi_01"
    helpView: "TutorialSpringPass"
    passTone: "green"
    tint: "#f08cb4"
    rail: "#8cc36a"
}
