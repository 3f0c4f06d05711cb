import Orvale

Node {
    property int enableQuest
    property int disableQuest
    property string stateDad: "Idle"
    property string stateMom: "Idle"
    property string stateBaby: "Idle"

    script: "CustomDuckFamily"

    Duck { id: dad; role: "dadduck"; sprite: "life_drake"; x: -0.5; y: 0.3; beat: 2.3 }
    Duck { id: mom; role: "momduck"; sprite: "life_duck"; x: -0.7; y: -0.2 }
    Node {
        id: babies

        Duck { role: "babyduck"; sprite: "life_duckling"; scale: 0.5; x: -0.05; y: -0.2; beat: 1.3 }
        Duck { role: "babyduck"; sprite: "life_duckling"; scale: 0.5; x: 0.35; y: -0.05; beat: 1.5 }
        Duck { role: "babyduck"; sprite: "life_duckling"; scale: 0.5; x: 0.75; y: -0.15; beat: 1.1 }
    }
}
