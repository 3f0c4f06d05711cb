import Orvale

// Between the last unlocked step and the next: what unlocking it takes.
Node {
    script: "SeasonStepCellMissionView"
    width: 880
    height: 208

    SeasonStepMission { id: mission; anchors.fill: parent }
}
