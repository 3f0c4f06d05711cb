import Orvale

// The city's buttons. A feature adds its own, built on LobbyButton, as one line in the slot that suits it.
Node {
    id: hud

    readonly property real margin: 14
    readonly property real columnTop: Theme.topHudHeight + 20

    script: "LobbyUIController"
    injectId: "RectTransformLobbyHUDButton"
    anchors.fill: parent

    SettingsButton {}

    // Passes and other long-running things.
    VBox {
        id: leftColumn
        injectId: "RectTransformLobbyHUDButtonLeft"
        x: hud.margin + 8
        y: hud.columnTop
        spacing: 6

        VipButton {}
        SeasonPassButton {}
        HalloweenPointButton {}
        HalloweenShopButton {}
        ChristmasCalendarButton {}
        SummerCalendarButton {}
        SpringCalendarButton {}
        HalloweenPackButton {}
        ChristmasPackButton {}
        ChristmasShopPackButton { name: "christmasShopPackFrontGate"; shopKey: "ChristmasShopPack_FrontGate" }
        ChristmasShopPackButton { name: "christmasShopPackMansion"; shopKey: "ChristmasShopPack_Mansion" }
        ChristmasMultiplePackButton { name: "christmasMultiplePackFrontGate"; shopKey: "ChristmasMultiplePack_FrontGate" }
        SpringPassButton {}
        EasterPassButton {}
    }

    // Time-limited offers and events, whose components implement IIconInfo. The seasons' flower boosters are
    // among them, so that a town with several seasons running folds them away instead of pushing the bar off the
    // screen.
    // Under the passes while there is room for it; when a season's offers fill that column, beside it, below the
    // season pass and the season quests that stand beside the pass.
    LobbyIconBar {
        id: iconBar
        // The room under the column is kept for three icons and the folding arrow.
        readonly property real under: leftColumn.y + leftColumn.height + 6
        readonly property bool beside: bottomBar.y - 50 - under < 380
        placeX: beside ? leftColumn.x + leftColumn.width + 8 : hud.margin
        placeY: beside ? hud.columnTop + 350 : under
        openHeight: bottomBar.y - placeY - 50

        DailyShopButton {}
        StarterPackButton {}
        TriplePackButton {}
        LobbyPeriodicalEventButton {}
        LobbyPeriodicalEventPassButton {}
        SummerBoosterButton {}
        HalloweenBoosterButton {}
        SpringBoosterButton {}
        GuildShopButton {}
        GuildBingoButton {}
    }

    // Mail, gifts and notices.
    VBox {
        id: rightColumn
        injectId: "RectTransformLobbyHUDButtonRight"
        anchors { right: parent.right; rightMargin: hud.margin }
        y: hud.columnTop
        spacing: 6

        FlashSaleButton {}
        DownloadAssetsButton {}
        AdsPackButton {}
        CrossPromotionButton {}
        MailBoxButton {}
        HalloweenNoticeButton {}
        LobbyEventNoticeButton { lobbyEvent: "Spring_0" }
        LobbyEventNoticeButton { lobbyEvent: "Easter_0" }
        LobbyEventNoticeButton { lobbyEvent: "Summer_0" }
        LobbyEventNoticeButton { lobbyEvent: "Anniversary1st" }
        FanArtContestButton {}
    }

    // Tasks, shop, book, friends and guild: five fit.
    HBox {
        id: bottomBar
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: hud.margin; bottomMargin: 24 }
        height: 170
        align: "end"

        LobbyQuestButton {}
        LobbyShopButton {}
        BookButton {}
        FriendsButton {}
        GuildButton {}
    }

    VBox {
        id: boardColumn
        anchors { right: parent.right; bottom: mainBoardButton.top; rightMargin: hud.margin; bottomMargin: 24 }
        spacing: 6
        reverse: true

        BoardEntryButton { id: flowerBoardButton; injectId: "RectTransformFlowerBoardButton"; boardIdent: "FlowerGarden"; icon: "hud_garden"; term: "Hud_Garden"
            WorkshopBadge { board: "FlowerGarden" } }
        BoardEntryButton { id: farmBoardButton; injectId: "RectTransformFarmBoardButton"; boardIdent: "Farm"; icon: "hud_farm"; term: "Hud_Farm"
            WorkshopBadge { board: "Farm" } }
        BoardEntryButton { id: lemonBoardButton; injectId: "RectTransformEventBoardButton"; boardIdent: "LemonTree"; icon: "hud_lemon"; term: "Hud_Event" }
        BoardEntryButton { id: cityManBoardButton; injectId: "RectTransformCityManEventBoardButton"; boardIdent: "CityMan"; icon: "hud_city"; term: "Hud_Event" }
        BoardEntryButton { id: fortressBoardButton; injectId: "RectTransformFortressEventBoardButton"; boardIdent: "Fortress"; icon: "hud_fortress"; term: "Hud_Event" }
        LobbyButton { id: seasonBoardButton; script: "ButtonMoveToMissionGameSeason"; lobbyBtnTutorialType: "Interface"; active: false; icon: "hud_season"; term: "Hud_Season" }
    }

    MainBoardButton {
        id: mainBoardButton
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 22; bottomMargin: 24 }
    }

    SeasonDressing { x: mainBoardButton.x - 40; y: mainBoardButton.y - 44 }
}
