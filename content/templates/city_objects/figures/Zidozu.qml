import Orvale

Person {
    key: "Zidozu"
    playSoundDictionary: ({
        Jumping: { voice: "sangyin_ye" },
        SurpriseA: { voice: "sangyin_chuanqi" }
    })
}
