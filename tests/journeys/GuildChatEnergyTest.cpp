#include <set>

#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/core/Clock.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/guild/ChatController.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildHelpListController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/energy/GuildEnergyCells.h"
#include "game/guild/views/GuildViews.h"
#include "game/net/UidController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/ViewDB.h"
#include "platform/Network.h"
#include "support/BoardJourney.h"
#include "support/EnergyHelpCell.h"
#include "support/Testing.h"
#include "support/Windows.h"

namespace orvale {
namespace {

/// A player of level 8 with a nickname, in the residents' open guild.
struct GuildJourney : testing::Test {
    static constexpr int PastTheGate = 80;

    explicit GuildJourney(GameOptions options = {}) : game(std::move(options)) {}

    void StartInTheLanterns() {
        auto save = Saves::After(PastTheGate);
        save->Level = 8;
        save->ProfileData->NickName.SetValue("Ada");
        game.StartOn(*save);
        JoinTheLanterns();
    }

    void JoinTheLanterns() {
        auto& guild = game.Get<GuildController>();
        // As the guild button does: the player's own guilds first.
        Run(guild.ReqGuildList(false), "the player's guilds");
        Run(guild.ReqGuildSearchList("Lakeside Lanterns"), "the search");
        ASSERT_FALSE(guild.guildList.empty());
        const std::string id = guild.guildList.front().UniqueID;
        if (GuildIdController::Instance().Id != id) Run(guild.ReqGuildJoin(id), "the join");
        ASSERT_EQ(GuildIdController::Instance().Id, id);
        Run(guild.GetGuildInfo(id), "the members");
        Run(game.Get<ChatController>().ReConnect(true), "the chat");
        game.Wait(1);
        ASSERT_TRUE(game.Get<ChatController>().IsConnected());
    }

    template <class T>
    void Run(Task<T> task, std::string_view what) {
        game.Until([&] { return task.IsDone(); }, what);
    }

    /// The residents' rounds come every ten minutes of the server's clock, each with one help.
    void ResidentsHelp(int rounds) {
        for (int i = 0; i < rounds; ++i) {
            Calendar::Jump(TimeSpan::FromMinutes(10));
            Run(game.Get<GuildController>().ReqGuildInfo(""), "a look at the guild");
            game.Wait(1);
        }
    }

    std::shared_ptr<GuildChatEnergyData> MyRequest() {
        for (const auto& [key, entry] : game.Get<GuildController>().DicGuildChatList()) {
            if (entry->Type == ChatType::Energy) return std::dynamic_pointer_cast<GuildChatEnergyData>(entry);
        }
        return nullptr;
    }

    /// The residents' helps for the request, which would fill the energy tab and stand in for the button.
    void ClaimTheHelps() {
        ResidentsHelp(6);
        game.Tap("energyBar");
        game.Wait(1);
        game.Tap("ViewBuyEnergy/guildEnergyButton");
        game.Wait(1);
        if (game.Shown("ViewGuildEnergy/claimAll")) game.Tap("ViewGuildEnergy/claimAll");
        game.Wait(1);
        game.CloseViews();
    }

    static bool Toasted(const char* term) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat(term)) > 0;
    }

    Driver game;
};

TEST_F(GuildJourney, HelpsForTheRequestAreClaimedOnceFromTheEnergyPopup) {
    StartInTheLanterns();
    const std::string me = UidController::Instance().Id();
    auto& chat = game.Get<ChatController>();
    Run(chat.SendCustomMessage(ChatMessageType::REQ_ENERGY, HelpVerifyor(me, "", Guid::New())), "the request");
    game.Until([&] { return MyRequest() != nullptr; }, "the request in the chat");
    EXPECT_TRUE(game.Get<UserData>().Guild->GetHelpTime().IsSet());

    ResidentsHelp(2);
    game.Until([] { return GuildHelpListController::GetHelps().size() == 2; }, "two helps");
    EXPECT_EQ(MyRequest()->HelpCnt, 2);

    game.Tap("energyBar");
    game.Wait(1);
    ASSERT_TRUE(game.Shown("ViewBuyEnergy/guildEnergyBadge"));
    game.Tap("ViewBuyEnergy/guildEnergyButton");
    game.Wait(1);
    ASSERT_TRUE(game.Shown("ViewGuildEnergy"));
    EXPECT_EQ(game.Text("ViewGuildEnergy/totalText"), "20");
    const int energy = game.Get<UserData>().Energy.Value();
    game.Tap("ViewGuildEnergy/claimAll");
    game.Wait(2);
    EXPECT_EQ(game.Get<UserData>().Energy.Value(), energy + 20);
    EXPECT_TRUE(GuildHelpListController::GetHelps().empty());
    EXPECT_TRUE(game.Shown("ViewGuildEnergy/emptyArea"));

    // The history brings the same helps back after a restart; claimed, they are not held again.
    game.Restart();
    JoinTheLanterns();
    game.Until([&] { return MyRequest() != nullptr; }, "the request read again");
    EXPECT_TRUE(GuildHelpListController::GetHelps().empty());
}

// The chat stays at its newest line when the player's own request comes in under it, as after a line of their own.
TEST_F(GuildJourney, TheChatStaysAtItsNewestLineAfterThePlayersRequest) {
    StartInTheLanterns();
    // At the guild tutorial's last step, which asks for the request.
    game.Get<UserData>().Guild->CurrentTutorialIndex = static_cast<int>(GuideGuild::TutorialType::Request);
    // Lines enough to fill the list, whose window grows as the lesson's hint at the request goes.
    for (int line = 0; line < 8; ++line)
        Run(game.Get<ChatController>().Send(Format("line {0}", line), false), "a line");
    game.Tap("guildButton");
    game.Wait(2);
    ASSERT_TRUE(game.Shown("tutorialRequestEnergy"));
    const auto list = [] { return Targets::Find("chatList")->GetComponent<Guild_ChatListView>(); };
    ASSERT_TRUE(list()->IsShowLastMessage());
    game.Tap("btnEnerge");
    game.Until([&] { return MyRequest() != nullptr; }, "the request in the chat");
    game.Wait(2);
    EXPECT_TRUE(list()->IsShowLastMessage());
    EXPECT_FALSE(game.Shown("btnChatDown"));
}

// The guild opens with less than a second left of the day between requests: the wait shows its last second and then
// gives way to the button.
TEST_F(GuildJourney, ARequestsWaitThatEndsWithinTheSecondTurnsBackIntoTheButton) {
    StartInTheLanterns();
    game.Get<UserData>().Guild->HelpRequestTime = AppUtils::GetGameTime().AddSeconds(-86400 + 0.5);
    game.Tap("guildButton");
    game.Wait(0.2);
    EXPECT_TRUE(game.Shown("energeOff"));
    game.Wait(2);
    EXPECT_TRUE(game.Shown("energeOn"));
    EXPECT_FALSE(game.Shown("energeOff"));
}

TEST_F(GuildJourney, TheRequestIsOfferedWhenTheServerWillTakeItWhateverTheDevicesClock) {
    StartInTheLanterns();
    game.Tap("guildButton");
    game.Wait(2);
    ASSERT_TRUE(game.Shown("chatPage/energeOn"));
    game.Tap("chatPage/btnEnerge");
    game.Wait(1);
    ASSERT_TRUE(game.Shown("chatPage/energeOff"));
    game.CloseViews();

    // The device's clock is put back half a day: the game's own clock holds where it had come, the server's follows
    // the device, and so stands half a day behind the game's from then on.
    Calendar::Jump(-TimeSpan::FromHours(12));
    game.Wait(1);
    Calendar::Jump(TimeSpan::FromHours(24) + TimeSpan::FromMinutes(5));
    ClaimTheHelps();
    game.Tap("guildButton");
    game.Wait(3);
    // A day has gone by the game's clock, but not by the server's, which would refuse a new request.
    EXPECT_TRUE(game.Shown("chatPage/energeOff"));
    EXPECT_FALSE(game.Shown("chatPage/energeOn"));
    game.CloseViews();

    Calendar::Jump(TimeSpan::FromHours(12));
    ClaimTheHelps();
    game.Tap("guildButton");
    game.Wait(3);
    ASSERT_TRUE(game.Shown("chatPage/energeOn"));
    const auto before = MyRequest();
    game.Tap("chatPage/btnEnerge");
    game.Wait(2);
    // The server took it: a new request of the player's stands in the chat.
    EXPECT_TRUE(game.Shown("chatPage/energeOff"));
    const auto after = MyRequest();
    ASSERT_TRUE(after);
    EXPECT_TRUE(!before || before->Key != after->Key);
}

TEST_F(GuildJourney, AHelpGivenOfflineIsPaidAtOnceAndGoesOnceTheGuildCanBeReached) {
    StartInTheLanterns();
    auto& guild = game.Get<GuildController>();
    // Sooner or later a resident asks the guild for energy.
    std::shared_ptr<GuildChatEnergyData> request;
    for (int round = 0; round < 120 && !request; ++round) {
        ResidentsHelp(1);
        for (const auto& [key, entry] : guild.DicGuildChatList()) {
            if (entry->Type == ChatType::EnergyRequest) request = std::dynamic_pointer_cast<GuildChatEnergyData>(entry);
        }
    }
    ASSERT_TRUE(request);
    ASSERT_TRUE(request->AbleHelp);

    // The chat's list holds such cells; here one stands over the energy popup.
    const auto cell = EnergyHelpCell(game, request);
    ASSERT_TRUE(cell);
    EXPECT_EQ(game.Text("helpCell/slider"), std::to_string(request->HelpCnt) + "/5");

    const int gold = game.Get<UserData>().Gold.Value();
    const int helped = request->HelpCnt;
    Settings::Override("offline", true);
    AllowErrors();
    game.Tap("helpCell/help");
    game.Wait(12);
    // The help waits for the guild, and is the player's meanwhile: paid, and not to be given twice.
    EXPECT_TRUE(game.Get<ChatController>().Waits(ChatMessageType::HELP_ENERGY));
    EXPECT_EQ(game.Get<UserData>().Gold.Value(), gold + GuildChatReqEnergyItemView::HELP_REWARD_COIN);
    EXPECT_FALSE(request->AbleHelp);
    ASSERT_EQ(game.Get<UserData>().Guild->SetHelps.size(), 1u);
    EXPECT_EQ(game.Get<UserData>().Guild->SetHelps[0].key, request->Key);
    EXPECT_TRUE(game.Shown("helpCell/helpDisabled"));

    // Once the guild can be reached, it goes by itself, once: the request, as the history gives it again, counts it.
    Settings::Override("offline", false);
    const auto helps = [&] {
        for (const auto& [id, entry] : guild.DicGuildChatList()) {
            if (entry->Key == request->Key && entry->Type == ChatType::EnergyRequest)
                return std::dynamic_pointer_cast<GuildChatEnergyData>(entry)->HelpCnt;
        }
        return -1;
    };
    game.Until([&] { return helps() > helped; }, "the help taken");
    game.Wait(2);
    EXPECT_EQ(helps(), helped + 1);
    EXPECT_FALSE(game.Get<ChatController>().Waits(ChatMessageType::HELP_ENERGY));
    EXPECT_EQ(game.Get<UserData>().Gold.Value(), gold + GuildChatReqEnergyItemView::HELP_REWARD_COIN);
}

TEST_F(GuildJourney, TheChatKeepsTryingWhileTheNetworkIsGoneAndComesBackWithItsHistoryOnceItReturns) {
    StartInTheLanterns();
    auto& chat = game.Get<ChatController>();
    auto& guild = game.Get<GuildController>();
    const auto lines = [&] {
        std::vector<std::string> mine;
        for (const auto& [key, entry] : guild.DicGuildChatList()) {
            if (entry->Type == ChatType::Right) mine.push_back(std::dynamic_pointer_cast<GuildChatData>(entry)->Chat);
        }
        std::ranges::sort(mine);
        return mine;
    };
    Run(chat.Send("see www.x now", false), "the line");
    Run(chat.Send("Emoticon_3", true), "the emoticon");
    game.Until([&] { return lines().size() == 2; }, "both lines back from the channel");
    EXPECT_EQ(lines(), (std::vector<std::string>{"Emoticon_3", "see *** now"}));

    Settings::Override("offline", true);
    game.Wait(0.5f);
    EXPECT_FALSE(chat.JoinGuildChat().Value());
    // However long the network is gone, the chat waits to try again, and tries at once when it returns.
    game.Until([&] { return chat.IsRetrying(); }, "the retries");
    game.Wait(3);
    EXPECT_FALSE(chat.IsConnected());
    EXPECT_TRUE(chat.IsRetrying());
    Settings::Override("offline", false);
    game.Until([&] { return chat.IsConnected() && !chat.IsRetrying(); }, "the chat back");
    EXPECT_TRUE(chat.JoinGuildChat().Value());
    game.Until([&] { return lines().size() == 2; }, "the history read again");
    game.Wait(1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Emoticon_3", "see *** now"}));
}

TEST_F(GuildJourney, TheResidentsChatInThePlayersLanguageAndAPlayersWordsStandAsWritten) {
    auto save = Saves::After(PastTheGate);
    save->Level = 8;
    save->ProfileData->NickName.SetValue("Ada");
    save->Settings->SelectedLanguage = "Spanish";
    game.StartOn(*save);
    JoinTheLanterns();
    std::set<std::string> spanish;
    for (int line = 1; line <= 12; ++line)
        spanish.insert(AppUtils::LocFormat(Format("GuildChat_Resident_{0:00}", line)));
    ASSERT_NE(spanish.count("Las garzas han vuelto a los juncos."), 0u) << "the game reads Spanish";
    // A player who writes a term sees it as written.
    Run(game.Get<ChatController>().Send("GuildChat_Resident_06", false), "the line");
    ResidentsHelp(12);

    int said = 0;
    bool mine = false;
    for (const auto& [key, entry] : game.Get<GuildController>().DicGuildChatList()) {
        const auto line = std::dynamic_pointer_cast<GuildChatData>(entry);
        if (!line || GuildController::IsEmoticon(line->Chat)) continue;
        if (line->Type == ChatType::Right) {
            mine = true;
            EXPECT_EQ(line->Chat, "GuildChat_Resident_06");
        } else if (line->SenderUID.starts_with("resident-")) {
            ++said;
            EXPECT_TRUE(spanish.contains(line->Chat)) << line->Chat;
        }
    }
    EXPECT_TRUE(mine);
    EXPECT_GT(said, 0);
}

TEST_F(GuildJourney, AChatThatWaitsLongBetweenTriesTriesAtOnceWhenThePlayerOpensTheGuild) {
    StartInTheLanterns();
    auto& chat = game.Get<ChatController>();
    ASSERT_TRUE(chat.IsConnected());
    // Only the chat's server is away, for long enough that its waits have grown to their longest.
    Network::SimulateFault(BackendFault::Down, "/ws");
    game.Until([&] { return chat.IsRetrying(); }, "the retries");
    // A new socket that the game asks for meanwhile fails too, and the retries go on.
    Run(chat.ReConnect(true), "a forced reconnect");
    game.Wait(1);
    EXPECT_TRUE(chat.IsRetrying());
    const double since = Clock::RealTime();
    while (Clock::RealTime() - since < 2 * ChatController::LongestRetrySec + 5) game.Wait(1);
    EXPECT_FALSE(chat.IsConnected());
    Network::SimulateFault(BackendFault::None);
    game.Wait(1);
    EXPECT_FALSE(chat.IsConnected()) << "it waits for its turn";
    game.Tap("guildButton");
    game.Wait(1);
    EXPECT_TRUE(chat.IsConnected());
    EXPECT_FALSE(chat.IsRetrying());
}

TEST_F(GuildJourney, LinesWrittenTooFastAreRefusedWithOneToast) {
    StartInTheLanterns();
    auto& chat = game.Get<ChatController>();
    std::vector<bool> sent;
    for (int i = 0; i < 12; ++i) {
        auto task = chat.Send("hello " + std::to_string(i), false);
        Run(task, "a line");
        sent.push_back(task.Result());
    }
    game.Wait(0.2);
    // A burst of five, and two a second after it however slowly the frames run.
    EXPECT_GE(std::ranges::count(sent, true), 5);
    EXPECT_LT(std::ranges::count(sent, true), 9);
    EXPECT_EQ(std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), AppUtils::LocFormat("UIGuildChat_TooFast")),
              1);
}

// The lesson's hand points down at "Ask for energy": a tap on the hand, which the player takes for "here", asks; the
// hint's cross only closes the hint.
TEST_F(GuildJourney, ATapOnTheHandOfTheRequestsHintAsksForEnergy) {
    StartInTheLanterns();
    for (const bool byTheCross : {true, false}) {
        SCOPED_TRACE(byTheCross ? "the hint's cross" : "the hand");
        game.Get<UserData>().Guild->CurrentTutorialIndex = static_cast<int>(GuideGuild::TutorialType::Request);
        game.Tap("guildButton");
        game.Until("tutorialRequestEnergy");
        game.Wait(2);
        const Ref<Node> hint = Targets::Find("tutorialRequestEnergy");
        const Ref<Node> spot = byTheCross ? hint->FindDeep("buttonHide") : hint->FindDeep("glove");
        game.Press(Canvas::ToWindow(Targets::ScreenRect(*spot).Center()));
        game.Wait(1);
        EXPECT_FALSE(game.Shown("tutorialRequestEnergy"));
        EXPECT_EQ(MyRequest() != nullptr, !byTheCross);
        game.CloseViews();
    }
}

}  // namespace
}  // namespace orvale

namespace orvale {
namespace {

/// The buttons that take the chat up to its oldest line and down to its newest stand beside the lines' bubbles, never
/// over the end of a bubble's words, wherever the list is scrolled to.
struct ChatScrollButtons : GuildJourney, testing::WithParamInterface<Window> {
    ChatScrollButtons() : GuildJourney(WindowOf(GetParam().width, GetParam().height)) {}
};

TEST_P(ChatScrollButtons, StandBesideTheBubbles) {
    LanguageChoice::Apply(GetParam().language);
    StartInTheLanterns();
    // The player's own lines that fill a bubble's whole width, and the residents' on the other side.
    for (int line = 0; line < 3; ++line)
        Run(game.Get<ChatController>().Send(Format("{0} Hay pan recien hecho en la panaderia, pasad antes del mediodia "
                                                   "y traed la cesta grande de mimbre",
                                                   line),
                                            false),
            "a line");
    ResidentsHelp(10);
    game.Tap("guildButton");
    game.Wait(2);
    const Ref<Node> list = Targets::Find("chatList");
    ASSERT_TRUE(list);
    const auto scroller = list->GetComponent<RecycleList>();
    ASSERT_TRUE(scroller);
    // Both, as they show once older lines have come and while the list stands away from its end.
    const Ref<Node> page = list->Parent()->Parent();
    const Ref<Node> up = page->FindDeep("btn_ChatUp"), down = page->FindDeep("btnChatDown");
    ASSERT_TRUE(up && down);
    int bubbles = 0;
    for (const float share : {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f}) {
        scroller->SetScrollPosition(share * scroller->ScrollSize());
        up->SetActive(true);
        down->SetActive(true);
        game.Wait(0.3f);
        if (const char* dir = std::getenv("SHOTS"))
            game.Shot(Format("{0}/chat-{1}x{2}{3}-{4}.png", dir, GetParam().width, GetParam().height,
                             GetParam().language, static_cast<int>(share * 10)));
        for (const Ref<Node>& button : {up, down}) {
            const Rect at = Targets::ScreenRect(*button);
            for (const char* part : {"bubble", "portrait"})
                for (const Ref<Node>& drawn : Targets::FindAll(part)) {
                    if (!Targets::IsShown(*drawn)) continue;
                    ++bubbles;
                    EXPECT_EQ(HintPlacement::OverlapArea(Targets::ScreenRect(*drawn), at), 0)
                        << button->Name() << " lies on a line's " << part << " at " << share;
                }
        }
    }
    EXPECT_GT(bubbles, 0);
    LanguageChoice::Apply("English");
}

ORVALE_IN_WINDOWS(ChatScrollButtons, Window{540, 743, "Spanish"}, Window{540, 743, "English"},
                  Window{1366, 749, "Spanish"}, Window{1366, 749, "English"}, Window{683, 749, "Spanish"},
                  Window{683, 749, "English"}, Window{320, 568, "Spanish"}, Window{320, 568, "English"},
                  Window{1920, 1080, "Spanish"}, Window{1920, 1080, "English"});

}  // namespace
}  // namespace orvale
