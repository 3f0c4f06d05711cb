import Orvale

// One popup for every later theme: the controller shows the banner of the running one.
BotanicalPassPopup {
    script: "PeriodicalEventPassPopup"

    BotanicalPassBanner { id: banner2; plant: "zhiwu_mulan_12"; term: "LittlePass_Title_Music"; active: false }
    BotanicalPassBanner { id: banner3; plant: "zhiwu_lianhua_12"; term: "LittlePass_Title_Archaeology"; active: false }
    BotanicalPassBanner { id: banner4; plant: "LittlePass_Prays_12"; term: "LittlePass_Title_Prays"; active: false }
    BotanicalPassBanner { id: banner5; plant: "LittlePass_Seashell_12"; term: "LittlePass_Title_Ocean"; active: false }
}
