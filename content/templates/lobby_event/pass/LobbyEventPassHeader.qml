import Orvale

// Above the steps: which side is free and which is the VIP pass's.
Node {
    id: header

    property string tone: "green"

    script: "EventPassDefaultItemView"
    width: 880
    height: 120

    LobbyEventPassSideTitle { x: 24; tone: header.tone; term: "LobbyEventPass_Free" }
    LobbyEventPassSideTitle { x: parent.width - width - 24; tone: "gold"; term: "LobbyEventPass_Vip" }
}
