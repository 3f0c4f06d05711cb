import Orvale

// Taps at the plant book while a won decoration still waits to be planted.
Node {
    script: "PeriodicalEventPassGuideHand"
    ignoreLayout: true

    PointingHand { id: hand; active: false }
}
