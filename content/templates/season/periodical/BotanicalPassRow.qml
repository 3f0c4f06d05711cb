import Orvale

// One step of the weekly pass: its number, then the free reward, then the gold one.
Node {
    property int index

    name: "row" + index
    script: "PeriodicalEventPassItemView"
    width: 208
    height: 560
    active: false

    BotanicalPassLevel { id: level; x: 12; y: 4 }
    BotanicalPassReward { id: free; x: 12; y: 148; vip: false }
    BotanicalPassReward { id: vip; x: 12; y: 356; vip: true }
}
