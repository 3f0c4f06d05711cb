import Orvale

// A hand that a screen keeps for itself, and that taps while it is active. Its fingertip is at its own x and y.
Node {
    script: "GuideHandClickAnim"
    ignoreLayout: true

    GuideRing {}
    Glove { id: hand }
}
