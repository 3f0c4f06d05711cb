import Orvale

// Names the object that a developer has just switched.
Node {
    script: "TextView"

    OutlinedText { id: label; size: 40; tone: "teal"; order: 30 }
}
