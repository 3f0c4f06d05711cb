/*
 * Checks what the lobby-event calendar shows and when: the order of its tiles, the coins paid for
 * points at the end, the windows of its notices and of the events, and the groups waiting for
 * their opening effect. The fixtures install design tables as text, At sets the clock, and Local
 * holds the saved shop groups that the rules read. The other tests call plain functions with
 * literal values. Windows are tested on both sides of their edges, because the first moment
 * belongs to a window and the end does not.
 */
#include "LobbyEventFixture.h"
#include "game/lobby_event/LobbyEventShopDesign.h"
#include "game/lobby_event/calendar/LobbyEventCalendarButton.h"
#include "game/lobby_event/calendar/LobbyEventCalendarPopup.h"
#include "game/lobby_event/calendar/LobbyEventEndPopup.h"
#include "game/lobby_event/calendar/LobbyEventNotices.h"
#include "game/lobby_event/calendar/LobbyEventPeriodViews.h"

#include <string>
#include <vector>

namespace orvale {
namespace {

// The Christmas calendar's order.

class ChristmasCalendarOrder : public LobbyEventFixture {
public:
    ChristmasCalendarOrder() {
        // The rows with index -1 are the groups' headers, one for each group, and a calendar tile
        // is made from a header.
        Design::Install("LobbyEventShopDesign",
                        "Key|LobbyEvent|GroupKey|Index\n"
                        "Christmas_0_FrontGate|Christmas_0|FrontGate|-1\n"
                        "Christmas_0_Fountain|Christmas_0|Fountain|-1\n"
                        "Christmas_0_Mansion|Christmas_0|Mansion|-1\n"
                        "Christmas_0_Terrarium|Christmas_0|Terrarium|-1");
    }

    /// Lays the groups out in this order, a day apart.
    void LayOut(const std::vector<std::string>& groups) {
        // Each group opens at the moment the one before it closes, so the order of the list is the
        // order of opening.
        DateTime open(2021, 12, 1);
        for (const std::string& group : groups) {
            Local().SetShopProgresses("Christmas_0", LobbyEventShopGroup(group, open, open.AddDays(1)));
            open = open.AddDays(1);
        }
    }

    std::vector<std::string> Tiles(bool withSeasonPass) {
        std::vector<const LobbyEventShopDesign*> headers;
        // The headers are passed in the table's order, whatever the layout, so a different order
        // in the result can come only from the saved opening times.
        for (const LobbyEventShopDesign& row : Design::All<LobbyEventShopDesign>()) headers.push_back(&row);
        std::vector<std::string> keys;
        for (const LobbyEventCalendarItemData& item : ChristmasCalendarItems(headers, Local(), withSeasonPass)) {
            // The fixed tiles have no group name, so they are written as words here: key "0" is
            // the flowers and the other one is the season pass.
            const bool fixed = item.viewType == LobbyEventCalendarItemData::ViewType::Static;
            keys.push_back(fixed ? (item.key == "0" ? "flowers" : "pass") : item.key);
        }
        return keys;
    }
};

TEST_F(ChristmasCalendarOrder, PutsTheFixedTilesAfterTheTwoGroupsThatOpenFirst) {
    struct Case {
        std::vector<std::string> layout;
        bool withSeasonPass;
        std::vector<std::string> tiles;
    };
    // The fixed tiles follow the first two groups by opening time, not by name: in the second row
    // Mansion and FrontGate come before them. With one group or none they follow whatever there
    // is, and a group that was not laid out gets no tile.
    const std::vector<Case> cases{
        {{"FrontGate", "Fountain", "Mansion", "Terrarium"},
         true,
         {"FrontGate", "Fountain", "flowers", "pass", "Mansion", "Terrarium"}},
        {{"Mansion", "FrontGate", "Fountain", "Terrarium"},
         true,
         {"Mansion", "FrontGate", "flowers", "pass", "Fountain", "Terrarium"}},
        {{"FrontGate", "Fountain", "Mansion", "Terrarium"},
         false,
         {"FrontGate", "Fountain", "flowers", "Mansion", "Terrarium"}},
        {{"Fountain"}, true, {"Fountain", "flowers", "pass"}},
        {{}, true, {"flowers", "pass"}},
    };
    for (const Case& c : cases) {
        // The groups of the case before would otherwise remain, and the rows that lay out fewer
        // groups would show too many tiles.
        Local().LobbyEventDatas.Clear();
        LayOut(c.layout);
        EXPECT_EQ(Tiles(c.withSeasonPass), c.tiles) << "laid out from " << (c.layout.empty() ? "" : c.layout[0]);
    }
}

// The end's exchange.

TEST(LobbyEventExchange, RoundsTheRateToCentsTruncatesAndCaps) {
    struct Case {
        float rate;
        int points, cap, coins;
    };
    // The rate is rounded to two places and the product is then cut, not rounded. 0.29 times 100
    // falls just short of 29 in floating point and pays 28, and 0.57 pays 56 in the same way.
    // 0.125 becomes 0.12 and pays 12. The cap comes last, so 150 coins under a cap of 100 pay 100,
    // and a negative cap pays nothing.
    for (const Case& c : std::vector<Case>{{0.5f, 300, 5000, 150},
                                           {0.29f, 100, 5000, 28},
                                           {0.57f, 100, 5000, 56},
                                           {0.1f, 7, 5000, 0},
                                           {0.125f, 100, 5000, 12},
                                           {0.5f, 0, 5000, 0},
                                           {0.5f, 300, 100, 100},
                                           {0, 300, 5000, 0},
                                           {0.5f, 300, -1, 0}}) {
        EXPECT_EQ(LobbyEventExchangeCoins(c.rate, c.points, c.cap), c.coins)
            << c.rate << " x " << c.points << " capped at " << c.cap;
    }
}

// Notices.

class LobbyEventNoticeRules : public LobbyEventFixture {
public:
    // The rows share their dates and differ in the span: Spring gives the player 96 hours of their
    // own, and Summer has 0, which means no personal span.
    LobbyEventNoticeRules() {
        Design::Install("LobbyEventDesign",
                        "Key|EventType|StartQuest|ShopDuration|NoticeStartDate|PointStartDate|PointStartDateMin|"
                        "PointEndDate|ShopStartDate|ShopEndDate\n"
                        "Spring_0|EventPass|7000|96|20220301|20220310|20221231|20220331|20220310|20220331\n"
                        "Summer_0|EventPoint|11000|0|20220301|20220310|20221231|20220331|20220310|20220331");
    }
    static const LobbyEventDesign& Row(const char* key) { return Design::Get<LobbyEventDesign>(key); }
};

TEST_F(LobbyEventNoticeRules, EachViewIsDueInItsOwnWindow) {
    struct Case {
        DateTime now;
        LobbyEventNoticeView view;
        bool questDone, due;
    };
    using enum LobbyEventNoticeView;
    // The default view runs from the notice's first day up to the start, and the condition view
    // needs the start quest to be undone. In the last row 96 hours from 1:00 on March 28 would
    // reach 1:00 on April 1, an hour after the shop's last day is over, so the view is no longer
    // due.
    const std::vector<Case> cases{
        {DateTime(2022, 2, 28, 23, 0, 0), Default, false, false},       // before the notice's first day
        {DateTime(2022, 3, 1), Default, false, true},                   // its first day
        {DateTime(2022, 3, 9, 23, 0, 0), Default, false, true},         // the last day before the start
        {DateTime(2022, 3, 10), Default, false, false},                 // the start
        {DateTime(2022, 3, 20), ShowUpdate, true, true},                // always, once it began
        {DateTime(2022, 3, 20), ShowCondition, false, true},            // the start quest still waits
        {DateTime(2022, 3, 20), ShowCondition, true, false},            // the player has begun
        {DateTime(2022, 3, 28, 1, 0, 0), ShowCondition, false, false},  // a 96-hour span would not fit
    };
    for (const Case& c : cases) {
        At(c.now);
        // One user serves all the rows, so a quest finished in an earlier row has to be taken back
        // first.
        user->Quest->Completed.Clear();
        // 7000 is the StartQuest in Spring's row.
        if (c.questDone) Complete(7000);
        EXPECT_EQ(LobbyEventNoticeDue(Row("Spring_0"), c.view, *user->Quest), c.due)
            << c.now.ToIso8601() << " view " << static_cast<int>(c.view);
    }
}

TEST_F(LobbyEventNoticeRules, WithoutAPersonalSpanTheConditionHoldsUntilTheShopEnds) {
    // The end date counts as a whole day: noon on March 31 is still inside, and the window closes
    // at midnight.
    At(DateTime(2022, 3, 31, 12, 0, 0));
    EXPECT_TRUE(CheckShowCondition(Row("Summer_0"), *user->Quest));
    At(DateTime(2022, 4, 1));
    EXPECT_FALSE(CheckShowCondition(Row("Summer_0"), *user->Quest));
}

TEST(LobbyEventNoticeTexts, AfterTheStartSpringRepeatsItsFirstLineAndSummerSaysItIsHere) {
    EXPECT_EQ(GetDefaultText("Spring_0", 2), "UISpringNotice_Desc2");
    EXPECT_EQ(GetUpdateText("Spring_0", 2), "UISpringNotice_ClearAreaDesc2");
    EXPECT_EQ(GetUpdateText("Spring_0", 3), "UISpringNotice_ClearAreaDesc1");
    EXPECT_EQ(GetUpdateText("Summer_0", 3), "UISummerNotice_Desc3");
    // An event that has no such text, or a number past its last line, gives an empty string and
    // not a made-up key.
    EXPECT_EQ(GetDefaultText("Anniversary1st", 2), "");
    EXPECT_EQ(GetDefaultText("Halloween_0", 1), "");
    EXPECT_EQ(GetDefaultText("Spring_0", 3), "");
}

// Fixed windows.

TEST(LobbyEventFixedWindows, RunFromTheFirstDayUpToTheLast) {
    struct Case {
        LobbyEvent event;
        DateTime now;
        bool withAnniversary, inside;
    };
    // Summer's window takes in June 23 from its first second and lets go at midnight on August 30,
    // as the pairs one second apart show. The anniversary's window counts only when the caller
    // asks for it, and Easter is not inside on this day even then.
    const std::vector<Case> cases{
        {LobbyEvent::Summer_0, DateTime(2022, 8, 29, 23, 59, 59), false, true},
        {LobbyEvent::Summer_0, DateTime(2022, 8, 30), false, false},
        {LobbyEvent::Summer_0, DateTime(2022, 6, 23), false, true},
        {LobbyEvent::Summer_0, DateTime(2022, 6, 22, 23, 59, 59), false, false},
        {LobbyEvent::Anniversary1st, DateTime(2022, 8, 26), true, true},
        {LobbyEvent::Anniversary1st, DateTime(2022, 8, 26), false, false},
        {LobbyEvent::Easter_0, DateTime(2022, 4, 10), true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsInsideFixedWindow(c.event, c.now, c.withAnniversary), c.inside)
            << EnumName(c.event) << " at " << c.now.ToIso8601();
    }
}

TEST(LobbyEventHourWindows, RunAcrossMidnightWhenTheStartIsLater) {
    struct Case {
        int start, end, hour;
        bool inside;
    };
    // The start hour is inside and the end hour is not. When the start is the later one, an hour
    // fits if it is at or after the start or before the end: for 22 to 6, both 22 and 5 fit, while
    // 6 and 21 do not. Equal hours mean the whole day, so 7 to 7 holds at 3.
    for (const Case& c : std::vector<Case>{{22, 6, 22, true},
                                           {22, 6, 5, true},
                                           {22, 6, 6, false},
                                           {22, 6, 21, false},
                                           {9, 21, 9, true},
                                           {9, 21, 20, true},
                                           {9, 21, 21, false},
                                           {0, 0, 13, true},
                                           {7, 7, 3, true}}) {
        EXPECT_EQ(IsInsideHourWindow(c.start, c.end, c.hour), c.inside) << c.start << "-" << c.end << " at " << c.hour;
    }
}

TEST(LobbyEventSeasonKeys, DropUnderscoresAndDigits) {
    EXPECT_EQ(LobbyEventSeasonKey("Christmas_0"), "Christmas");
    // Only the digit goes, and the letters behind it stay, which leaves the odd "Anniversaryst".
    // Texts and pictures looked up by this key must be spelled the same way.
    EXPECT_EQ(LobbyEventSeasonKey("Anniversary1st"), "Anniversaryst");
}

// The groups' opening effects.

class LobbyEventGroupOpening : public LobbyEventFixture {
public:
    LobbyEventGroupOpening() {
        Events("Christmas_0|EventPoint|17000||0|0|0|0|20211201|20221231|20211231|20211201|20211231");
        Design::Install("LobbyEventShopDesign",
                        "Key|LobbyEvent|GroupKey|Index\n"
                        "Christmas_0_FrontGate|Christmas_0|FrontGate|-1\n"
                        "Christmas_0_Fountain|Christmas_0|Fountain|-1\n"
                        "Christmas_0_Mansion|Christmas_0|Mansion|-1\n"
                        "Christmas_0_Gate_Wreath|Christmas_0|FrontGate|0\n"
                        "Christmas_0_Fountain_Lights|Christmas_0|Fountain|0\n"
                        "Christmas_0_Mansion_Garland|Christmas_0|Mansion|0");
        At(DateTime(2021, 12, 10, 12, 0, 0));
        const DateTime today(2021, 12, 10);
        // Seen from noon on the 10th, FrontGate's day is over, Fountain's is running and Mansion's
        // starts tomorrow, so the three groups cover a past, a present and a future window.
        Local().SetShopProgresses("Christmas_0", LobbyEventShopGroup("FrontGate", today.AddDays(-1), today));
        Local().SetShopProgresses("Christmas_0", LobbyEventShopGroup("Fountain", today, today.AddDays(1)));
        Local().SetShopProgresses("Christmas_0", LobbyEventShopGroup("Mansion", today.AddDays(1), today.AddDays(2)));
    }
};

TEST_F(LobbyEventGroupOpening, TheCalendarUnlocksOnlyOpenGroupsWhoseDialogueHasPlayed) {
    Controller();
    // No group carries a mark yet, so none is listed, although two of them have already reached
    // their day.
    EXPECT_TRUE(Controller().GetNeedToOpenFXShopGroups(LobbyEvent::Christmas_0).empty());
    // A mark of 1 is what puts a group on the list. Mansion gets it as well, so that its opening
    // day is the only thing keeping it off.
    for (const char* group : {"FrontGate", "Fountain", "Mansion"}) Local().SetShopGroupOpened("Christmas_0", group, 1);
    EXPECT_EQ(Controller().GetNeedToOpenFXShopGroups(LobbyEvent::Christmas_0),
              (std::vector<std::string>{"FrontGate", "Fountain"}))
        << "the manor's day has not come";
    // A mark of 2 takes a group off again, so its effect is not asked for a second time. FrontGate
    // was listed above although its window had ended, so it is this mark, and not the end of the
    // window, that removes it.
    for (const char* group : {"FrontGate", "Fountain"}) Local().SetShopGroupOpened("Christmas_0", group, 2);
    EXPECT_TRUE(Controller().GetNeedToOpenFXShopGroups(LobbyEvent::Christmas_0).empty());
}

}  // namespace
}  // namespace orvale
