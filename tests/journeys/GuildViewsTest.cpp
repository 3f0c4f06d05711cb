#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Refs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextField.h"
#include "game/app/LanguageChoice.h"
#include "game/app/SettingsLocal.h"
#include "game/data/UserData.h"
#include "game/economy/EnergyController.h"
#include "game/foundation/AppUtils.h"
#include "game/friends/FriendsDataLocal.h"
#include "game/friends/views/GuideUI.h"
#include "game/guild/ChatController.h"
#include "game/guild/GuildController.h"
#include "game/guild/GuildHelpListController.h"
#include "game/guild/GuildIdController.h"
#include "game/guild/GuildLocal.h"
#include "game/guild/GuildMessages.h"
#include "game/guild/bingo/GuildBingoPopup.h"
#include "game/guild/views/GuildViews.h"
#include "game/net/ServerClock.h"
#include "game/net/UidController.h"
#include "game/profile_mail/ProfileDataLocal.h"
#include "game/shop/GuildShop.h"
#include "game/tutorial/views/HintPlacement.h"
#include "game/ui/BubbleupNoticeView.h"
#include "game/ui/UIViewController.h"
#include "game/ui/lobby/LobbyUIController.h"
#include "journeys/tour/HintsInSight.h"
#include "support/BoardJourney.h"
#include "support/FoundGuild.h"
#include "support/Testing.h"
#include "support/Windows.h"

namespace orvale {
namespace {

/// A player for whom the guild feature is open, against the in-process server and its resident guilds.
struct GuildScreensJourney : testing::Test {
    static bool Toasted(std::string_view text) {
        return std::ranges::count(BubbleupNoticeView::Instance->LiveTexts(), std::string(text)) > 0;
    }
    static bool ToastedTerm(const char* term) { return Toasted(AppUtils::LocFormat(term)); }

    void Tap(std::string_view target) {
        game.Tap(target);
        game.Wait(1);
    }
    void StartAt(int level, const std::string& nickName, int diamonds = 100) {
        game.StartOn(*PastTheGuildGate(nickName, level, diamonds));
    }
    void TypeInto(std::string_view field, std::string_view text) {
        game.Tap(field);
        game.Type(text);
        game.Type("\n");
    }
    void Found(std::string_view name) { FoundByTouch(game, name); }
    UserData& Save() { return game.Get<UserData>(); }
    /// Finds a guild by a part of its name and opens it.
    void SearchAndOpen(std::string_view name) {
        Tap("guildButton");
        Tap("goPanelJoin/secondTab");
        Tap("btn_SearchGuild");
        TypeInto("inputFieldGuildName", name);
        Tap("ViewGuildSearch/btn_Search");
        Tap("uiViewGuildSearchList/GuildItemView_0");
        ASSERT_TRUE(game.Shown("ViewGuildInfo"));
    }
    /// Finds an open guild and joins it from its card.
    void JoinBySearch(std::string_view name) {
        SearchAndOpen(name);
        Tap("ViewGuildInfo/btn_GuildJoin");
        Tap("ViewGuildJoinCheck/btn_GuildJoin");
        game.Wait(2);
    }
    /// Back to the town, through every popup that is open.
    void BackToTown() { game.CloseViews(); }
    /// The member page scrolled up to its first row, which opens at the player's own.
    void MembersFromTheTop() {
        Targets::Find("uiGuildMemberList")->GetComponent<RecycleList>()->SetScrollPosition(0);
        game.Wait(0.5f);
    }

    Driver game;
};

TEST_F(GuildScreensJourney, TheGuildWaitsForLevelSixAndThenForANickname) {
    StartAt(5, "");
    ASSERT_TRUE(game.Shown("guildButton"));
    // It looks locked while a tap can only tell the level.
    EXPECT_TRUE(game.Shown("guildButton/levelLock"));
    game.Tap("guildButton");
    game.Wait(0.2f);
    EXPECT_TRUE(Toasted(AppUtils::LocFormat("UIGuildEnergy_JoinGuildLevel", 6)));
    EXPECT_FALSE(UIViewController::CheckView("Guild"));
    // So does the energy popup's way to the guild's help.
    Tap("energyBar");
    EXPECT_TRUE(game.Shown("guildEnergyButton/guildEnergyLock"));
    Tap("guildEnergyButton");
    EXPECT_FALSE(UIViewController::CheckView("Guild"));
    BackToTown();

    Save().Level = 6;
    game.Wait(0.1f);
    EXPECT_FALSE(game.Shown("guildButton/levelLock"));
    Tap("energyBar");
    EXPECT_FALSE(game.Shown("guildEnergyButton/guildEnergyLock"));
    BackToTown();
    Tap("guildButton");
    EXPECT_TRUE(UIViewController::CheckView("SetProfile"));
    EXPECT_FALSE(UIViewController::CheckView("Guild"));
    // A new player's first visit opens on the Create tab.
    EXPECT_EQ(Save().Guild->CurrentTutorialIndex.Value(), 0);
}

/// Where the toast of this text stands, plate and all; empty while none shows it.
Rect ToastPlate(std::string_view text) {
    for (const auto& label : BubbleupNoticeView::Instance->GetComponentsInChildren<Label>(false))
        if (label->Text() == text) return label->GetNode()->Parent()->WorldRect();
    return {};
}

TEST(GuildButtonsJourney, BelowLevelSixATapOnTheGuildButtonIsAnsweredBesideItAndTheBingoButtonWaits) {
    // A Tuesday: the week's bingo is announced to a player in no guild.
    Calendar::UseVirtual(DateTime(2026, 3, 3, 12, 0, 0));
    const std::pair<int, int> sizes[] = {{600, 800}, {529, 942}, {1280, 720}};
    for (const auto& [width, height] : sizes) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        Driver game{{.width = width, .height = height}};
        game.StartOn(*PastTheGuildGate("", 5));
        game.Until("guildButton");
        game.Wait(2);
        // The bingo can't be played below the guilds' level, so it shows no button that could only say so.
        EXPECT_FALSE(game.Shown("guildBingoButton")) << size;

        const std::pair<const char*, std::string> buttons[] = {
            {"guildButton", AppUtils::LocFormat("UIGuildEnergy_JoinGuildLevel", 6)}};
        for (const auto& [button, answer] : buttons) {
            game.Tap(button);
            game.Wait(0.6f);
            const Rect plate = ToastPlate(answer), tapped = Targets::Find(button)->WorldRect();
            ASSERT_GT(plate.Size().x, 0) << size << ", " << button;
            EXPECT_FALSE(plate.Overlaps(tapped)) << size << ", " << button;
            // Wider than the button, it keeps off the HUD's others too, pictures and all: its neighbours in the bar,
            // and the board's button that the player taps next. It stands as near as they let it.
            const auto huds = Canvas::Root()->GetComponentsInChildren<LobbyUIController>(false);
            ASSERT_EQ(huds.size(), 1u);
            Rect reach = tapped;
            for (const Ref<Button>& other : huds.front()->GetNode()->GetComponentsInChildren<Button>(false)) {
                if (!other->GetNode()->ActiveInHierarchy()) continue;
                std::vector<Rect> parts{other->GetNode()->WorldRect()};
                for (const Ref<Node>& part : other->GetNode()->Children())
                    if (part->ActiveInHierarchy() && part->GetComponent<Sprite>()) parts.push_back(part->WorldRect());
                for (const Rect& part : parts) {
                    EXPECT_FALSE(plate.Overlaps(part))
                        << size << ": the answer to " << button << " lies over " << other->GetNode()->Name();
                    if (part.max.x > plate.min.x && part.min.x < plate.max.x)
                        reach.max.y = std::max(reach.max.y, part.max.y);
                }
            }
            const float gap = std::max({plate.min.x - reach.max.x, reach.min.x - plate.max.x, plate.min.y - reach.max.y,
                                        reach.min.y - plate.max.y});
            EXPECT_LT(gap, 60) << size << ": the answer to " << button << " stands away from it";
            EXPECT_TRUE(plate.min.x >= 0 && plate.min.y >= 0 && plate.max.x <= Canvas::Size().x &&
                        plate.max.y <= Canvas::Size().y)
                << size << ", " << button;
            EXPECT_FALSE(UIViewController::CheckView("Guild"));
            game.Wait(BubbleupNoticeView::LongestDuration);
        }
        game.Get<UserData>().Level = 6;
        game.Until("guildBingoButton");
    }
}

TEST_F(GuildScreensJourney, TheHintThatTheGuildsAreOpenWaitsForTheirLevel) {
    const auto save = PastTheGuildGate("", 5);
    // Past the friends' lesson, whose hint would come first.
    save->FriendsData->CurrentTutorialIndex = 6;
    game.StartOn(*save);
    game.Until("guildButton");
    game.Wait(2);
    EXPECT_FALSE(game.Shown("guildButton/tutorialGuild"));
    Save().Level = 6;
    game.Wait(2);
    EXPECT_TRUE(game.Shown("guildButton/tutorialGuild"));
}

TEST_F(GuildScreensJourney, APlayerInNoGuildIsInvitedByADotWithoutACountOnceTheGuildsOpen) {
    StartAt(3, "Bea");
    game.Until("guildButton");
    game.Wait(1);
    EXPECT_FALSE(game.Shown("guildButton/redPoint")) << "the guilds open at level 6";
    Save().Level = 6;
    game.Until("guildButton/redPoint");
    EXPECT_EQ(game.Text("guildButton/redPoint"), "");
}

TEST_F(GuildScreensJourney, AResidentGuildIsNamedAndDescribedInThePlayersLanguage) {
    const auto save = PastTheGuildGate("Bea", 6, 100);
    save->Settings->SelectedLanguage = "Spanish";
    game.StartOn(*save);
    const std::string lanterns = AppUtils::LocFormat("GuildName_Resident_Lanterns");
    ASSERT_EQ(lanterns, "Faroles del Lago");
    // Found by the name that the player reads, in any case and without its accents, and by the one that the server
    // keeps, which a player of another language may have told them: shown by the player's either way.
    for (const char* searched : {"faroles", "FAROLES DEL LAGO", "Lakeside"}) {
        Tap("guildButton");
        Tap("goPanelJoin/secondTab");
        Tap("btn_SearchGuild");
        TypeInto("inputFieldGuildName", searched);
        Tap("ViewGuildSearch/btn_Search");
        EXPECT_EQ(game.Text("uiViewGuildSearchList/GuildItemView_0/text_Name"), lanterns) << searched;
        Tap("uiViewGuildSearchList/GuildItemView_0");
        EXPECT_EQ(game.Text("ViewGuildInfo/txt_Name"), lanterns) << searched;
        EXPECT_EQ(game.Text("ViewGuildInfo/txt_Info"), AppUtils::LocFormat("GuildDesc_Resident_Lanterns"));
        EXPECT_NE(game.Text("ViewGuildInfo/txt_Info").find("embarcadero"), std::string::npos) << "in Spanish";
        game.CloseViews();
    }
    // A new guild may not take the name that the residents' reads as, or two guilds would read alike.
    Tap("guildButton");
    Tap("goPanelJoin/firstTab");
    Found("faroles del lago");
    EXPECT_TRUE(ToastedTerm("group name in use"));
    EXPECT_EQ(Save().Jewel.Value(), 100);
    EXPECT_TRUE(GuildIdController::Instance().Id.empty());
}

TEST_F(GuildScreensJourney, TheSearchAsksForANameUntilItFindsOrMissesOne) {
    StartAt(6, "Ada");
    Tap("guildButton");
    Tap("goPanelJoin/secondTab");
    Tap("btn_SearchGuild");
    EXPECT_TRUE(game.Shown("ViewGuildSearch/goSearchFirst"));
    // Searching for nothing only says so.
    Tap("ViewGuildSearch/btn_Search");
    EXPECT_TRUE(ToastedTerm("UIGuild_SearchEmpty"));
    EXPECT_TRUE(game.Shown("ViewGuildSearch/goSearchFirst"));
    EXPECT_FALSE(game.Shown("ViewGuildSearch/goSearchNone"));

    TypeInto("inputFieldGuildName", "Zzz");
    Tap("ViewGuildSearch/btn_Search");
    EXPECT_FALSE(game.Shown("ViewGuildSearch/goSearchFirst"));
    EXPECT_TRUE(game.Shown("ViewGuildSearch/goSearchNone"));

    TypeInto("inputFieldGuildName", "\b\b\bReed");
    Tap("ViewGuildSearch/btn_Search");
    EXPECT_FALSE(game.Shown("ViewGuildSearch/goSearchFirst"));
    EXPECT_FALSE(game.Shown("ViewGuildSearch/goSearchNone"));
    EXPECT_TRUE(game.Shown("uiViewGuildSearchList/GuildItemView_0"));
}

TEST_F(GuildScreensJourney, TheGuildsHintWaitsForTheTownsOtherHintAndNeverStandsBesideIt) {
    StartAt(8, "Ada");
    const auto shownHints = [] { return Canvas::Root()->GetComponentsInChildren<GuideUI>(false); };
    for (int second = 0; second < 4; ++second) {
        game.Wait(1);
        EXPECT_LE(shownHints().size(), 1u) << "after " << second + 1 << " s";
    }
    ASSERT_EQ(shownHints().size(), 1u);
    EXPECT_FALSE(game.Shown("guildButton/tutorialGuild"));

    // Once the friends' hint has been followed, the guild's takes its turn.
    Tap("friendsButton");
    game.Back();
    game.Wait(2);
    EXPECT_TRUE(game.Shown("guildButton/tutorialGuild"));
    EXPECT_EQ(shownHints().size(), 1u);

    // Closed by the player, it stays closed.
    Tap("guildButton/tutorialGuild/buttonHide");
    game.Wait(2);
    EXPECT_FALSE(game.Shown("guildButton/tutorialGuild"));
}

TEST_F(GuildScreensJourney, FoundingChecksTheNameAndThePriceAndChargesOnlyAGuildThatExists) {
    StartAt(6, "Ada", 49);
    Tap("guildButton");
    EXPECT_EQ(Save().Guild->CurrentTutorialIndex.Value(), 1);
    ASSERT_TRUE(game.Shown("uiGuildCreate/btn_GuildCreate"));

    TypeInto("inputField_GuildName", "ab");
    game.Tap("btn_GuildCreate");
    game.Wait(0.2f);
    EXPECT_TRUE(ToastedTerm("GuildCreateErrorNameShort"));

    game.Wait(3);
    TypeInto("inputField_GuildName", "Pier Crew");
    game.Tap("btn_GuildCreate");
    game.Wait(0.2f);
    EXPECT_TRUE(ToastedTerm("GuildCreateErrorJewel"));
    EXPECT_EQ(Save().Jewel.Value(), 49);

    Save().Jewel = 60;
    Tap("btn_GuildCreate");
    game.Wait(1);
    EXPECT_EQ(Save().Jewel.Value(), 10);
    ASSERT_TRUE(game.Shown("goPanelGuild"));
    EXPECT_TRUE(game.Shown("chatPage"));
    Tap("goPanelGuild/secondTab");
    EXPECT_EQ(game.Text("txt_GuildMember"), "1/30");
    EXPECT_EQ(game.Text("txt_Name"), "abPier Crew");
    game.Back();
    game.Wait(1);
    // The town's button wears the new guild's emblem.
    EXPECT_FALSE(GuildIdController::Instance().Id.empty());
    EXPECT_EQ(GuildIdController::Instance().ReactiveLogo.Value(), 1);
}

TEST_F(GuildScreensJourney, ReturnInTheFoundingFormSpendsNothingUntilItsButtonIsTapped) {
    StartAt(8, "Ada", 140);
    Tap("guildButton");
    ASSERT_TRUE(game.Shown("uiGuildCreate/btn_GuildCreate"));
    // Return in the name goes on to the description, and Return there ends the typing.
    TypeInto("inputField_GuildName", "Pier Crew");
    game.Type("By the lake\n");
    game.Wait(2);
    EXPECT_EQ(Save().Jewel.Value(), 140);
    EXPECT_TRUE(GuildIdController::Instance().Id.empty());
    ASSERT_TRUE(game.Shown("uiGuildCreate/btn_GuildCreate"));
    Tap("btn_GuildCreate");
    game.Wait(1);
    EXPECT_EQ(Save().Jewel.Value(), 90);
    EXPECT_FALSE(GuildIdController::Instance().Id.empty());
}

TEST_F(GuildScreensJourney, ARefusedNameIsToldByItsReasonAndCostsNothing) {
    StartAt(6, "Ada", 100);
    // The names that the server refuses, what its refusal says, and the toast that tells the player why.
    struct Case {
        const char* name;
        const char* refusal;
        const char* term;
    };
    for (const Case& test : {
             Case{"Reed <b>Crew</b>", "A name may hold no markup characters", "GuildCreateErrorNameMarkup"},
             Case{"Reed \u202eCrew", "A name may hold no direction controls", "GuildCreateErrorNameDirection"},
             Case{"\u200b\u200b\u200b", "The name is blank", "GuildCreateErrorNameBlank"},
             Case{"Lakeside Lanterns", "group name in use", "group name in use"},
         }) {
        ExpectError(test.refusal);
        Found(test.name);
        EXPECT_TRUE(ToastedTerm(test.term)) << test.name;
        for (const char* other : {"group name in use", "GuildNameRepeated_Tips_01"}) {
            if (std::string_view(other) != test.term) EXPECT_FALSE(ToastedTerm(other)) << test.name;
        }
        EXPECT_EQ(Save().Jewel.Value(), 100) << test.name;
        EXPECT_TRUE(GuildIdController::Instance().Id.empty()) << test.name;
        // The name is typed anew, once the toast has gone.
        TypeInto("inputField_GuildName", std::string(40, '\b'));
        game.Wait(4);
    }
}

TEST_F(GuildScreensJourney, TheNameFieldRefusesAtOnceWhatANameCannotKeepSoTheGuildIsFoundedAsTyped) {
    StartAt(6, "Ada", 100);
    Tap("guildButton");
    const std::string why = AppUtils::LocFormat("GuildCreateErrorNameEmoji");
    const auto typed = [&] { return Targets::Find("inputField_GuildName")->GetComponent<TextField>()->Text(); };
    struct Case {
        std::string typed, kept;
        bool told;
    };
    const Case cases[] = {
        {"Pier Crew", "Pier Crew", false},
        {"Zo\u00EB's Crew", "Zo\u00EB's Crew", false},
        // Emoji beyond the first plane, and the dingbats, are what a guild name does not keep.
        {"Rosa \U0001F338 Crew", "Rosa  Crew", true},
        {"Cut \u2702 Crew", "Cut  Crew", true},
        {"\U0001F34B\U0001F34B", "", true},
    };
    for (const Case& test : cases) {
        game.Tap("inputField_GuildName");
        game.Type(test.typed);
        game.Wait(0.2f);
        EXPECT_EQ(typed(), test.kept) << test.typed;
        EXPECT_EQ(Toasted(why), test.told) << test.typed;
        TypeInto("inputField_GuildName", std::string(40, '\b'));
        game.Wait(BubbleupNoticeView::LongestDuration);
    }
    // What stands in the field is the guild's name, its run of spaces kept as one as every name is.
    Found("Lemon \U0001F34B Grove");
    ASSERT_TRUE(game.Shown("goPanelGuild"));
    Tap("goPanelGuild/secondTab");
    EXPECT_EQ(game.Text("txt_Name"), "Lemon Grove");
}

TEST_F(GuildScreensJourney, ALongWordInTheChatBreaksAtTheBubblesWidthAtTheNormalSize) {
    StartAt(6, "Ada");
    Found("Long Words");
    ASSERT_TRUE(game.Shown("chatPage/btnChat"));
    // As long a word as a line takes.
    const std::string word(100, 'w');
    Tap("chatPage/btnChat");
    game.Type(word);
    game.Type("\n");
    game.Wait(2);
    const std::string cell = FirstRow(game, "GuildItemView_Chat_{0}", 6, "/txtChat", word);
    ASSERT_FALSE(cell.empty());
    const Ref<Node> text = Targets::Find(cell + "/txtChat");
    const auto label = text->GetComponent<Label>();
    EXPECT_FLOAT_EQ(label->DrawnSize(), 34) << "the letters keep their size";
    // Broken onto lines, it stays inside its bubble, and its row has room for them.
    const Rect bubble = text->Parent()->WorldRect(), lines = text->WorldRect();
    EXPECT_GT(lines.Size().y, 34 * 3) << "more than two lines";
    EXPECT_LE(lines.Size().x, bubble.Size().x);
    EXPECT_GE(lines.min.y, bubble.min.y - 1);
    EXPECT_LE(lines.max.y, bubble.max.y + 1);
}

/// The chat's bar, the shop's ribbons and the energy popup's buttons give their captions room at the size that they
/// are set in, in the language whose texts run longest too: none is shrunk to fit below the captions beside it.
struct GuildCaptions : testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Languages, GuildCaptions, testing::Values("English", "Spanish"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(GuildCaptions, TheChatBarTheShopAndTheEnergyKeepTheirCaptionsWhole) {
    LanguageChoice::Apply(GetParam());
    const Finally english([] { LanguageChoice::Apply("English"); });
    Driver game;
    auto save = PastTheGuildGate("Ada", 6);
    save->Settings->SelectedLanguage = GetParam();
    game.StartOn(*save);
    FoundByTouch(game, "Wide Words");
    const auto expectWhole = [](const std::string& target) {
        const Ref<Node> node = Targets::Find(target);
        ASSERT_TRUE(node) << target;
        const Ref<Label> label = node->GetComponentInChildren<Label>();
        ASSERT_TRUE(label) << target;
        EXPECT_GE(label->FitScale(), 0.99f) << target << ": \"" << label->Text() << "\"";
    };
    for (const char* button : {"chatPage/btnChat", "chatPage/energeOn"}) expectWhole(button);
    game.CloseViews();
    game.Wait(1);
    game.Tap("guildShopButton");
    game.Until("ViewGuildShop/card3");
    game.Wait(1);
    for (int card = 1; card <= 3; ++card) expectWhole(Format("ViewGuildShop/card{0}/title{0}", card));
    game.CloseViews();
    game.Wait(1);
    game.Tap("energyBar");
    game.Until("ViewBuyEnergy/guildEnergyButton");
    game.Tap("ViewBuyEnergy/guildEnergyButton");
    game.Until("ViewGuildEnergy/goToRequest");
    game.Wait(1);
    for (const char* button : {"goToGuild", "claimAll", "goToRequest"})
        expectWhole(std::string("ViewGuildEnergy/") + button);
}

TEST_F(GuildScreensJourney, AFullGuildRefusesAndAClosedOneTakesARequestThatItsLeaderAnswers) {
    StartAt(6, "Ada");
    // The mill's benches are all taken.
    SearchAndOpen("Mill");
    Tap("ViewGuildInfo/btn_GuildJoin");
    game.Tap("ViewGuildJoinCheck/btn_GuildJoin");
    game.Wait(0.3f);
    EXPECT_TRUE(ToastedTerm("GuildErrorMessage_MaxUser"));
    EXPECT_TRUE(GuildIdController::Instance().Id.empty());

    BackToTown();
    SearchAndOpen("Reed");
    Tap("ViewGuildInfo/btn_GuildJoin");
    ASSERT_TRUE(game.Shown("ViewGuildJoinCheck/goCloseType"));
    Tap("ViewGuildJoinCheck/btn_GuildJoin");
    game.Wait(1);
    // A request is not membership.
    EXPECT_TRUE(GuildIdController::Instance().Id.empty());
    Tap("goPanelJoin/secondTab");
    EXPECT_TRUE(game.Shown("uiGuildList/GuildItemView_0/goRequestWait"));

    // The leader lets the player in; the next opening finds the guild.
    BackToTown();
    Calendar::Jump(TimeSpan::FromMinutes(2));
    game.Wait(5);
    Tap("guildButton");
    game.Wait(2);
    ASSERT_TRUE(game.Shown("goPanelGuild"));
    Tap("goPanelGuild/secondTab");
    EXPECT_EQ(game.Text("txt_Name"), "Reed and Rowan");
    EXPECT_EQ(game.Text("txt_GuildMember"), "7/30");
}

TEST_F(GuildScreensJourney, TheChatsFieldOpensInItsBarAndLeavesTheLinesWhereTheyStand) {
    StartAt(8, "Ada");
    Found("Quiet Pier");
    for (const char* line : {"one", "two", "three", "four", "five"}) {
        Tap("chatPage/btnChat");
        game.Type(std::string(line) + "\n");
        game.Wait(1);
    }
    const auto area = [&] { return Targets::Find("chatPage/chatArea")->WorldRect(); };
    const Rect before = area();
    game.Tap("chatPage/btnChat");
    game.Wait(1);
    ASSERT_TRUE(game.Shown("chatPage/chatInput"));
    const Rect open = area();
    EXPECT_EQ(open.min.y, before.min.y);
    EXPECT_EQ(open.max.y, before.max.y);
    game.Type("six\n");
    game.Wait(1);
    EXPECT_EQ(area().min.y, before.min.y);
}

/// A touch screen has no Enter key: the field's own Send button sends the line, and only once.
TEST_F(GuildScreensJourney, ALineGoesWithATapOnSend) {
    StartAt(6, "Ada");
    Found("Pier Crew");
    Tap("chatPage/btnChat");
    ASSERT_TRUE(game.Shown("chatPage/btnChatSend"));
    EXPECT_EQ(game.Text("chatPage/btnChatSend"), AppUtils::LocFormat("UIGuild_ChatSend"));
    game.Type("hello from the tablet");
    Tap("chatPage/btnChatSend");
    game.Wait(1);
    int sent = 0;
    for (const auto& [key, entry] : game.Get<GuildController>().DicGuildChatList()) {
        const auto line = std::dynamic_pointer_cast<GuildChatData>(entry);
        if (line && line->Chat == "hello from the tablet" && line->Type == ChatType::Right) ++sent;
    }
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(game.Shown("chatPage/chatInput")) << "the field stays open after its line went";
    EXPECT_TRUE(game.Shown("chatPage/btnChat"));
}

/// The chat's field takes what a line may carry, 100 bytes: it says so with its number as it fills, in letters, as the
/// last that fits is typed, off the field and its button, and what goes is what the field showed, in either language.
TEST_F(GuildScreensJourney, TheChatsFieldSaysItsLimitWithItsNumberAndSendsWhatItShowed) {
    const std::string told = AppUtils::LocFormat("UI_TextField_ByteLimit", 100);
    EXPECT_EQ(told.find("{0}"), std::string::npos);
    StartAt(6, "Ada");
    Found("Long Lines");
    struct Case {
        std::string typed;
        size_t keptBytes;
        bool toldOfLimit;
    };
    std::string accents;
    for (int letter = 0; letter < 60; ++letter) accents += "\u00E9";
    const Case cases[] = {
        {std::string(99, 'a'), 99, false},
        {std::string(100, 'c'), 100, true},
        {std::string(130, 'b'), 100, true},
        // Accented letters take two bytes each: fifty of them fill it, and none is cut in half.
        {accents, 100, true},
    };
    for (const Case& test : cases) {
        Tap("chatPage/btnChat");
        game.Type(test.typed);
        game.Wait(0.3f);
        const std::string shown = Targets::Find("chatPage/chatField")->GetComponent<TextField>()->Text();
        EXPECT_EQ(shown.size(), test.keptBytes) << test.typed.size();
        EXPECT_EQ(Toasted(told), test.toldOfLimit) << test.typed.size();
        EXPECT_FALSE(ToastedTerm("UI_TextField_Full")) << "the limit was told without its number";
        if (test.toldOfLimit)
            for (const char* part : {"chatPage/chatField", "chatPage/btnChatSend"})
                EXPECT_FALSE(ToastPlate(told).Overlaps(Targets::Find(part)->WorldRect())) << "over " << part;
        Tap("chatPage/btnChatSend");
        game.Wait(1);
        int sent = 0;
        for (const auto& [key, entry] : game.Get<GuildController>().DicGuildChatList()) {
            const auto line = std::dynamic_pointer_cast<GuildChatData>(entry);
            if (line && line->Type == ChatType::Right && line->Chat == shown) ++sent;
        }
        EXPECT_EQ(sent, 1) << "the line sent is not the one the field showed";
        game.Wait(BubbleupNoticeView::LongestDuration);
    }
}

TEST_F(GuildScreensJourney, ALineIsSentMaskedAndAnEmoticonShowsOnTheSendersSide) {
    StartAt(6, "Ada");
    Found("Pier Crew");
    ASSERT_TRUE(game.Shown("chatPage/btnChat"));
    Tap("chatPage/btnChat");
    game.Type("see www.x now");
    game.Type("\n");
    game.Wait(2);
    ASSERT_TRUE(game.Shown("GuildItemView_Chat_0"));
    bool masked = false;
    for (int row = 0; row < 4 && !masked; ++row)
        masked = game.Shown(Format("GuildItemView_Chat_{0}/txtChat", row)) &&
                 game.Text(Format("GuildItemView_Chat_{0}/txtChat", row)) == "see *** now";
    EXPECT_TRUE(masked);

    Tap("chatPage/btnEmoticon");
    Tap("emoticonPicker/item#2");
    game.Wait(2);
    bool sent = false;
    for (const auto& [key, entry] : game.Get<GuildController>().DicGuildChatList()) {
        const auto line = std::dynamic_pointer_cast<GuildChatData>(entry);
        sent = sent || (line && line->Chat == "Emoticon_3" && line->Type == ChatType::Right);
    }
    EXPECT_TRUE(sent);
    EXPECT_TRUE(game.Shown("emoticonParent/EmojiBox_3"));
}

TEST_F(GuildScreensJourney, AGuildThatTheServerDoesNotAnswerForIsNotToldAsGone) {
    StartAt(6, "Ada");
    JoinBySearch("Lanterns");
    ASSERT_FALSE(GuildIdController::Instance().Id.empty());
    BackToTown();
    // The guild's card gets no answer: its page shows the guild as it was last read, and the player hears just
    // that, not that the guild is gone, nor that nothing could be had (before, "could not be reached", beside the
    // page and the chat working from what was last read).
    Settings::Override("backendFault", "Down");
    Settings::Override("backendFaultUrl", "group_info");
    game.Tap("guildButton");
    game.Until([] { return ToastedTerm("UIGuild_LastRead"); }, "the player told that the guild is as last read");
    EXPECT_EQ(game.Text("uiGuildInfo/txt_Name"), "Lakeside Lanterns");
    EXPECT_FALSE(ToastedTerm("GuildJoinErrorLost"));
    EXPECT_FALSE(ToastedTerm("UIGuild_NetworkError"));
    Settings::Override("backendFault", "");
    Settings::Override("backendFaultUrl", "");
    EXPECT_FALSE(GuildIdController::Instance().Id.empty());
}

TEST_F(GuildScreensJourney, AMemberOfAnOpenGuildCannotManageAndLeavesForSevenDays) {
    StartAt(6, "Ada");
    JoinBySearch("Lanterns");
    ASSERT_FALSE(GuildIdController::Instance().Id.empty());
    ASSERT_TRUE(game.Shown("goPanelGuild"));
    // The guild is told the player's name, which the save had before this server knew the player.
    std::vector<std::string> notices;
    for (int row = 0; row < 8; ++row) {
        const std::string cell = Format("GuildItemView_Chat_{0}/goJoin", row);
        if (game.Shown(cell)) notices.push_back(game.Text(Format("GuildItemView_Chat_{0}/txtUser", row)));
    }
    EXPECT_EQ(notices, std::vector<std::string>{"Ada"});
    Tap("goPanelGuild/secondTab");
    EXPECT_FALSE(game.Shown("btn_GuildEdit"));
    // A member's rows open no actions; the leader's stands at the top, above the player's own.
    MembersFromTheTop();
    Tap("uiGuildMemberList/GuildItemView_0");
    EXPECT_FALSE(game.Shown("uiGuildMemberList/GuildItemView_0/goEdit"));

    Tap("btn_GuildExit");
    Tap("ViewGuildLeave/btn_GuildLeave");
    game.Wait(2);
    EXPECT_TRUE(GuildIdController::Instance().Id.empty());
    ASSERT_TRUE(game.Shown("goPanelJoin"));

    // The guild it left is closed to it for a week.
    BackToTown();
    SearchAndOpen("Lanterns");
    game.Tap("ViewGuildInfo/btn_GuildJoin");
    game.Wait(0.3f);
    EXPECT_TRUE(ToastedTerm("GuildErrorMessage_LeaveGuild"));
    EXPECT_FALSE(UIViewController::CheckView("GuildJoinCheck"));
}

TEST_F(GuildScreensJourney, AfterAJoinClosingTheGuildReturnsToTheTownAndReopensOnTheGuild) {
    StartAt(6, "Ada");
    JoinBySearch("Lanterns");
    ASSERT_FALSE(GuildIdController::Instance().Id.empty());
    ASSERT_TRUE(game.Shown("goPanelGuild"));
    // Closed by Esc and then by its X: neither finds the guild's card or the search of before the join beneath.
    for (const bool byEscape : {true, false}) {
        if (byEscape) game.Back();
        else game.Tap("ViewGuild/close");
        game.Wait(1);
        EXPECT_FALSE(UIViewController::CheckView("GuildInfo")) << byEscape;
        EXPECT_FALSE(UIViewController::CheckView("GuildSearch")) << byEscape;
        EXPECT_FALSE(UIViewController::CheckView("Guild")) << byEscape;
        Tap("guildButton");
        game.Wait(1);
        EXPECT_TRUE(game.Shown("goPanelGuild")) << byEscape;
        EXPECT_FALSE(game.Shown("goPanelJoin")) << byEscape;
    }
}

/// The hand and the hint that teach the energy request stand above its button, in room that the chat's lines leave
/// them: they cover no line (a member's own request comes last), nor the bar's other buttons.
TEST_F(GuildScreensJourney, TheEnergyRequestsLessonLeavesTheChatsLinesAndButtonsInSight) {
    auto save = PastTheGuildGate("Ada", 6);
    save->Settings->SelectedLanguage = "Spanish";
    game.StartOn(*save);
    JoinBySearch("Lanterns");
    game.Until("chatPage/tutorialRequestEnergy/hint");
    game.Wait(1);
    const Rect lines = Targets::ScreenRect(*Targets::Find("chatPage/chatArea"));
    for (const char* lesson : {"chatPage/tutorialRequestEnergy/hint", "chatPage/tutorialRequestEnergy/glove"}) {
        const Rect covered = Targets::ScreenRect(*Targets::Find(lesson));
        EXPECT_EQ(HintPlacement::OverlapArea(covered, lines), 0) << lesson << " lies on the lines";
        for (const char* button : {"chatPage/btnChat", "chatPage/btnEmoticon"})
            EXPECT_EQ(HintPlacement::OverlapArea(covered, Targets::ScreenRect(*Targets::Find(button))), 0)
                << lesson << " lies on " << button;
    }
    const Rect hint = Targets::ScreenRect(*Targets::Find("chatPage/tutorialRequestEnergy/hint"));
    EXPECT_EQ(HintPlacement::OverlapArea(hint, Targets::ScreenRect(*Targets::Find("chatPage/btnEnerge"))), 0);
    // The newest line is in view above them, and the lines take their room back once the request is made.
    const size_t count = game.Get<GuildController>().DicGuildChatList().size();
    ASSERT_GT(count, 0u);
    EXPECT_TRUE(game.Shown(Format("GuildItemView_Chat_{0}", count - 1)));
    Tap("chatPage/btnEnerge");
    game.Wait(1);
    EXPECT_GT(Targets::ScreenRect(*Targets::Find("chatPage/chatArea")).Size().y, lines.Size().y);
}

TEST_F(GuildScreensJourney, TheChatOpensAtItsNewestLineAndALineOfSecondsAgoSaysSo) {
    StartAt(6, "Ada");
    JoinBySearch("Lanterns");
    auto& chat = game.Get<ChatController>();
    // More lines than the page holds, and no more than the server takes at once.
    std::string last;
    for (int line = 0; line < 5; ++line) {
        auto sent = chat.Send(Format("line {0}", line), false);
        game.Until([&] { return sent.IsDone(); }, "a line");
        if (sent.Result()) last = Format("line {0}", line);
        game.Wait(0.5f);
    }
    ASSERT_EQ(last, "line 4");
    const auto newest = [&]() -> std::string {
        for (int row = 0; row < 80; ++row) {
            const std::string cell = Format("GuildItemView_Chat_{0}", row);
            if (game.Shown(cell + "/txtChat") && game.Text(cell + "/txtChat") == last) return cell;
        }
        return "";
    };
    for (const bool reconnect : {false, true}) {
        if (reconnect) {
            auto again = chat.ReConnect(true);
            game.Until([&] { return again.IsDone(); }, "the chat again");
        } else {
            BackToTown();
            Tap("guildButton");
        }
        game.Wait(2);
        const std::string cell = newest();
        ASSERT_FALSE(cell.empty()) << (reconnect ? "after a reconnect" : "after a reopening");
        EXPECT_EQ(game.Text(cell + "/txtTime"), AppUtils::LocFormat("UIGuildChat_TIme_Now"));
    }
}

TEST_F(GuildScreensJourney, TheOpenChatsLinesAgeWithTheClock) {
    StartAt(6, "Ada");
    JoinBySearch("Lanterns");
    auto sent = game.Get<ChatController>().Send("still here", false);
    game.Until([&] { return sent.IsDone(); }, "the line");
    ASSERT_TRUE(sent.Result());
    game.Wait(2);
    const std::string cell = FirstRow(game, "GuildItemView_Chat_{0}", 80, "/txtChat", "still here");
    ASSERT_FALSE(cell.empty());
    EXPECT_EQ(game.Text(cell + "/txtTime"), AppUtils::LocFormat("UIGuildChat_TIme_Now"));
    // Three minutes on, with the chat open all along.
    Calendar::Jump(TimeSpan::FromMinutes(3));
    game.Wait(2);
    EXPECT_EQ(game.Text(cell + "/txtTime"), AppUtils::LocFormat("UIGuildChat_TIme_Min", 3));
}

// The tab that is not open yet answers a tap beside itself, within the guild's panel: from the middle of the window
// its tip was pushed off the panel's texts onto the emblem and out over the panel's left edge.
TEST_F(GuildScreensJourney, TheClosedTabSaysSoBesideItselfWithinThePanel) {
    StartAt(6, "Ada");
    JoinBySearch("Lanterns");
    ASSERT_TRUE(game.Shown("goPanelGuild"));
    const Ref<Node> tab = Targets::Find("goPanelGuild/thirdTab");
    ASSERT_TRUE(tab);
    game.Tap("goPanelGuild/thirdTab");
    game.Wait(0.8f);
    ASSERT_TRUE(ToastedTerm("Text_ComingSoon2"));
    std::optional<Rect> tip;
    for (const Ref<Node>& body : Targets::FindAll("toast"))
        if (Targets::IsShown(*body) && body->Alpha() > 0.5f) tip = body->WorldRect();
    ASSERT_TRUE(tip);
    const Rect at = tab->WorldRect(), panel = Targets::Find("goPanelGuild")->WorldRect();
    // Above or below it, off the panel's first line where that lies in the way.
    const float near = 2 * at.Size().y;
    EXPECT_LT(std::abs(tip->Center().x - at.Center().x), (at.Size().x + tip->Size().x) / 2)
        << "off to the side of its tab";
    EXPECT_LT(std::min(std::abs(tip->min.y - at.max.y), std::abs(at.min.y - tip->max.y)), near)
        << "far from its tab: " << tip->min.y << ".." << tip->max.y << " by " << at.min.y << ".." << at.max.y;
    EXPECT_GE(tip->min.x, panel.min.x - 1) << "out over the panel's left edge";
    EXPECT_LE(tip->max.x, panel.max.x + 1) << "out over the panel's right edge";
}

// A guild's notice in the middle of its page, moved off the page's texts, stays wholly on the panel or goes wholly
// off it: over the guild's page it went to the emblem, half out over the town.
TEST_F(GuildScreensJourney, ANoticeMovedOffThePagesTextsStaysOnThePanelOrOffItWhole) {
    StartAt(6, "Ada");
    JoinBySearch("Lanterns");
    Tap("goPanelGuild/secondTab");
    // The popup's panel, whose edge a notice stands off.
    const Ref<Node> frame = Targets::Find("ViewGuild/panel");
    ASSERT_TRUE(frame);
    const Rect panel = frame->WorldRect();
    for (const char* term : {"Text_ComingSoon2", "GuildErrorMessage_LeaveGuild", "Guild_Needsetadminfirst"}) {
        SCOPED_TRACE(term);
        GuildViews::Toast(term);
        game.Wait(0.8f);
        std::optional<Rect> shown;
        for (const Ref<Node>& body : Targets::FindAll("toast"))
            if (Targets::IsShown(*body) && body->Alpha() > 0.5f) shown = body->WorldRect();
        ASSERT_TRUE(shown);
        const float on = HintPlacement::OverlapArea(panel, *shown), whole = shown->Size().x * shown->Size().y;
        EXPECT_TRUE(on <= 0 || on >= whole - 1)
            << "across the panel's edge: " << shown->min.x << "," << shown->min.y << " to " << shown->max.x << ","
            << shown->max.y << " on " << panel.min.x << "," << panel.min.y << " to " << panel.max.x << ","
            << panel.max.y;
        game.Wait(4);
    }
}

TEST_F(GuildScreensJourney, TheMemberPageShowsThePlayersOwnRowWhereverTheOrderPutsIt) {
    // The lowest level of a guild of higher ones: last in the order of roles and levels.
    StartAt(6, "Ada");
    JoinBySearch("Lanterns");
    ASSERT_FALSE(GuildIdController::Instance().Id.empty());
    const auto& members = game.Get<GuildController>().GuildMemberList();
    ASSERT_GT(members.size(), 3u);
    const std::string me = UidController::Instance().Id();
    const auto mine = std::ranges::find_if(members, [&](const auto& member) { return member->UID == me; });
    ASSERT_NE(mine, members.end());
    const int row = static_cast<int>(mine - members.begin());
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "reopened" : "after the join");
        if (reopened) {
            BackToTown();
            Tap("guildButton");
        }
        Tap("goPanelGuild/secondTab");
        const Ref<Node> list = Targets::Find("uiGuildMemberList");
        const auto cell = Targets::Find(Format("uiGuildMemberList/GuildItemView_{0}", row));
        ASSERT_TRUE(list && cell);
        ASSERT_GT(list->GetComponent<RecycleList>()->ScrollSize(), 0) << "more rows than the page holds";
        const Rect view = list->WorldRect(), shown = cell->WorldRect();
        EXPECT_GE(shown.min.y, view.min.y - 1);
        EXPECT_LE(shown.max.y, view.max.y + 1);
        EXPECT_EQ(game.Text(Format("uiGuildMemberList/GuildItemView_{0}/txtName", row)), "Ada");
    }

    // Read from the top, the page glides to a newcomer heard in the chat, whom the order puts last.
    MembersFromTheTop();
    auto newcomer = std::make_shared<GuildMemberData>();
    newcomer->Name = "Nell";
    newcomer->UID = "newcomer-nell";
    newcomer->Level = 1;
    game.Get<GuildController>().guildInfoData.listGuildMember.push_back(newcomer);
    MessageBus::Publish(GuildMembersChanged{});
    game.Wait(1);
    const int last = static_cast<int>(members.size()) - 1;
    const Ref<Node> list = Targets::Find("uiGuildMemberList");
    const auto cell = Targets::Find(Format("uiGuildMemberList/GuildItemView_{0}", last));
    ASSERT_TRUE(list && cell) << "the newcomer's row is in view";
    EXPECT_LE(cell->WorldRect().max.y, list->WorldRect().max.y + 1);
    EXPECT_GE(cell->WorldRect().min.y, list->WorldRect().min.y - 1);
    EXPECT_EQ(game.Text(Format("uiGuildMemberList/GuildItemView_{0}/txtName", last)), "Nell");
}

TEST_F(GuildScreensJourney, ThePlayersLevelInTheGuildIsTheOneThePlayerHasNow) {
    StartAt(6, "Ada");
    JoinBySearch("Lanterns");
    Tap("chatPage/btnEnerge");
    auto sent = game.Get<ChatController>().Send("hello", false);
    game.Until([&] { return sent.IsDone(); }, "the line");
    game.Wait(1);
    // A level up while the guild has the player's old level.
    Save().Level = 7;
    BackToTown();
    Tap("guildButton");
    game.Wait(2);
    std::string line, request;
    for (int row = 0; row < 12; ++row) {
        const std::string cell = Format("GuildItemView_Chat_{0}", row);
        if (game.Shown(cell + "/txtChat") && game.Text(cell + "/txtChat") == "hello") line = cell;
        if (game.Shown(cell + "/levelBadge")) request = cell;
    }
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(game.Text(line + "/levelLabel"), "7") << "the badge of the player's line";
    ASSERT_FALSE(request.empty());
    EXPECT_EQ(game.Text(request + "/level"), "7") << "the player's energy request";
    Tap("goPanelGuild/secondTab");
    // The player's row is the last, a newcomer's level being the guild's lowest, and the page shows it.
    const std::string row = FirstRow(game, "uiGuildMemberList/GuildItemView_{0}", 10, "/goBgMy");
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(game.Text(row + "/txtLevel"), "7") << "the player's row of the member list";
}

/// Whether a text in the player's language is on screen.
bool ShowsTerm(const char* term) {
    const std::string text = AppUtils::LocFormat(term);
    for (const Ref<Label>& label : Canvas::Root()->GetComponentsInChildren<Label>(false))
        if (label->Text() == text && Targets::IsShown(*label->GetNode())) return true;
    return false;
}

/// Nobody has said a word in a new guild, nor sent its founder energy: each says so, and nothing more.
TEST_F(GuildScreensJourney, ANewGuildsChatAndEnergySayWhyTheyAreEmpty) {
    StartAt(6, "Ada");
    Found("Quiet Crew");
    ASSERT_TRUE(game.Shown("goPanelGuild"));
    EXPECT_TRUE(ShowsTerm("UIGuild_ChatEmpty"));

    BackToTown();
    Tap("energyBar");
    Tap("ViewBuyEnergy/guildEnergyButton");
    ASSERT_TRUE(game.Shown("ViewGuildEnergy"));
    EXPECT_TRUE(ShowsTerm("UIGuildEnergy_Empty"));
    EXPECT_FALSE(ShowsTerm("UIGuildEnergy_Desc")) << "the popup speaks of answers that nobody gave";
}

/// A request for energy made an hour ago waits a day on the server: the energy popup's button that would ask again
/// is greyed and says how long is left, and so does the empty list; a day on, it asks, green, as before.
TEST_F(GuildScreensJourney, TheEnergyPopupsAskButtonWaitsWhileTheLastRequestDoes) {
    StartAt(6, "Ada");
    Found("Quiet Crew");
    BackToTown();
    const auto waits = [] {
        bool waiting = false;
        Refs::Read(Targets::Find("ViewGuildEnergy/goToRequest")->Get("waiting"), waiting);
        return waiting;
    };
    struct Case {
        const char* what;
        TimeSpan ago;
        bool waiting;
    };
    for (const Case& each :
         {Case{"an hour ago", TimeSpan::FromHours(1), true}, Case{"two days ago", TimeSpan::FromDays(2), false}}) {
        SCOPED_TRACE(each.what);
        game.Get<UserData>().Guild->HelpRequestTime = ServerClock::Now() - each.ago;
        Tap("energyBar");
        Tap("ViewBuyEnergy/guildEnergyButton");
        ASSERT_TRUE(game.Shown("ViewGuildEnergy/goToRequest"));
        if (const char* dir = std::getenv("SHOTS")) game.Shot(Format("{0}/guild-energy-{1}.png", dir, each.waiting));
        EXPECT_EQ(waits(), each.waiting);
        const std::string caption = game.Text("ViewGuildEnergy/goToRequest");
        EXPECT_EQ(caption == AppUtils::LocFormat("UIGuildEnergy_GoToRequest"), !each.waiting) << caption;
        EXPECT_EQ(ShowsTerm("UIGuildEnergy_Empty"), !each.waiting);
        if (each.waiting) EXPECT_NE(caption.find("22"), std::string::npos) << caption << ": not the day's hours left";
        game.CloseViews(3);
        game.Wait(0.5f);
    }
}

TEST_F(GuildScreensJourney, AnAnsweredRequestIsFoundFromTheEnergyPopupAndARefusedJoinIsToasted) {
    StartAt(6, "Ada");
    SearchAndOpen("Reed");
    Tap("ViewGuildInfo/btn_GuildJoin");
    Tap("ViewGuildJoinCheck/btn_GuildJoin");
    game.Wait(1);
    ASSERT_TRUE(GuildIdController::Instance().Id.empty());

    // The leader lets the player in while the guild popup lies closed on its join list.
    BackToTown();
    Calendar::Jump(TimeSpan::FromMinutes(2));
    game.Wait(5);
    Tap("energyBar");
    Tap("ViewBuyEnergy/guildEnergyButton");
    game.Wait(2);
    EXPECT_FALSE(game.Shown("goPanelJoin")) << "a member is offered no other guild to join";
    ASSERT_TRUE(game.Shown("goPanelGuild"));
    const std::string id = GuildIdController::Instance().Id;
    ASSERT_FALSE(id.empty());

    // Should a join be asked all the same, the server refuses it and the player is told, in the guild as before.
    auto& guilds = game.Get<GuildController>();
    const Task<> join = guilds.ReqGuildJoin(id);
    game.Until([&] { return join.IsDone(); }, "the refused join");
    EXPECT_TRUE(ToastedTerm(GuildController::GetGuildToastMessageKey(GuildErrorCode::UNKNOWN).c_str()));
    EXPECT_EQ(GuildIdController::Instance().Id, id);
}

TEST_F(GuildScreensJourney, AGuildPackBoughtIsPostedToTheChatAndTheBuyerCannotClaimIt) {
    Settings::Override("storeOutcome", "approve");
    StartAt(6, "Ada", 100);
    Found("Pier Crew");
    BackToTown();
    ASSERT_TRUE(game.Shown("guildShopButton"));
    Tap("guildShopButton");
    ASSERT_TRUE(game.Shown("ViewGuildShop"));
    Tap("card1/buy");
    game.Wait(3);
    BackToTown();
    Tap("guildButton");
    game.Wait(2);
    std::shared_ptr<GuildChatPackageData> package;
    for (const auto& [key, entry] : game.Get<GuildController>().DicGuildChatList())
        if (const auto found = std::dynamic_pointer_cast<GuildChatPackageData>(entry)) package = found;
    ASSERT_TRUE(package);
    EXPECT_EQ(package->DataKey, "Guild_Offer_1");
    EXPECT_TRUE(package->Recieve);
    for (int row = 0; row < 6; ++row) {
        const std::string claim = Format("GuildItemView_Chat_{0}/goRecieve", row);
        EXPECT_FALSE(game.Shown(claim)) << claim;
    }

    // A line sent while the chat is joining its channel, as when a kept purchase is granted at the start, waits for
    // the channel instead of failing.
    auto& chat = *ChatController::Instance;
    const Task<> reconnect = chat.ReConnect(true);
    const Task<bool> sent = chat.Send("Thanks, all!", false);
    game.Until([&] { return sent.IsDone() && reconnect.IsDone(); }, "the line sent while joining");
    EXPECT_TRUE(sent.Result());

    // A purchase that the store's server never signed, as one kept from an older game, reaches nobody; the buyer
    // is told.
    StoreReceipt kept;
    kept.orderId = "kept-from-before";
    kept.productId = "orvale.guild_offer_2";
    GuildShop::ShareWithTheGuild("Guild_Offer_2", kept);
    game.Until([&] { return ToastedTerm("UIGuildShop_GiftRefused"); }, "the refused pack");
    game.Wait(1);
    int packages = 0;
    for (const auto& [key, entry] : game.Get<GuildController>().DicGuildChatList())
        packages += std::dynamic_pointer_cast<GuildChatPackageData>(entry) != nullptr;
    EXPECT_EQ(packages, 1);
}

TEST_F(GuildScreensJourney, AlonePlayerSeesAResidentGuildTalkHelpAndFillTheBingoOverADay) {
    // A Tuesday morning, while the week's bingo card runs.
    Calendar::UseVirtual(DateTime(2026, 3, 3, 8, 0, 0));
    StartAt(8, "Ada");
    JoinBySearch("Lanterns");
    ASSERT_FALSE(GuildIdController::Instance().Id.empty());
    ASSERT_TRUE(game.Shown("chatPage/btnEnerge"));
    Tap("chatPage/btnEnerge");
    game.Wait(1);
    EXPECT_TRUE(game.Shown("chatPage/energeOff")) << "the request's countdown";
    const size_t before = game.Get<GuildController>().DicGuildChatList().size();
    BackToTown();

    // The player looks in now and then through the day.
    for (int hour = 0; hour < 12; ++hour) {
        Calendar::Jump(TimeSpan::FromHours(1));
        Tap("guildButton");
        game.Wait(1);
        BackToTown();
    }
    Tap("guildButton");
    game.Wait(2);
    const auto& chat = game.Get<GuildController>().DicGuildChatList();
    EXPECT_GT(chat.size(), before + 5);
    const auto lines = std::ranges::count_if(chat, [](const auto& entry) {
        const auto line = std::dynamic_pointer_cast<GuildChatData>(entry.second);
        return line && line->Type == ChatType::Left;
    });
    EXPECT_GT(lines, 3) << "the townsfolk talk";
    // The newest lines are in view.
    EXPECT_TRUE(game.Shown(Format("GuildItemView_Chat_{0}", chat.size() - 1)));
    EXPECT_EQ(GuildHelpListController::GetHelps().size(), 5u) << "five townsfolk helped";
    BackToTown();

    // The card has filled without the player.
    game.Until("guildBingoButton");
    Tap("guildBingoButton");
    game.Wait(1);
    ASSERT_TRUE(GuildBingoPopup::BingoData);
    EXPECT_EQ(GuildBingoPopup::BingoData->my_point, 0);
    EXPECT_GT(GuildBingoPopup::BingoData->total_point, 0);
}

TEST_F(GuildScreensJourney, AnEditIsCheckedForBannedWordsAndOnlyASavedOneChangesTheGuild) {
    StartAt(6, "Ada");
    Found("Pier Crew");
    Tap("goPanelGuild/secondTab");
    Tap("btn_GuildEdit");
    ASSERT_TRUE(game.Shown("ViewGuildEdit"));
    Tap("ViewGuildEdit/guildType/toRight");
    game.Tap("ViewGuildEdit/inputField_GuildDesc");
    game.Type("Good folk");
    Tap("btn_Modify");
    game.Wait(1);
    EXPECT_FALSE(UIViewController::CheckView("GuildEdit"));
    const auto& guilds = game.Get<GuildController>();
    EXPECT_EQ(guilds.guildInfoData.guild->Type, GuildType::Type_Private);
    EXPECT_EQ(guilds.guildInfoData.guild->Comment, "Good folk");
    // The guild popup opens again on its chat.
    Tap("goPanelGuild/secondTab");
    EXPECT_EQ(game.Text("txt_Info"), "Good folk");
    Tap("btn_GuildEdit");
    TypeInto("ViewGuildEdit/inputField_GuildDesc", " eres idiota");
    game.Tap("btn_Modify");
    game.Wait(0.3f);
    EXPECT_TRUE(ToastedTerm("GuildCreateErrorDescSensitive"));
    EXPECT_TRUE(game.Shown("ViewGuildEdit"));
    EXPECT_EQ(guilds.guildInfoData.guild->Comment, "Good folk");

    // Forty signs of three bytes each are more than the server's hundred bytes: the field stops at the
    // thirty-third, and Return saves what it holds.
    game.Wait(4);
    std::string euros, kept;
    for (int i = 0; i < 40; ++i) euros += "\u20ac";
    for (int i = 0; i < 33; ++i) kept += "\u20ac";
    TypeInto("ViewGuildEdit/inputField_GuildDesc", std::string(40, '\b') + euros);
    game.Wait(1);
    EXPECT_FALSE(ToastedTerm("GuildCreateErrorDescLong"));
    EXPECT_FALSE(ToastedTerm("UIGuild_NetworkError"));
    EXPECT_EQ(guilds.guildInfoData.guild->Comment, kept);
    EXPECT_FALSE(UIViewController::CheckView("GuildEdit"));
}

TEST_F(GuildScreensJourney, ATownsfolksRequestReachesTheOpenChatAndTheLeaderHandsTheGuildToThem) {
    StartAt(6, "Ada");
    FoundByTouch(game, "Pier Crew", true);
    ASSERT_TRUE(game.Shown("chatPage/btnChat"));

    // A day on, a line of the player's lets the town act: a newcomer asks, and the open chat shows it at once.
    Calendar::Jump(TimeSpan::FromHours(25));
    Tap("chatPage/btnChat");
    game.Type("anyone about?");
    game.Type("\n");
    game.Wait(2);
    const std::string request = FirstRow(game, "GuildItemView_Chat_{0}", 6, "/btnYes");
    ASSERT_FALSE(request.empty());
    const std::string newcomer = game.Text(request + "/txtSender");
    Tap(request + "/btnYes");
    game.Wait(1);
    EXPECT_FALSE(game.Shown(request + "/btnYes"));
    // The guild's page counts them at once, and again once the popup opens anew.
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "reopened" : "still open");
        if (reopened) {
            BackToTown();
            Tap("guildButton");
        }
        Tap("goPanelGuild/secondTab");
        EXPECT_EQ(game.Text("txt_GuildMember"), "2/30");
        ASSERT_EQ(game.Text("uiGuildMemberList/GuildItemView_1/txtName"), newcomer);
    }

    // The newcomer becomes sub-leader, and leads once the player has left.
    Tap("uiGuildMemberList/GuildItemView_1");
    Tap("uiGuildMemberList/GuildItemView_1/btn_SubLeader");
    Tap("ViewGuildSubLeader/btn_ReqSubLeader");
    game.Wait(1);
    Tap("goPanelGuild/secondTab");
    Tap("btn_GuildExit");
    Tap("ViewGuildLeave/btn_GuildLeave");
    game.Wait(2);
    EXPECT_TRUE(GuildIdController::Instance().Id.empty());
    BackToTown();
    SearchAndOpen("Pier");
    EXPECT_EQ(game.Text("ViewGuildInfo/uiGuildMemberList/GuildItemView_0/txtName"), newcomer);
    EXPECT_TRUE(game.Shown("ViewGuildInfo/uiGuildMemberList/GuildItemView_0/leaderBadge"));
}

/// A package line of another member's, whose claim has come back from the server.
std::shared_ptr<GuildChatPackageData> ClaimedPackage(std::string key, std::string dataKey) {
    auto package = std::make_shared<GuildChatPackageData>();
    package->Key = std::move(key);
    package->CreateTime = AppUtils::GetGameTime();
    package->Sender = "Mira Heron";
    package->SenderUID = "resident-02";
    package->Type = ChatType::Package;
    package->DataKey = std::move(dataKey);
    package->Reward = true;
    return package;
}

TEST_F(GuildScreensJourney, AClaimedPackageGrantsItsMinutesOnceAndAnUnknownOneNothing) {
    StartAt(6, "Ada");
    Found("Pier Crew");
    BackToTown();
    auto& chat = game.Get<GuildController>().DicGuildChatList();
    chat["pack-known"] = ClaimedPackage("pack-known", "Guild_Offer_2");
    chat["pack-unknown"] = ClaimedPackage("pack-unknown", "Guild_Offer_9");
    const auto& energy = game.Get<EnergyController>();
    ExpectError("Guild package \"Guild_Offer_9\" has no Shop_GuildDesign row");
    Tap("guildButton");
    game.Wait(1);
    const double minutes = energy.GetLefthuoli_wuqiongTime().TotalMinutes();
    EXPECT_NEAR(minutes, 60, 1);
    const auto& packages = Save().Guild->GetPackages;
    ASSERT_EQ(packages.size(), 1u);
    EXPECT_EQ(packages.front().key, "pack-known");

    // Shown again, the line is a claimed one: the gift is not paid twice.
    BackToTown();
    Tap("guildButton");
    game.Wait(1);
    EXPECT_NEAR(energy.GetLefthuoli_wuqiongTime().TotalMinutes(), minutes, 1);
    EXPECT_EQ(Save().Guild->GetPackages.size(), 1u);
}

/// The town's hint that the guilds are open points its hand down at the guild button, and "here" is where the hand
/// and its ring lie: a tap there, on the tip of the finger over the button or on the glove that stands over the
/// town above it, opens the guilds, in both languages and in the windows that players used.
struct GuildHintHand : testing::TestWithParam<Window> {
    /// A fresh start in the town, with the hint up.
    void StartWithTheHint() {
        const auto save = PastTheGuildGate("Ada", 6);
        // Past the friends' lesson, whose hint would come first.
        save->FriendsData->CurrentTutorialIndex = 6;
        save->Settings->SelectedLanguage = GetParam().language;
        game.StartOn(*save);
        game.Until("guildButton/tutorialGuild");
        game.Wait(1);
    }

    Driver game{AsThePlayerLeftIt(GetParam())};
};

TEST_P(GuildHintHand, PassesATapOnItToTheButtonItPointsAt) {
    StartWithTheHint();
    const Ref<Node> glove = Targets::Find("guildButton/tutorialGuild/glove");
    ASSERT_TRUE(glove && Targets::IsShown(*glove)) << "the hint's hand";
    // The fingertip, just inside the button, and the glove along its length.
    std::vector<Vec2> taps{Targets::ScreenRect(*glove->Parent()).Center()};
    for (const Rect& part : HintsInSight::GloveBoxes(*glove)) taps.push_back(part.Center());
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(
            Format("{0}/guild-hint-{1}x{2}{3}.png", dir, GetParam().width, GetParam().height, GetParam().language));
    for (size_t tap = 0; tap < taps.size(); ++tap) {
        if (tap > 0) StartWithTheHint();
        game.Press(Canvas::ToWindow(taps[tap]));
        game.Wait(1);
        EXPECT_TRUE(UIViewController::CheckView("Guild"))
            << "a tap on the hint's hand at " << taps[tap].x << "," << taps[tap].y << " (part " << tap
            << ") missed the guild button that it points at";
    }
}

ORVALE_IN_WINDOWS(GuildHintHand, Window{540, 960, "Spanish"}, Window{540, 960, "English"},
                  Window{1280, 720, "Spanish", true}, Window{1920, 1080, "Spanish", true},
                  Window{2256, 1504, "Spanish", true}, Window{480, 854, "English"});

/// The founding hint points at its button and says "here" in a line or two: in a short window it stood left of the
/// button in three lines of two words. It stays off the button, the choices above it and every word of the form, on
/// the popup's panel.
struct FoundingHint : testing::TestWithParam<Window> {
    Driver game{AsThePlayerLeftIt(GetParam())};
};

TEST_P(FoundingHint, ReadsInALineOrTwoBesideItsButton) {
    const auto save = PastTheGuildGate("Ada", 6);
    save->FriendsData->CurrentTutorialIndex = 6;
    save->Settings->SelectedLanguage = GetParam().language;
    game.StartOn(*save);
    game.Until("guildButton");
    game.Tap("guildButton");
    game.Until("btn_GuildCreate/tutorialGuild/hint");
    game.Wait(2);
    if (const char* dir = std::getenv("SHOTS"))
        game.Shot(Format("{0}/founding-{1}x{2}{3}.png", dir, GetParam().width, GetParam().height, GetParam().language));
    const Ref<Node> hint = Targets::Find("btn_GuildCreate/tutorialGuild/hint");
    const Ref<Label> words = Targets::Find("btn_GuildCreate/tutorialGuild/hintText")->GetComponent<Label>();
    ASSERT_TRUE(words);
    const Rect box = Targets::ScreenRect(*hint), text = HintPlacement::TextOf(*words);
    const float line = words->DrawnSize() * 1.2f * std::abs(words->GetNode()->WorldScale().y);
    ASSERT_GT(line, 0);
    EXPECT_LE(std::lround(text.Size().y / line), 2) << "the hint runs to more than two lines";
    const Rect button = Targets::ScreenRect(*Targets::Find("uiGuildCreate/btn_GuildCreate"));
    EXPECT_EQ(HintPlacement::OverlapArea(box, button), 0) << "on its button";
    EXPECT_EQ(HintPlacement::OverlapArea(box, Targets::ScreenRect(*Targets::Find("uiGuildCreate/choosers"))), 0)
        << "on the choices";
    for (const Ref<Label>& label : Targets::Find("uiGuildCreate")->GetComponentsInChildren<Label>(false))
        if (Targets::IsShown(*label->GetNode()) && !label->Text().empty() && label != words &&
            !label->GetNode()->IsChildOf(hint.Get()))
            EXPECT_EQ(HintPlacement::OverlapArea(box, HintPlacement::TextOf(*label)), 0) << "on " << label->Text();
    const Rect panel = Targets::ScreenRect(*Targets::Find("ViewGuild/panel"));
    EXPECT_TRUE(panel.Contains(box.min) && panel.Contains(box.max)) << "off the popup's panel";
    // Beside the button, which its hand points at: at most the price's row between them.
    const float apart = std::max(
        {box.min.y - button.max.y, button.min.y - box.max.y, box.min.x - button.max.x, button.min.x - box.max.x});
    EXPECT_LT(apart, 130) << "away from its button";
    EXPECT_TRUE(button.Contains(Targets::ScreenRect(*Targets::Find("btn_GuildCreate/tutorialGuild")).Center()))
        << "the hand points away from the button";
}

ORVALE_IN_WINDOWS(FoundingHint, Window{540, 743, "Spanish", true}, Window{540, 743, "English", true},
                  Window{560, 771, "Spanish", true}, Window{683, 749, "Spanish", true},
                  Window{540, 960, "Spanish", true}, Window{480, 854, "Spanish", true},
                  Window{1920, 1080, "Spanish", true}, Window{1920, 1080, "English", true});

}  // namespace
}  // namespace orvale
