import Orvale

// The game, from back to front. Each feature adds its own template to its layer.
Node {
    script: "CrashLogger"
    anchors.fill: parent

    Node {
        id: cityLayer
        anchors.fill: parent

        SceneGame {}
    }

    // The town's buttons stand at the window's edges, as wide as the town is; the top bar and the popups keep to the
    // upright middle of a wide window.
    Node {
        id: lobbyLayer
        script: "SafeAreaUtils"
        property bool wide: true
        anchors.fill: parent

        LobbyHud {}
    }

    Node {
        id: boardLayer
        anchors.fill: parent

        BoardScreen {}
    }

    Node {
        id: popupLayer
        injectId: "UICanvasViewPopup"
        script: "SafeAreaUtils"
        anchors.fill: parent

        ViewDialog { name: "ViewDialog" }
        ViewUpdate { name: "ViewUpdate" }
        ViewGuideDialog {}
    }

    Node {
        id: topHudLayer
        script: "SafeAreaUtils"
        anchors.fill: parent

        TopHud {}
    }

    Node {
        id: effectLayer
        injectId: "RectTransformGetEffectParent"
        anchors.fill: parent
    }

    Node {
        id: guideLayer
        anchors.fill: parent

        GuideHandMerge {}
        GuideHandClick {}
        Node { script: "QuestOpenedNotice"; property int questId: 44940; property string viewName: "TutorialWeddingCar" }
    }

    ScreenCover {
        goLobby: [cityLayer, lobbyLayer]
        goMissionGame: [boardLayer]
    }

    Node {
        id: noticeLayer
        anchors.fill: parent

        VipPointsNotice {}
        ToastLayer {}
        BusyIndicator {}
    }
}
