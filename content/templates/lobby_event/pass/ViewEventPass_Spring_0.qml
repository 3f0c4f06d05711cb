import Orvale

// Spring's pass, in the compact layout: blossom green.
LobbyEventMiniPassBase {
    eventKey: "Spring_0"
    pointIcon: "chuntian_22_jingyanzhi_01"
    passTone: "green"
    tint: "#f08cb4"
    reachedColour: "#3f8f3a"
}
