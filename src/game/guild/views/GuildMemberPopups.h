#pragma once

#include "game/guild/views/GuildViews.h"

namespace orvale {

/// Another guild, as a player who may join it sees it.
class GuildInfoPopup final : public BasePopup {
public:
    void Construct(UserData& userData, IIndicator& indicator);

    /// Loads the guild and shows it; a guild that did not load is not shown.
    Task<> SetView(DataGuild data);
    Task<bool> SetViewAsync(std::string guildID);
    void OnGuildJoin();
    /// What the server made of the player's join, for the guild this card shows.
    void FollowJoinStatus(const std::string& guildId, GuildJoinStatus status);
    static std::string ToString(int level);

private:
    void Bind(Refs& refs) override;

    Ref<Guild_MemberListView> uiGuildMemberList;
    Ref<Button> Btn_GuildJoin;
    Ref<Label> Txt_Name, Txt_Info, Txt_Type, Txt_MinLevel, Txt_GuildMember, Txt_Score;
    Ref<Sprite> Image_LogoBG, Image_Logo;
    Ref<GuideGuild> _tutorialGuild;
    std::string viewGuildID;
    DataGuild _data;
    IIndicator* _indicator = nullptr;
    UserData* _userData = nullptr;
    GuildLocal* _guild = nullptr;
};

}  // namespace orvale
