import Orvale

// A text that floats over the town for a moment.
Node {
    script: "TextView"

    OutlinedText { id: label; size: 64; tone: "gold"; order: 30 }
}
