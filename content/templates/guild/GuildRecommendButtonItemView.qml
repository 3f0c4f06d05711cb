import Orvale

// At the end of the list: other guilds to look at.
Node {
    id: cell

    script: "GuildRecommendButtonItemView"
    height: 180

    SecondaryButton { id: btn_Search; anchors.centerIn: parent; width: 520; height: 120; icon: "sign_refresh"; term: "UIGuild_Recommend" }
}
