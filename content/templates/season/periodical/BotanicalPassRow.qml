import Orvale

// One step of the weekly pass: its number, then the free reward, then the gold one. The strip names it by its index.
// Three steps and a half stand in the strip, the half telling that more follow.
Node {
    script: "PeriodicalEventPassItemView"
    width: 248
    height: 560

    BotanicalPassLevel { id: level; x: 12; y: 4 }
    BotanicalPassReward { id: free; x: 12; y: 148; vip: false }
    BotanicalPassReward { id: vip; x: 12; y: 356; vip: true }
}
