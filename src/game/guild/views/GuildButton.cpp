#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsController.h"
#include "game/app/GameSoundController.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/MainThreadDispatcher.h"
#include "game/foundation/TimeUtil.h"
#include "game/guild/ChatController.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/guild/views/GuildViewRules.h"
#include "game/guild/views/GuildViews.h"
#include "game/net/NetWorkController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/tutorial/IContentPossible.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/ScreenController.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "platform/Network.h"

namespace orvale {

// ---- Hints

namespace {
constexpr double TurnCheckSeconds = 0.5;
}

void GuideGuild::Bind(Refs& refs) {
    GuideUI::Bind(refs);
    refs("tutorialType", _tutorialTypeName);
}

void GuideGuild::Construct(UserData& userData) {
    _guild = userData.Guild.get();
    _tutorialType = EnumFromName<TutorialType>(_tutorialTypeName).value_or(TutorialType::ClickGuildButton);
    _term = Format("GuideGuild_{0}", static_cast<int>(_tutorialType));
    if (_text) _text->SetTerm(_term);
    // Closed by the player, a hint waits for no turn.
    if (_buttonHide)
        _buttonHide->OnClick().Subscribe(this, [this] {
            _turn.Clear();
            SetActive(false);
        });
}

void GuideGuild::OnOff(bool onOff) {
    if (!_guild) return SetActive(false);
    if (onOff && !forceHide) {
        const bool mine = _guild->CurrentTutorialIndex.Value() == static_cast<int>(_tutorialType);
        if (mine && _tutorialType == TutorialType::ClickGuildButton) return WaitForTurn();
        if (mine) TryStartWriter();
        SetActive(mine);
        return;
    }
    _turn.Clear();
    SetActive(false);
    forceHide = !onOff;
}

void GuideGuild::WaitForTurn() {
    _turn.Clear();
    const auto decide = [this] {
        if (forceHide || _guild->CurrentTutorialIndex.Value() != static_cast<int>(_tutorialType)) {
            _turn.Clear();
            return SetActive(false);
        }
        // One hand at a time: two hints of the town would stand over each other.
        const bool wait = AnotherHintShown();
        if (!wait && !ActiveSelf()) TryStartWriter();
        SetActive(!wait);
    };
    decide();
    Clock::Interval(TurnCheckSeconds).Subscribe(_turn, decide);
}

bool GuideGuild::AnotherHintShown() const {
    return std::ranges::any_of(Shown(), [this](const GuideUI* hint) { return hint != this; });
}

void GuideGuild::Raise(GuildLocal& guild, int upTo, int step) {
    guild.CurrentTutorialIndex = GuildViewRules::RaiseTutorial(guild.CurrentTutorialIndex.Value(), upTo, step);
}

ORVALE_COMPONENT(GuideGuild)

namespace {

/// Steps 4 and 5 of a tap on the guild button: past the first steps of the tutorial the popup opens as it
/// usually does, before them on its Create tab.
void OpenGuild(GuildLocal& guild) {
    const auto popup = UIViewController::GetView<GuildPopup>(ViewDB::Guild, false);
    if (!popup) return;
    if (guild.CurrentTutorialIndex.Value() > 1) return popup->SetView(false);
    guild.CurrentTutorialIndex = 1;
    popup->SetView(GuildPopup::JoinTabType::Create);
}

}  // namespace

// ---- The lobby button

class GuildButton final : public Component {
public:
    void Construct(IIndicator& indicator, IContentPossible& contentPossible, UserData& userData,
                   GuildController& guildManager) {
        _indicator = &indicator;
        _userData = &userData;
        _guild = userData.Guild.get();
        _profileData = userData.ProfileData.get();
        _guildManager = &guildManager;
        GetComponent<Button>()->OnClick().Subscribe(this, [this] { OnGuildButtonClicked(); });
        // Its hint is asked to show each time the button comes on (OnEnable).
        contentPossible.ObsPossibleGuild().Subscribe(this, [this](bool open) { SetActive(open); });
        // The hint that says the guilds are open waits for the level that opens them.
        // Below it the button stands locked, and a tap tells the level.
        userData.Level.Subscribe(this, [this](int) {
            GetNode()->Set("locked", !Welcomes());
            if (ActiveInHierarchy() && Welcomes()) _tutorialGuild->OnOff(true);
        });
        LoadGuildData();
    }

    /// Below the guilds' level a tap only tells the level; nothing invites it then.
    bool Welcomes() const { return _userData->Level.Value() >= GuildViewRules::GuildLevel; }

    void SettingLogoIcon(int logo) {
        if (!Image_SelectLogo) return Log::Error("Image_SelectLogo == null");
        SetViewLogo(logo);
    }

    void SetViewLogo(int index) {
        const bool none = index < 1 || index > GuildController::GUILD_LOG;
        Image_SelectLogoGuildBG->SetActive(!none);
        _defaultImage->SetActive(none);
        if (none) {
            Image_SelectLogo->SetSprite("Ui_Icon_Clubs");
            Image_SelectLogo->GetNode()->SetScale(1.3f);
            return;
        }
        GuildViews::ShowLogo(Image_SelectLogo, Image_SelectLogoGuildBG, index);
        Image_SelectLogo->GetNode()->SetScale(1);
    }

    void OnGuildButtonClicked() {
        _tutorialGuild->OnOff(false);
        GameSoundController::PlayClick();
        if (!Welcomes()) {
            // Beside the button, where the player who tapped it looks.
            BubbleupNoticeView::ToastBeside(
                this, AppUtils::LocFormat("UIGuildEnergy_JoinGuildLevel", GuildViewRules::GuildLevel));
            return;
        }
        if (!_profileData->NickName.Value().empty()) return OpenGuild(*_guild);
        UIViewController::ShowView(
            ViewDB::SetProfile,
            {ProfilePopupOpenedBy::Tutorial_Guild, std::function<void()>([guild = _guild] { OpenGuild(*guild); })});
    }

private:
    void Bind(Refs& refs) override {
        refs.Optional("Image_SelectLogo", Image_SelectLogo);
        refs("defaultImage", _defaultImage);
        refs("Image_SelectLogoGuildBG", Image_SelectLogoGuildBG);
        refs("tutorialGuild", _tutorialGuild);
    }
    void OnEnable() override {
        if (!_guildManager) return;
        const bool open = _guildManager->IsGuildOpened();
        SetActive(open);
        if (open && Welcomes()) _tutorialGuild->OnOff(true);
    }

    Task<> LoadGuildData() {
        // The emblem of the guild that the save knows shows at once; the server's word follows once it answers.
        GuildIdController::Instance().ReactiveLogo.Subscribe(this, [this](int logo) { SettingLogoIcon(logo); });
        if (GuildIdController::Instance().EmptyId()) _guildManager->ShowSavedGuild();
        // Offline there is nothing to ask: the button keeps the guild it knows until the next start.
        if (!Network::IsReachable()) co_return;
        co_await NetWorkController::RetryUntilDone(this, [this] { return ReadGuild(); });
    }

    /// Whether the server answered. The chat is connected after the first try, and again once the server has told
    /// of another guild than the save's.
    Task<bool> ReadGuild() {
        const std::string before = GuildIdController::Instance().Id;
        co_await _guildManager->ReqGuildList(false);
        const bool answered = NetWorkController::IsNetworkAvailable();
        if (answered) co_await _guildManager->GetGuildInfo("");
        if (const auto& guild = _guildManager->guildInfoData.guild; guild && !GuildIdController::Instance().Id.empty())
            GuildIdController::Instance().SetLogo(guild->Logo);
        if (ChatController::Instance && (!_chatAsked || before != GuildIdController::Instance().Id))
            ChatController::Instance->ReConnect(true);
        _chatAsked = true;
        co_return answered;
    }

    Ref<Sprite> Image_SelectLogo, Image_SelectLogoGuildBG;
    Ref<Node> _defaultImage;
    Ref<GuideGuild> _tutorialGuild;
    IIndicator* _indicator = nullptr;
    UserData* _userData = nullptr;
    GuildLocal* _guild = nullptr;
    ProfileDataLocal* _profileData = nullptr;
    GuildController* _guildManager = nullptr;
    bool _chatAsked = false;
};

ORVALE_COMPONENT(GuildButton)

// ---- Red marks

/// The red number on guild entries: the bingo's waiting actions while it runs, else a mark for a player in no
/// guild.
class GuildButtonRedPoint final : public Component {
public:
    void Construct(UserData& userData, ScreenController& screenController) {
        _userData = &userData;
        userData.Level.Subscribe(this, [this](int) { GetbingoRedInfo(); });
        IsPreviewEnable().Subscribe(this, [this](bool) { GetbingoRedInfo(); });
        GuildBingoPopup::IsEventEnabled().Subscribe(this, [this](bool) { GetbingoRedInfo(); });
        screenController.ScreenState().Subscribe(this, [this](ScreenState state) {
            if (state == ScreenState::Lobby) GetbingoRedInfo();
        });
    }

    /// Whether the player is in no guild, each time that changes.
    Stream<bool> IsPreviewEnable() {
        return TimeUtil::IntervalRemainTime()
            .StartWith(Unit{})
            .Select([] { return GuildIdController::Instance().Id.empty(); })
            .DistinctUntilChanged();
    }

    void GetbingoRedInfo() {
        if (!_userData) return;
        if (GuildBingoPopup::IsBingoEnabled() && _userData->Level.Value() > 5) {
            const int count = GuildBingoPopup::RedCount();
            redPoint->SetActive(count > 0);
            pointCount->SetText(count);
            return;
        }
        // A plain dot that invites a player in no guild to join one, once the guilds take them: a count shows only
        // above 0.
        const bool open = _userData->Level.Value() >= GuildViewRules::GuildLevel;
        redPoint->SetActive(open && GuildIdController::Instance().Id.empty());
        pointCount->SetText("");
    }

private:
    void Bind(Refs& refs) override {
        refs("redPoint", redPoint);
        refs("pointCount", pointCount);
    }
    void OnEnable() override { GetbingoRedInfo(); }
    void OnDisable() override { GetbingoRedInfo(); }

    Ref<Node> redPoint;
    Ref<Label> pointCount;
    UserData* _userData = nullptr;
};

/// The mark without a number: chat entries the player has not seen.
class GuildRedBadget final : public Component {
public:
    void Construct(GuildController& guildManager) {
        SetActive(false);
        guildManager.PendingShowCnt.Subscribe(this, [this](int value) { OnCount(value); });
    }
    void OnCount(int value) {
        MainThreadDispatcher::Dispatch([badge = Ref<GuildRedBadget>(this), value] {
            if (badge) badge->SetActive(value > 0);
        });
    }
};

ORVALE_COMPONENT(GuildButtonRedPoint)
ORVALE_COMPONENT(GuildRedBadget)

// ---- The tutorial's choice

/// Offered to a player who has not found a guild yet: found one, or look for one.
class GuideGuildPopup final : public BasePopup {
public:
    void Construct(UserData& userData) {
        _guild = userData.Guild.get();
        _btnCreate->OnClick().Subscribe(this, [this] {
            GuideGuild::Raise(*_guild, 3, 3);
            Hide(true);
            if (const auto popup = UIViewController::GetView<GuildPopup>(ViewDB::Guild, false))
                popup->SetView(GuildPopup::JoinTabType::Create);
        });
        _btnJoin->OnClick().Subscribe(this, [this] {
            GuideGuild::Raise(*_guild, 2, 2);
            Hide(true);
            if (const auto popup = UIViewController::GetView<GuildPopup>(ViewDB::Guild, false)) popup->SetView(false);
        });
    }

private:
    void Bind(Refs& refs) override {
        BasePopup::Bind(refs);
        refs("btnCreate", _btnCreate);
        refs("btnJoin", _btnJoin);
    }

    Ref<Button> _btnCreate, _btnJoin;
    GuildLocal* _guild = nullptr;
};

ORVALE_COMPONENT(GuideGuildPopup)

}  // namespace orvale
