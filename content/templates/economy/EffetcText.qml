import Orvale

// A short remark that floats up from where the player tapped.
Node {
    script: "EffetcText"
    enabled: false

    OutlinedText { id: label; anchors.centerIn: parent; size: Theme.headingSize; maxWidth: 860 }
}
