import Orvale

BotanicalPassPopup {
    script: "PeriodicalEventPassPopup"

    BotanicalPassBanner { plant: "zhiwu_lianhua_12"; term: "NameKey_Botanical_0" }
}
