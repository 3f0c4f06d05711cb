import Orvale

BotanicalPassPopup {
    script: "PeriodicalEventPassPopup"

    BotanicalPassBanner { plant: "zhiwu_mulan_12"; term: "NameKey_Botanical_1" }
}
