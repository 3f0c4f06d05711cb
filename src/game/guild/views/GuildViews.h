#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Reactive.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/friends/views/GuideUI.h"
#include "game/guild/ChatRecords.h"
#include "game/guild/GuildRecords.h"
#include "game/ui/BasePopup.h"
#include "game/ui/scroll/SnapScrollTabController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The guild's screens that other screens call into. Each is built in its own file of this folder.
namespace orvale {

class Button;
class GuildController;
class FundController;
class GuildMemberItemView;
class IIndicator;
class Label;
class Pager;
class RecycleList;
class Sprite;
class TextField;
class UserData;
struct GuildLocal;
struct ProfileDataLocal;

namespace GuildViews {

/// Every message of the guild screens: a term, shown as a toast.
void Toast(std::string_view term);
/// A logo 1 to 42 on its badge; 0 leaves both pictures as they are.
void ShowLogo(const Ref<Sprite>& logo, const Ref<Sprite>& background, int index);
/// The profile picture of a member, or nothing when the cell has no picture.
void ShowProfile(const Ref<Sprite>& picture, int profileImage);

/// A guild's description as its players wrote it; the townsfolk's guilds keep a term there, which shows in the
/// player's language. Only a guild that the server made for the townsfolk (it alone has a `NameKey`, which no
/// player can set) has its term read so: a player's guild that writes one shows it as written, and cannot pass for
/// theirs.
void ShowDescription(const Ref<Label>& text, const DataGuild& guild);
/// The description as the edit field takes it.
std::string DescriptionText(const DataGuild& guild);

/// Opens the edit popup on the joined guild.
void OpenGuildEdit();

}  // namespace GuildViews

/// The name of a guild type, in the player's language.
namespace GuildTypeConvertToString {
std::string ToName(GuildType type);
}

/// A hint of the guild tutorial: shown while the saved step is its own.
class GuideGuild final : public GuideUI {
public:
    ORVALE_NESTED_ENUM(TutorialType, ClickGuildButton = 0, GuildDescription = 1, RecommendGuild = 2, CreateGuild = 3,
                       JoinGuild = 4, Request = 5);

    void Construct(UserData& userData);
    void OnOff(bool onOff) override;
    /// Raises the saved step to `step` when it is at most `upTo`.
    static void Raise(GuildLocal& guild, int upTo, int step);

private:
    void Bind(Refs& refs) override;
    /// The town's hint waits while another hint is shown, and steps aside for one that comes after it.
    void WaitForTurn();
    bool AnotherHintShown() const;

    TutorialType _tutorialType = TutorialType::ClickGuildButton;
    Lifetime _turn{this};
    std::string _tutorialTypeName;
    GuildLocal* _guild = nullptr;
};

/// The tab strip over a paged view of the guild popup. The third tab is not open yet.
class Guild_TabControllerView final : public SnapScrollTabController {
public:
    void OnTabClicked(int tabIndex) override;
};

// ---- The chat

/// The guild chat: every kind of line in one recycling list, oldest at the top.
class Guild_ChatListView final : public Component {
public:
    void Construct(UserData& userData, GuildController& guildManager, IIndicator& indicator);

    Task<> SetViewAsync();
    void ReloadData();
    void RefreshActiveCellViews(bool keep);
    bool IsShowLastMessage() const;
    void AddChatHistory();
    void RemoveData(const IGuildChatData& data);
    void RemoveAllData();
    void ScrollMoveToFirst();
    void OnBtnChatUp();
    void Show();
    float GetCellViewSize(int dataIndex) const;
    int GetNumberOfCells() const { return static_cast<int>(_datas.size()); }
    const std::vector<GuildChatEntry>& Rows() const { return _datas; }

    ReactiveProperty<bool> IsScrollEnd{true};

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void LateUpdate() override;
    void SetUp();
    Prefab PrefabOf(const IGuildChatData* row) const;
    void BindCell(Node& cell, int index);
    void OnScrollStopped();
    void ShowAges();

    Prefab chatEnergyPrefab, chatReqEnergyPrefab, chatJoinPrefab, chatLeftPrefab, chatNoticePrefab, chatRightPrefab,
        chatPackagePrefab, emoticonLeftPrefab, emoticonRightPrefab, chatBingoNoticePrefab;
    Ref<RecycleList> _scroller;
    Ref<Button> Btn_ChatUp;
    Ref<Label> _measure;
    std::vector<GuildChatEntry> _datas;
    GuildController* _guildManager = nullptr;
    IIndicator* _indicator = nullptr;
    bool _initialized = false;
    bool _addHistory = false;
    bool _wasMoving = false;
    float _sinceAges = 0;
    float _viewHeight = -1;
    bool _wasAtEnd = true, _keepEnd = false;
};

/// The four emoticons the player can send.
class Guild_EmoticonViewView final : public Component {
public:
    void Construct();
    void SetView();
    void Hide();
    void OnClicked(int index);

private:
    void Bind(Refs& refs) override;

    Ref<Button> _btnHide, _btnBackHide;
    Ref<Node> _parent;
    std::vector<Ref<Node>> _items;
};

// ---- Create and join

/// An arrow selector: a value shown between a left and a right arrow.
template <class T>
class SelectPanelListViewBase : public Component {
public:
    virtual void OnPrevValue();
    virtual void OnNextValue();
    virtual void SetView(int index) = 0;
    virtual T GetSelectValue() const { return data.empty() ? T{} : data[static_cast<size_t>(_selectIndex)]; }
    void SetValue(T value);
    int SelectIndex() const { return _selectIndex; }

protected:
    void Bind(Refs& refs) override;
    void Awake() override;

    Ref<Label> Txt_SelectValue;
    Ref<Button> Btn_Left, Btn_Right;
    int _selectIndex = 0;
    std::vector<T> data;
};

class GuildLevelSelectPanelListView final : public SelectPanelListViewBase<int> {
public:
    void SetView(int index) override;

private:
    void Awake() override;
};

class GuildTypeSelectPanelListView final : public SelectPanelListViewBase<GuildType> {
public:
    void SetView(int index) override;
    void SetData();
};

/// The create panel of the join face.
class GuildPanel_GuildCreateView final : public Component {
public:
    void Construct(UserData& userData, IIndicator& indicator, FundController& fundManager);

    void Show();
    void SetView(int index);
    void OnScrollShow();
    void OnScrollHide();
    void CreateGuild();

private:
    void Bind(Refs& refs) override;
    Task<> CreateGuildAsync();

    Ref<TextField> inputField_GuildName, inputField_GuildDesc;
    Ref<Button> Btn_LogoEdit, Btn_GuildCreate;
    Ref<Sprite> Image_SelectLogoBG, Image_SelectLogo;
    Ref<GuildTypeSelectPanelListView> guildType;
    Ref<GuildLevelSelectPanelListView> guildLevel;
    Ref<GuideGuild> _tutorialGuild;
    IIndicator* _indicator = nullptr;
    FundController* _fundManager = nullptr;
    UserData* _userData = nullptr;
    int SelectLogoIndex = 1;
};

/// The list of guilds on the join face: the player's own, then recommendations.
class Guilds_BaseListView : public Component {
public:
    void Construct(UserData& userData, GuildController& guildManager, IIndicator& indicator);

    /// False when the server could not be asked: the list keeps what it last showed.
    virtual Task<bool> SetViewAsync();
    void ReloadData();
    void RefreshActiveCellViews();
    void ChangeData(const DataGuild& data);
    void RemoveData(const DataGuild& data);
    void SetDatas(std::vector<DataGuild> datas) { _datas = std::move(datas); }
    const std::vector<DataGuild>& Datas() const { return _datas; }

protected:
    void Bind(Refs& refs) override;
    void Awake() override;
    void SetUp();

    Prefab cellViewPrefab, cellViewGuildSearchPrefab;
    Ref<RecycleList> _scroller;
    std::vector<DataGuild> _datas;
    GuildController* _guildManager = nullptr;
    IIndicator* _indicator = nullptr;
};

class Guilds_SearchListView final : public Guilds_BaseListView {
public:
    Task<bool> SetViewAsync() override { co_return true; }
    Task<bool> SetViewAsync(std::string guildName);
};

/// The join page: the guild list and the way to the search.
class GuildPanel_GuildJoinListView final : public Component {
public:
    void ShowSearch();
    Task<> SetViewAsync();
    void Show();
    void OnHide();
    void SetViewJoinList();
    void OnScrollShow();
    void OnScrollHide();
    void TryHideTutorial();

    void Construct(UserData& userData);

private:
    void Bind(Refs& refs) override;
    void Awake() override;

    Ref<Guilds_BaseListView> uiGuildList;
    Ref<Node> goJoin, goSearch, goListNone;
    Ref<Button> Btn_SearchGuild, Btn_SearchGuildShow, Btn_SearchGuildClose;
    Ref<GuideGuild> _tutorialGuild;
    GuildLocal* _guild = nullptr;
    bool _isSearch = false;
};

// ---- Members

/// The members of a guild, leader first.
class Guild_MemberListView final : public Component {
public:
    void Construct(UserData& userData, GuildController& guildManager, IIndicator& indicator);

    /// Shows this very list: the rows follow what the guild controller holds.
    void SetDatas(std::vector<std::shared_ptr<GuildMemberData>> datas) { _datas = std::move(datas); }
    void ReloadData(bool isShow);
    void RefreshActiveCellViews();
    void RemoveData(const GuildMemberData& data);
    /// Scrolls as little as brings the member's row wholly into view, gliding for `seconds`; nothing for a member
    /// not in the list.
    void ShowMember(const std::string& uid, float seconds = 0);
    void Selected(GuildMemberItemView& item);
    int GetNumberOfCells() const { return static_cast<int>(_datas.size()); }
    float GetCellViewSize(int dataIndex) const;

private:
    void Bind(Refs& refs) override;
    void Awake() override;
    void SetUp();

    Prefab cellViewPrefab;
    Ref<RecycleList> _scroller;
    std::vector<std::shared_ptr<GuildMemberData>> _datas;
    GuildController* _guildManager = nullptr;
    IIndicator* _indicator = nullptr;
    float cellViewHeight = 0;
    bool IsShowLeave = false;
};

// ---- The popup

/// The guild information tab of a player's own guild.
class GuildPanel_GuildInfoView final : public Component {
public:
    void Construct(UserData& userData, IIndicator& indicator, GuildController& guildManager);

    Task<> SetViewAsync();
    void RefreshGuildMember();
    /// The members and their count, as the guild controller holds them now. A fresh page shows the player's own
    /// row; otherwise the list glides to a member who has come since it was last shown.
    void ShowMembers(bool fresh = false);
    static std::string ToString(int level);

private:
    void Bind(Refs& refs) override;
    /// The guild's name, description, emblem and members, as the guild controller holds them.
    void ShowCard();

    Ref<Guild_MemberListView> uiGuildMemberList;
    Ref<Label> Txt_Name, Txt_Info, Txt_Type, Txt_MinLevel, Txt_GuildMember, Txt_Score;
    Ref<Button> Btn_GuildEdit, Btn_GuildExit;
    Ref<Sprite> Image_Logo, Image_LogoBG;
    IIndicator* _indicator = nullptr;
    GuildController* _guildManager = nullptr;
    /// The members the page showed last, by id.
    std::vector<std::string> _shownMembers;
};

/// The one way into every guild screen: the join face for a player in no guild, else the guild face.
class GuildPopup final : public BasePopup {
public:
    ORVALE_NESTED_ENUM(JoinTabType, None = 0, Create = 1, Join = 2, JoinRank = 3);
    ORVALE_NESTED_ENUM(GuildTabType, None = 0, Chat = 1, GuildInfo = 2, GuildRank = 3);

    void Construct(UserData& userData, IIndicator& indicator, GuildController& guildManager);

    /// Opens it; nobody waits. Without `forced` the join face opens on its Join tab.
    void SetView(bool forced);
    void SetView(JoinTabType tabType);
    Task<> SetViewAsync();
    void SetPanel();
    void SetTabController();
    void RefreshChat(bool keep);
    void AddHisstoryChat();
    void RemoveChatData(const IGuildChatData& data);
    void RefreshGuildMember();
    /// Reads the guild afresh into its page: its members and their count.
    Task<> ReloadGuildInfo();
    void HideChatDown();
    void SettingRequestTimer();
    void HelpRequestTimer(Ref<Label> text, DateTime endTime);
    void TimerComplete() { SettingRequestTimer(); }
    void OnCount(int value);
    /// The guild face stands open on its chat page.
    bool ChatInFront() const;
    Task<> SetChatMenu(bool show);
    Task<> ChatSendOn();
    /// Sends the emoticon of that number; one that did not go is told, as a line is.
    static Task<> SendEmoticon(Owner owner, int index);
    Task<> OnBtnEnergy();
    void OnBtnEnergyDisable();
    void OnBtnEnergyDelay();
    void OnBtnChatDown() { RefreshChat(false); }
    void OnChatInputValueChange(const std::string& text);
    void OnSelectionChange_Join();
    void OnSelectionChange_Guild();
    void OnSelectionHide();
    bool IsJoinFace() const { return _isJoin; }

private:
    void Bind(Refs& refs) override;
    void OnStartShow() override;
    void OnStartHide() override;
    Task<> Open(bool forced);
    /// Shows the join face for a player in no guild, else the guild face.
    void ShowFaces(bool forced);
    void OpenChatInput();
    void OpenProfileFirst();
    void ShowRemaining(const Ref<Label>& text, double seconds);

    Ref<Guild_ChatListView> uiGuildChatList;
    Ref<Pager> ScrollRectJoin, ScrollRectGuild;
    Ref<Guild_TabControllerView> JoinTabController, GuildTabController;
    Ref<Node> goPanelJoin, goPanelGuild, goChatInputField;
    Ref<TextField> inputFieldChat;
    Ref<Node> goEnergeOn, goEnergeOff, goEnergeDisable, goChatBtns, goServerConnecting;
    Ref<Label> TxtRequestTime;
    std::vector<JoinTabType> JoinPanel_TabList;
    std::vector<GuildTabType> GuildPanel_TabList;
    Ref<Button> Btn_Emoticon, Btn_Chat, Btn_ChatSend, Btn_Energe, Btn_EnergeDisable, Btn_EnergeDelay, Btn_ChatDown;
    Ref<Node> goChatView;
    Ref<GuildPanel_GuildJoinListView> uiGuildJoinList;
    Ref<GuildPanel_GuildInfoView> uiGuildInfo;
    Ref<GuildPanel_GuildCreateView> uiGuildCreate;
    Ref<Guild_EmoticonViewView> _uiViewGuildEmoticonView;
    Ref<GuideGuild> _tutorialRequestEnergy;
    Ref<Node> RedPoint;
    JoinTabType _currentJoinPanelTabType = JoinTabType::Join;
    GuildTabType _currentGuildInfoPanelTabType = GuildTabType::GuildInfo;
    bool CheckVisible = false;
    ProfileDataLocal* _profileDataLocal = nullptr;
    UserData* _userData = nullptr;
    IIndicator* _indicator = nullptr;
    GuildController* _guildManager = nullptr;
    bool _isJoin = true;
    /// Opened, and not closed since.
    bool _open = false;
    JoinTabType _forceJoinPanelTabType = JoinTabType::Join;
    Lifetime tabTimer{this};
    GuildLocal* guild = nullptr;
    std::vector<std::string> _joinTabNames, _guildTabNames;
};

}  // namespace orvale
