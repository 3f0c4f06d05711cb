#include <cmath>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pager.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextField.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/data/AtlasConfig.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/MainThreadDispatcher.h"
#include "game/friends/NakamaFriendService.h"
#include "game/guild/ChatController.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildHelpListController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/GuildMessages.h"
#include "game/guild/views/GuildViewRules.h"
#include "game/guild/views/GuildViews.h"
#include "game/net/ServerClock.h"
#include "game/net/UidController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/Indicator.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"

#include <algorithm>

namespace orvale {

// ---- Shared by the guild screens

void GuildViews::Toast(std::string_view term) {
    BubbleupNoticeView::Toast(AppUtils::LocFormat(term), GuildController::GUILD_NOTICE_POS);
}

void GuildViews::ShowLogo(const Ref<Sprite>& logo, const Ref<Sprite>& background, int index) {
    if (index < 1 || index > GuildController::GUILD_LOG) return;
    if (logo) logo->SetSprite(GuildViewRules::LogoSprite(index));
    if (background) background->SetSprite(GuildController::ImageName(index));
}

void GuildViews::ShowProfile(const Ref<Sprite>& picture, int profileImage) {
    if (picture) picture->SetSprite(AtlasConfig::GetProfileIcon(profileImage));
}

namespace {

// The description that the server gives the townsfolk's own guilds.
constexpr std::string_view ResidentDescription = "GuildDesc_Resident_";

bool IsResidentTerm(const DataGuild& guild) {
    return !guild.NameKey.empty() && guild.Comment.starts_with(ResidentDescription) &&
           AppUtils::CheckLocKey(guild.Comment);
}

}  // namespace

void GuildViews::ShowDescription(const Ref<Label>& text, const DataGuild& guild) {
    if (IsResidentTerm(guild)) text->SetTerm(guild.Comment);
    else text->SetPlainText(guild.Comment);
}

std::string GuildViews::DescriptionText(const DataGuild& guild) {
    return IsResidentTerm(guild) ? AppUtils::LocFormat(guild.Comment) : guild.Comment;
}

// ---- Tabs

void Guild_TabControllerView::OnTabClicked(int tabIndex) {
    if (tabIndex == 2) {
        // Said beside the tab that is not open yet, where the player who tapped it is looking.
        BubbleupNoticeView::ToastBeside(TabButton(tabIndex), AppUtils::LocFormat("Text_ComingSoon2"));
        return;
    }
    SnapScrollTabController::OnTabClicked(tabIndex);
}

ORVALE_COMPONENT(Guild_TabControllerView)

// ---- The information tab

void GuildPanel_GuildInfoView::Bind(Refs& refs) {
    refs("uiGuildMemberList", uiGuildMemberList);
    refs("Txt_Name", Txt_Name);
    refs("Txt_Info", Txt_Info);
    refs("Txt_Type", Txt_Type);
    refs("Txt_MinLevel", Txt_MinLevel);
    refs("Txt_GuildMember", Txt_GuildMember);
    refs("Txt_Score", Txt_Score);
    refs("Btn_GuildEdit", Btn_GuildEdit);
    refs("Btn_GuildExit", Btn_GuildExit);
    refs("Image_Logo", Image_Logo);
    refs("Image_LogoBG", Image_LogoBG);
}

void GuildPanel_GuildInfoView::Construct(UserData&, IIndicator& indicator, GuildController& guildManager) {
    _indicator = &indicator;
    _guildManager = &guildManager;
    Btn_GuildEdit->OnClick().Subscribe(this, [] {
        GameSoundController::PlayClick();
        UIViewController::ShowView(ViewDB::GuildEdit);
        GuildViews::OpenGuildEdit();
    });
    Btn_GuildExit->OnClick().Subscribe(this, [] {
        GameSoundController::PlayClick();
        UIViewController::ShowView(ViewDB::GuildLeave);
    });
}

std::string GuildPanel_GuildInfoView::ToString(int level) { return GuildViewRules::LevelText(level); }

Task<> GuildPanel_GuildInfoView::SetViewAsync() {
    GuildController& guilds = *_guildManager;
    // The card the game last read, or the save's, shows while the server is asked.
    if (guilds.guildInfoData.guild && guilds.guildInfoData.guild->UniqueID == GuildIdController::Instance().Id)
        ShowCard();
    // A failed reply keeps the guild as it was: only an answer that lacks the player means the player is out.
    const bool loaded = co_await guilds.ReqGuildInfo("");
    if (!loaded) co_return;
    const std::string me = UidController::Instance().Id();
    if (!guilds.IsInMember(me) || !guilds.guildInfoData.guild) {
        GuildIdController::Instance().SetId("");
        GuildIdController::Instance().SetLogo(0);
        if (ChatController::Instance) ChatController::Instance->Disconnect();
        guilds.InitGuildInfo();
        if (const auto popup = UIViewController::GetView<GuildPopup>(ViewDB::Guild, false)) popup->SetView(false);
        co_return;
    }
    ShowCard();
}

void GuildPanel_GuildInfoView::ShowCard() {
    GuildController& guilds = *_guildManager;
    const std::string me = UidController::Instance().Id();
    const DataGuild& guild = *guilds.guildInfoData.guild;
    Txt_Name->SetPlainText(guild.ShownName());
    if (guild.Comment.empty()) Txt_Info->SetTerm("UIGuild_InputGuildDesc");
    else GuildViews::ShowDescription(Txt_Info, guild);
    Txt_Type->SetText(GuildTypeConvertToString::ToName(guild.Type));
    Txt_MinLevel->SetText(ToString(guild.MinimumLevel));
    Txt_Score->SetText(guild.GuildScore);
    GuildViews::ShowLogo(Image_Logo, Image_LogoBG, guild.Logo);
    const GuildMemberType role = guilds.FindMemberType(me);
    Btn_GuildEdit->SetActive(role == GuildMemberType::Leader || role == GuildMemberType::SubLeader);
    ShowMembers(true);
    GuildIdController::Instance().SetLogo(guild.Logo);
}

void GuildPanel_GuildInfoView::ShowMembers(bool fresh) {
    const auto& members = _guildManager->GuildMemberList();
    uiGuildMemberList->SetDatas(members);
    Txt_GuildMember->SetText(Format("{0}/{1}", members.size(), GuildViewRules::MemberLimit));
    uiGuildMemberList->ReloadData(false);
    // The order is by role and level, so a newcomer, and the player in a guild of higher levels, stand low in the
    // list: the page shows where the player is, and then who has come.
    std::string newcomer;
    std::vector<std::string> shown;
    for (const auto& member : members) {
        if (!member) continue;
        shown.push_back(member->UID);
        if (newcomer.empty() && std::ranges::find(_shownMembers, member->UID) == _shownMembers.end())
            newcomer = member->UID;
    }
    const bool first = fresh || _shownMembers.empty();
    _shownMembers = std::move(shown);
    if (first) uiGuildMemberList->ShowMember(UidController::Instance().Id());
    else if (!newcomer.empty())
        uiGuildMemberList->ShowMember(newcomer, uiGuildMemberList->GetNode()->ActiveInHierarchy() ? 0.4f : 0);
}

void GuildPanel_GuildInfoView::RefreshGuildMember() { uiGuildMemberList->RefreshActiveCellViews(); }

ORVALE_COMPONENT(GuildPanel_GuildInfoView)

// ---- The popup

void GuildPopup::Bind(Refs& refs) {
    BasePopup::Bind(refs);
    refs("uiGuildChatList", uiGuildChatList);
    refs("ScrollRectJoin", ScrollRectJoin);
    refs("ScrollRectGuild", ScrollRectGuild);
    refs("JoinTabController", JoinTabController);
    refs("GuildTabController", GuildTabController);
    refs("goPanelJoin", goPanelJoin);
    refs("goPanelGuild", goPanelGuild);
    refs("goChatInputField", goChatInputField);
    refs("inputFieldChat", inputFieldChat);
    refs("goEnergeOn", goEnergeOn);
    refs("goEnergeOff", goEnergeOff);
    refs("goEnergeDisable", goEnergeDisable);
    refs("goChatBtns", goChatBtns);
    refs("goServerConnecting", goServerConnecting);
    refs("TxtRequestTime", TxtRequestTime);
    refs("JoinPanel_TabList", _joinTabNames);
    refs("GuildPanel_TabList", _guildTabNames);
    refs("Btn_Emoticon", Btn_Emoticon);
    refs("Btn_Chat", Btn_Chat);
    refs("Btn_ChatSend", Btn_ChatSend);
    refs("Btn_Energe", Btn_Energe);
    refs("Btn_EnergeDisable", Btn_EnergeDisable);
    refs("Btn_EnergeDelay", Btn_EnergeDelay);
    refs("Btn_ChatDown", Btn_ChatDown);
    refs("goChatView", goChatView);
    refs("uiGuildJoinList", uiGuildJoinList);
    refs("uiGuildInfo", uiGuildInfo);
    refs("uiGuildCreate", uiGuildCreate);
    refs("uiViewGuildEmoticonView", _uiViewGuildEmoticonView);
    refs("tutorialRequestEnergy", _tutorialRequestEnergy);
    refs("RedPoint", RedPoint);
}

void GuildPopup::Construct(UserData& userData, IIndicator& indicator, GuildController& guildManager) {
    _userData = &userData;
    _indicator = &indicator;
    _guildManager = &guildManager;
    _profileDataLocal = userData.ProfileData.get();
    guild = userData.Guild.get();
    for (const auto& name : _joinTabNames)
        JoinPanel_TabList.push_back(EnumFromName<JoinTabType>(name).value_or(JoinTabType::None));
    for (const auto& name : _guildTabNames)
        GuildPanel_TabList.push_back(EnumFromName<GuildTabType>(name).value_or(GuildTabType::None));

    inputFieldChat->OnEndEdit().Subscribe(this, [this](const std::string&) { ChatSendOn(); });
    inputFieldChat->OnValueChanged().Subscribe(this, [this](const std::string& text) { OnChatInputValueChange(text); });
    Btn_Chat->OnClick().Subscribe(this, [this] { OpenChatInput(); });
    // The field may have ended its edit, and sent, as the press took its focus: then there is nothing left to send.
    Btn_ChatSend->OnClick().Subscribe(this, [this] {
        if (goChatInputField->ActiveSelf()) ChatSendOn();
    });
    Btn_Emoticon->OnClick().Subscribe(this, [this] { _uiViewGuildEmoticonView->SetView(); });
    Btn_Energe->OnClick().Subscribe(this, [this] {
        Btn_Energe->SetInteractable(false);
        GuideGuild::Raise(*guild, 5, 6);
        _tutorialRequestEnergy->OnOff(false);
        OnBtnEnergy();
    });
    Btn_EnergeDisable->OnClick().Subscribe(this, [this] { OnBtnEnergyDisable(); });
    Btn_EnergeDelay->OnClick().Subscribe(this, [this] { OnBtnEnergyDelay(); });
    Btn_ChatDown->OnClick().Subscribe(this, [this] { OnBtnChatDown(); });
    uiGuildChatList->IsScrollEnd.Subscribe(this, [this](bool end) {
        if (end) HideChatDown();
    });
    ScrollRectJoin->OnPageChanged().Subscribe(this, [this](int) { OnSelectionChange_Join(); });
    ScrollRectGuild->OnPageChanged().Subscribe(this, [this](int) { OnSelectionChange_Guild(); });

    // What the chat controller tells an open popup.
    MessageBus::Receive<GuildChatChanged>().Subscribe(
        this, [this](const GuildChatChanged& change) { RefreshChat(change.keep); });
    MessageBus::Receive<GuildRequestTimerChanged>().Subscribe(this, [this] { SettingRequestTimer(); });
    MessageBus::Receive<GuildHistoryAdded>().Subscribe(this, [this] { AddHisstoryChat(); });
    MessageBus::Receive<GuildViewRebuild>().Subscribe(this, [this] { SetView(false); });
    MessageBus::Receive<GuildMembersChanged>().Subscribe(this, [this] {
        if (!GuildIdController::Instance().Id.empty() && _guildManager->guildInfoData.guild) uiGuildInfo->ShowMembers();
    });

    SettingRequestTimer();
    if (const Ref<ChatController> chat = ChatController::Instance) {
        // While the chat waits to try the server again, the player may still talk: the lines wait for it, marked.
        const auto show = [this, chat](bool) {
            if (chat) SetChatMenu(chat->JoinGuildChat().Value() || chat->Away().Value());
        };
        chat->JoinGuildChat().Subscribe(this, show);
        chat->Away().Subscribe(this, show);
    }
    guildManager.PendingShowCnt.Subscribe(this, [this](int count) { OnCount(count); });
}

void GuildPopup::OpenProfileFirst() {
    UIViewController::ShowView(ViewDB::SetProfile, {ProfilePopupOpenedBy::Tutorial_Guild,
                                                    std::function<void()>([popup = Ref<GuildPopup>(this)] {
                                                        // The name is set: the data are loaded, and the popup waits to
                                                        // be opened again.
                                                        if (popup) popup->SetViewAsync();
                                                    })});
}

void GuildPopup::SetView(bool forced) {
    if (_profileDataLocal->NickName.Value().empty()) {
        OpenProfileFirst();
        return;
    }
    Open(forced);
}

void GuildPopup::SetView(JoinTabType tabType) {
    _forceJoinPanelTabType = tabType;
    if (_profileDataLocal->NickName.Value().empty()) OpenProfileFirst();
    else SetView(true);
}

Task<> GuildPopup::Open(bool forced) {
    // The popup opens at once on what the game last read, or on the guild the save knows, and the server's word
    // follows: a server that sleeps holds neither the popup nor the rest of the game.
    if (GuildIdController::Instance().Id.empty()) _guildManager->ShowSavedGuild();
    // The chat, too, shows what it last read until the server's history comes.
    if (ChatController::Instance) ChatController::Instance->ShowSavedLines();
    ShowFaces(forced);
    const bool join = _isJoin;
    // The guild shows the others the name the server holds, in its lines and its member list.
    co_await NakamaFriendService::Instance().HandOverProfile(_profileDataLocal->NickName.Value(),
                                                             _profileDataLocal->Profile.Value());
    co_await SetViewAsync();
    // The server's answer may call for the other face: the player found in a guild, or in none.
    if (_open && join != GuildIdController::Instance().Id.empty()) ShowFaces(forced);
    if (!ChatController::Instance) co_return;
    co_await ChatController::Instance->ReConnect(false);
    // The request's wait is judged on the server's clock as it is now, however the game's has moved since.
    if (co_await ChatController::Instance->ReadServerClock()) SettingRequestTimer();
}

void GuildPopup::ShowFaces(bool forced) {
    _open = true;
    _isJoin = GuildIdController::Instance().Id.empty();
    if (!forced) _forceJoinPanelTabType = JoinTabType::Join;
    SetPanel();
    uiGuildJoinList->Show();
    uiGuildCreate->Show();
    uiGuildChatList->Show();
    Show(true);
    SetTabController();
    // The opening page counts as selected, so its hint shows too.
    if (_isJoin) OnSelectionChange_Join();
    else OnSelectionChange_Guild();
}

Task<> GuildPopup::SetViewAsync() {
    if (GuildIdController::Instance().Id.empty()) co_await uiGuildJoinList->SetViewAsync();
    if (!GuildIdController::Instance().Id.empty()) {
        co_await uiGuildInfo->SetViewAsync();
        _guildManager->GuildChatRefresh();
        uiGuildChatList->SetViewAsync();
    }
}

void GuildPopup::SetPanel() {
    goPanelJoin->SetActive(_isJoin);
    goPanelGuild->SetActive(!_isJoin);
    if (!_isJoin) ScrollRectGuild->AssignPages();
    else ScrollRectJoin->AssignPages();
}

void GuildPopup::SetTabController() {
    if (_isJoin) {
        _currentJoinPanelTabType = _forceJoinPanelTabType;
        const auto found = std::ranges::find(JoinPanel_TabList, _currentJoinPanelTabType);
        if (found != JoinPanel_TabList.end())
            JoinTabController->OnTabClicked(static_cast<int>(found - JoinPanel_TabList.begin()));
        return;
    }
    _currentGuildInfoPanelTabType = GuildTabType::Chat;
    const auto found = std::ranges::find(GuildPanel_TabList, GuildTabType::Chat);
    if (found == GuildPanel_TabList.end()) return;
    const int position = static_cast<int>(found - GuildPanel_TabList.begin());
    GuildTabController->OnTabClicked(position);
    if (position == 0) RefreshChat(false);
}

void GuildPopup::OpenChatInput() {
    // The field takes the bar under the lines, which stay where they are: no keyboard comes up over them.
    goChatInputField->SetActive(true);
    goChatView->SetAnchoredPosition({0, 0});
    inputFieldChat->Focus();
}

void GuildPopup::OnChatInputValueChange(const std::string& text) {
    // At most 100 bytes of UTF-8, cut between whole characters.
    if (static_cast<int>(text.size()) > GuildViewRules::ChatMaxBytes)
        inputFieldChat->SetText(Strings::ByteRange(text, 0, GuildViewRules::ChatMaxBytes));
}

namespace {

/// One toast however many lines wait while it shows.
void ToastOnce(std::string_view term) {
    const std::string text = AppUtils::LocFormat(term);
    if (const auto& view = BubbleupNoticeView::Instance) {
        if (std::ranges::count(view->LiveTexts(), text) > 0) return;
    }
    GuildViews::Toast(term);
}

}  // namespace

Task<> GuildPopup::ChatSendOn() {
    const std::string message = GuildViewRules::TrimSpaces(inputFieldChat->Text());
    inputFieldChat->SetText("");
    goChatInputField->SetActive(false);
    goChatView->SetAnchoredPosition({0, 0});
    if (message.empty() || !ChatController::Instance) co_return;
    // The line goes into the list at once, marked until the server has it; the field is free for the next.
    const Ref<ChatController> chat = ChatController::Instance;
    const bool sent = co_await chat->Send(message, false);
    if (!chat) co_return;
    if (sent) {
        AnalyticsController::LogEvent_GUILD_CHAT(_guildManager->guildInfoData.guild.get(), message);
        // The others read the line as it was written down: the sender learns what of it they will not see.
        if (GuildViewRules::HidesMore(message, chat->LastRelayed())) GuildViews::Toast("UIGuildChat_LinksHidden");
    } else if (chat->LastKept()) {
        ToastOnce("UIGuildChat_WillSend");
    } else if (inputFieldChat->Text().empty()) {
        // Refused: the line comes back to the field, to be mended or sent again.
        inputFieldChat->SetText(message);
    }
}

Task<> GuildPopup::SendEmoticon(Owner, int index) {
    if (!ChatController::Instance) co_return;
    const Ref<ChatController> chat = ChatController::Instance;
    const bool sent = co_await chat->Send(Format("Emoticon_{0}", index), true);
    // An emoticon that could not go yet waits in the list, as a line does.
    if (!sent && chat && chat->LastKept()) ToastOnce("UIGuildChat_WillSend");
}

void GuildPopup::RefreshChat(bool keep) {
    if (!GetNode()->ActiveInHierarchy()) return;
    const bool atEnd = uiGuildChatList->IsShowLastMessage();
    uiGuildChatList->SetViewAsync();
    uiGuildChatList->RefreshActiveCellViews(keep && !atEnd);
    Btn_ChatDown->SetActive(!uiGuildChatList->IsShowLastMessage());
}

void GuildPopup::AddHisstoryChat() {
    if (GetNode()->ActiveInHierarchy()) uiGuildChatList->AddChatHistory();
}

void GuildPopup::RemoveChatData(const IGuildChatData& data) { uiGuildChatList->RemoveData(data); }

void GuildPopup::RefreshGuildMember() { uiGuildInfo->RefreshGuildMember(); }

Task<> GuildPopup::ReloadGuildInfo() { return uiGuildInfo->SetViewAsync(); }

void GuildPopup::HideChatDown() { Btn_ChatDown->SetActive(false); }

void GuildPopup::SettingRequestTimer() {
    const bool full = GuildHelpListController::GetHelps().size() > 3;
    goEnergeDisable->SetActive(full);
    if (full) {
        goEnergeOff->SetActive(false);
        goEnergeOn->SetActive(false);
        return;
    }
    // The request's time is the server's stamp, and the server judges the next one by its own clock: the wait is
    // what is left of the day on that clock, counted down on the game's.
    const TimeSpan left = GuildViewRules::EnergyRequestWaitLeft(guild->HelpRequestTime, ServerClock::Now());
    const bool waiting = left.Ticks() > 0;
    goEnergeOff->SetActive(waiting);
    goEnergeOn->SetActive(!waiting);
    if (waiting) HelpRequestTimer(TxtRequestTime, AppUtils::GetGameTime() + left);
}

void GuildPopup::ShowRemaining(const Ref<Label>& text, double seconds) {
    const int whole = static_cast<int>(seconds);
    text->SetText(whole / 60 < 1 ? AppUtils::GetDuration_Sec(static_cast<float>(whole))
                                 : AppUtils::GetDuration_Min(static_cast<float>(whole / 60)));
}

void GuildPopup::HelpRequestTimer(Ref<Label> text, DateTime endTime) {
    tabTimer.Clear();
    if (endTime <= AppUtils::GetGameTime()) {
        text->SetText(AppUtils::GetDuration_Sec(0));
        return;
    }
    // Part of a second left counts as a whole one: a countdown of none would end at once and set the timer again
    // before the clock moves, for good.
    const int seconds = static_cast<int>(std::ceil((endTime - AppUtils::GetGameTime()).TotalSeconds()));
    ShowRemaining(text, seconds);
    AppUtils::createCountDownObservable(seconds).Subscribe(
        tabTimer,
        [this, text, endTime](float left) {
            if (endTime <= AppUtils::GetGameTime()) text->SetText(AppUtils::GetDuration_Sec(0));
            else ShowRemaining(text, left);
        },
        [this] { TimerComplete(); });
}

Task<> GuildPopup::OnBtnEnergy() {
    const Ref<ChatController> chat = ChatController::Instance;
    if (!chat) co_return;
    // One request waits at a time, as one is open at a time once sent.
    if (chat->Waits(ChatMessageType::REQ_ENERGY)) {
        Btn_Energe->SetInteractable(true);
        co_return ToastOnce("UIGuildChat_WillSend");
    }
    const std::string key = Guid::New();
    const bool sent = co_await chat->SendCustomMessage(ChatMessageType::REQ_ENERGY,
                                                       HelpVerifyor(UidController::Instance().Id(), "", key));
    if (!chat) co_return;
    Btn_Energe->SetInteractable(true);
    if (sent) AnalyticsController::LogEvent_GUILD_ENERGY_REQUEST(_guildManager->guildInfoData.guild.get());
    // A request asked while the server is away waits for it, and goes by itself.
    else if (chat->LastKept()) ToastOnce("UIGuildChat_WillSend");
    else if (!chat->IsConnected()) GuildViews::Toast("UIGuild_NetworkError");
}

void GuildPopup::OnBtnEnergyDisable() { GuildViews::Toast("UIGuildEnergy_Full"); }

void GuildPopup::OnBtnEnergyDelay() { GuildViews::Toast("UIGuildEnergy_Delay"); }

namespace {

/// The position of the page in front among its siblings, the last tab for a position beyond the list.
template <class Kind>
Kind SelectedKind(const Pager& pager, const std::vector<Kind>& tabs) {
    if (tabs.empty()) return Kind::None;
    const auto page = pager.Page(pager.CurrentPage());
    const int position = page ? page->SiblingIndex() : 0;
    return tabs[std::min(static_cast<size_t>(std::max(position, 0)), tabs.size() - 1)];
}

}  // namespace

void GuildPopup::OnCount(int value) {
    MainThreadDispatcher::Dispatch([popup = Ref<GuildPopup>(this), value] {
        if (!popup) return;
        // What comes in while the player reads the chat is seen as it comes: the dot is for the other tabs.
        if (value > 0 && popup->ChatInFront()) {
            popup->_guildManager->ShownAllPendingShow();
            return;
        }
        popup->RedPoint->SetActive(value > 0);
    });
}

bool GuildPopup::ChatInFront() const {
    return CheckVisible && !_isJoin && GetNode()->ActiveInHierarchy() && goPanelGuild->ActiveInHierarchy() &&
           SelectedKind(*ScrollRectGuild, GuildPanel_TabList) == GuildTabType::Chat;
}

Task<> GuildPopup::SetChatMenu(bool show) {
    goChatBtns->SetActive(show);
    goServerConnecting->SetActive(!show);
    _uiViewGuildEmoticonView->Hide();
    co_return;
}

void GuildPopup::OnSelectionHide() {
    uiGuildJoinList->OnScrollHide();
    uiGuildCreate->OnScrollHide();
    _tutorialRequestEnergy->SetActive(false);
}

void GuildPopup::OnSelectionChange_Join() {
    if (!CheckVisible) return;
    const JoinTabType kind = SelectedKind(*ScrollRectJoin, JoinPanel_TabList);
    OnSelectionHide();
    if (kind == JoinTabType::Join) uiGuildJoinList->OnScrollShow();
    else if (kind == JoinTabType::Create) uiGuildCreate->OnScrollShow();
}

void GuildPopup::OnSelectionChange_Guild() {
    if (!CheckVisible) return;
    const GuildTabType kind = SelectedKind(*ScrollRectGuild, GuildPanel_TabList);
    OnSelectionHide();
    if (kind == GuildTabType::Chat) {
        _tutorialRequestEnergy->OnOff(true);
        _guildManager->ShownAllPendingShow();
    }
}

void GuildPopup::OnStartShow() {
    BasePopup::OnStartShow();
    ScrollRectJoin->AssignPages();
    ScrollRectGuild->AssignPages();
    SettingRequestTimer();
    RefreshChat(false);
    CheckVisible = true;
}

void GuildPopup::OnStartHide() {
    _open = false;
    uiGuildChatList->RemoveAllData();
    uiGuildJoinList->OnHide();
    BasePopup::OnStartHide();
    CheckVisible = false;
    _guildManager->ShownAllPendingShow();
}

ORVALE_COMPONENT(GuildPopup)

}  // namespace orvale
