import Orvale

// A place where characters stand.
Node {
    property int number
    // The way in, from the spot outwards and relative to it: [[x, y], ...].
    property var path
    // Who may stand here; everyone when left out.
    property var characters
    property var needQuests
    // [{ character, expression }]
    property var expressions

    script: "MapCharacterPos"
}
