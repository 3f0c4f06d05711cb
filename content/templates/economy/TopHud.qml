import Orvale

// The balances along the top of the screen. Each placeholder marks the place of its bar and of that bar's copy.
Node {
    property var slots: [
        { flag: "Level", bar: level, copy: levelCopy, placeholder: levelPlace },
        { flag: "Energy", bar: energy, copy: energyCopy, placeholder: energyPlace },
        { flag: "Coin", bar: coins, copy: coinsCopy, placeholder: coinsPlace },
        { flag: "Jewel", bar: diamonds, copy: diamondsCopy, placeholder: diamondsPlace },
        { flag: "Bingo", bar: bingo, copy: bingoCopy, placeholder: bingoPlace },
        { flag: "Shop", bar: shop, placeholder: shopPlace }
    ]

    script: "TopHudController"
    injectId: "TopUI"
    anchors.fill: parent

    // The controller lowers the strip by 56 or 81.
    Node {
        id: strip
        anchors.horizontalCenter: parent.horizontalCenter
        y: -50; width: 1080; height: 100

        // The level's bar is long enough to write "Level up" at a size to read; the coins' count shrinks to fit.
        Node { id: levelPlace; script: "TopHudView"; x: 12; width: 220 }
        Node { id: energyPlace; script: "TopHudView"; x: 240; width: 232 }
        Node { id: coinsPlace; script: "TopHudView"; x: 480; width: 230 }
        Node { id: diamondsPlace; script: "TopHudView"; x: 718; width: 240 }
        // No screen of the game asks for the bingo bar with the diamonds, so it takes their place.
        Node { id: bingoPlace; script: "TopHudView"; x: 718; width: 240 }
        Node { id: shopPlace; script: "TopHudView"; x: 968; width: 104; active: false }

        LevelBar { id: levelCopy; place: levelPlace; active: false; enabled: false }
        EnergyBar { id: energyCopy; place: energyPlace; active: false; enabled: false }
        CoinBar { id: coinsCopy; place: coinsPlace; active: false; enabled: false }
        DiamondBar { id: diamondsCopy; place: diamondsPlace; active: false; enabled: false }
        BingoBar { id: bingoCopy; place: bingoPlace; active: false; enabled: false }

        LevelBar { id: level; name: "levelBar"; place: levelPlace; injectId: "RectTransformLevel" }
        EnergyBar {
            id: energy
            name: "energyBar"; place: energyPlace; injectId: "RectTransformEnergy"

            EnergyBoosters {}
            // The guild's energy helps that wait.
            RedDot { name: "guildEnergyBadge"; script: "FreeEnergyRedBadget"; x: 30; y: -8; width: 40 }
        }
        CoinBar { id: coins; name: "coinBar"; place: coinsPlace; injectId: "RectTransformGold" }
        DiamondBar { id: diamonds; name: "diamondBar"; place: diamondsPlace; injectId: "RectTransformJewel" }
        BingoBar { id: bingo; name: "bingoBar"; place: bingoPlace; active: false }

        IconButton {
            id: shop
            name: "shopButton"; injectId: "ShopButton"
            script: "TopHudView ShopButton"
            x: shopPlace.x; y: -4; width: 100
            active: false
            tone: "gold"; icon: "hud_shop"
            greyed: lock.active

            RedDot { id: redDot; x: 66; y: -4; width: 38; active: false }
            Sprite { id: lock; x: 52; y: 54; width: 54; height: 54; sprite: "ui_lock" }
        }
    }
}
