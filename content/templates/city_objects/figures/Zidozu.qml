import Orvale

Person {
    key: "Zidozu"
    playSoundDictionary: ({
        Positive: { voice: "sangyin_haha" },
        Jumping: { voice: "sangyin_ye" },
        SurpriseA: { voice: "sangyin_chuanqi" },
        Negative: { voice: "sangyin_ngng" }
    })
}
