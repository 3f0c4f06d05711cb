import Orvale

// A medal for a buff's picture. While the buff runs it is golden, and an arrow bobs beside it.
Sprite {
    id: medal

    property bool running: false

    width: 172; height: 172
    sprite: running ? "UI_buff_advance_02" : "UI_buff_advance_01"

    Sprite {
        id: pointer

        property string initial: "Bob"
        property var clips: [{ name: "Bob", duration: 1, loop: true, tracks: [{ node: pointer, y: [0, 12, 0] }] }]

        script: "Animator"
        x: 128; y: 8; z: 1; width: 68; height: 68
        active: medal.running
        sprite: "hud_boost"
    }
}
