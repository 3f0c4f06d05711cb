import Orvale

// On a pass button: a reward of this week's pass is waiting.
RedDot { script: "PeriodicalEventPassRedBadget" }
