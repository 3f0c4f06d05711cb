#include <thread>

#include "engine/base/Calendar.h"
#include "engine/base/Localization.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "game/foundation/AppUtils.h"
#include "game/foundation/CollectionUtils.h"
#include "game/foundation/Coord.h"
#include "game/foundation/ItemType.h"
#include "game/foundation/MainThreadDispatcher.h"
#include "game/foundation/TimeUtil.h"
#include "support/Testing.h"

namespace orvale {
namespace {

using Cells = std::vector<Coord>;

void ExpectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(ItemType, EveryNameIsItsCategoryAndLevel) {
    for (const ItemType type : EnumValues<ItemType>()) {
        if (type == ItemType::None || type == ItemType::Emptyzhongzi_xiaodai_04) continue;
        const int value = static_cast<int>(type);
        EXPECT_EQ(EnumName(type), Format("{0}_{1:D2}", static_cast<ItemCategory>(value / 30 * 30), value % 30));
    }
    EXPECT_EQ(EnumFromName<ItemCategory>("chengshi_nüxie"), ItemCategory{8100});
}

TEST(Coord, NeighbourhoodsHaveTheirFixedOrder) {
    EXPECT_EQ(Coord::Zero.GetNearHorizontalAndVertical(), (Cells{{0, 1}, {1, 0}}));
    EXPECT_EQ(Coord::Zero.GetNear1x1(), (Cells{{1, 0}, {0, 1}, {1, 1}}));

    const Cells& middle = Coord{3, 4}.GetNear3x3();
    ASSERT_EQ(middle.size(), 48u);
    EXPECT_EQ(Cells(middle.begin(), middle.begin() + 8),
              (Cells{{2, 4}, {2, 5}, {4, 4}, {4, 3}, {3, 3}, {2, 3}, {3, 5}, {4, 5}}));

    const Cells& all = Coord::Zero.GetNearAll();
    ASSERT_EQ(all.size(), 62u);
    EXPECT_EQ(Cells(all.begin(), all.begin() + 8),
              (Cells{{1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 2}, {1, 2}, {2, 1}, {0, 2}}));
    EXPECT_EQ(Cells(all.end() - 8, all.end()), (Cells{{2, 7}, {5, 8}, {0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {6, 8}}));
}

TEST(GameClock, WeeksRunFromMondayToSunday) {
    const DateTime monday(2026, 2, 23);
    EXPECT_EQ(AppUtils::GetFlooredGameTime_Week(), monday);  // Tests start on a Sunday.
    EXPECT_EQ(AppUtils::GetFlooredDiffWeeks(monday), 0);
    EXPECT_EQ(AppUtils::GetFlooredDiffDays(DateTime(2026, 2, 28, 23, 59)), 1);
    Calendar::Jump(TimeSpan::FromHours(12));
    EXPECT_EQ(AppUtils::GetFlooredDiffWeeks(monday), 7);
    EXPECT_FALSE(AppUtils::GetFlooredTime_Week({}).IsSet());
}

TEST(GameClock, TableDatesMustBeExact) {
    EXPECT_EQ(AppUtils::GetDateParse(20240229), DateTime(2024, 2, 29));
    for (const int date : {0, 2024229, 20230229, 202402290}) {
        EXPECT_THROW(AppUtils::GetDateParse(date), FormatError);
        EXPECT_FALSE(TimeUtil::ParseIntToDateTime(date).IsSet());
    }
}

TEST(GameClock, EachNewDaySignalsOnce) {
    Calendar::UseVirtual(DateTime(2026, 3, 1, 23, 59, 58));
    int days = 0;
    TimeUtil::IntervalDay().Subscribe(AppScope(), [&] { ++days; });
    RunSeconds(1.5);
    EXPECT_EQ(days, 0);
    RunSeconds(10);
    EXPECT_EQ(days, 1);
    Calendar::Jump(TimeSpan::FromDays(7));
    RunSeconds(2);
    EXPECT_EQ(days, 2) << "the same weekday a week later is a new day";
}

TEST(GameClock, VirtualTimeRunsOnAcrossARestart) {
    RunSeconds(30);
    ResetEngine();
    RunSeconds(40);
    EXPECT_NEAR((TimeUtil::Now() - DateTime(2026, 3, 1, 12)).TotalSeconds(), 70, 0.01);
}

TEST(GameClock, CountDownsEndWhereTheyShould) {
    std::string seen;
    const auto watch = [&](auto stream) {
        stream.Subscribe(AppScope(), [&](auto value) { seen += ToText(value); }, [&] { seen += "."; });
    };
    watch(TimeUtil::CountDown(3, false));
    RunSeconds(2.5);
    EXPECT_EQ(seen, "321");
    RunSeconds(1);
    watch(TimeUtil::CountDown(0, false));
    watch(AppUtils::createCountDownObservable(2));
    RunSeconds(2.5);
    EXPECT_EQ(seen, "321..210.");
}

TEST(Texts, DurationsShowTheirLargestUnits) {
    const auto remaining = [](double seconds) { return TimeUtil::ToDayTimeString(TimeSpan::FromSeconds(seconds)); };
    ExpectTexts({{remaining(26 * 3600 + 600), "1d 02h"},
                 {remaining(90 * 60), "01h 30m"},
                 {remaining(30.2), "31s"},
                 {remaining(59.5), "60s"},
                 {remaining(-5), "01s"},
                 {AppUtils::GetDuration_Min(1441), "1d 01m"},
                 {AppUtils::GetTwoDuration_Min(1441), "1d"},
                 {AppUtils::GetTwoDuration_Min(0.5f), "00m"},
                 {AppUtils::GetTwoDuration_Sec(0.4f), ""},
                 {AppUtils::GetTwoDuration_Sec(59), "59s"},
                 {AppUtils::GetTwoDuration_Sec(61), "01m 01s"},
                 {AppUtils::GetDuration_Sec(75), "15s"},
                 {TimeUtil::ToTimeString(TimeSpan(26, 3, 4)), "26h 03m 04s"},
                 {TimeUtil::ToTimeString(TimeSpan(2, 0, 5)), "02h 00m 05s"},
                 {TimeUtil::ToTimeString(TimeSpan(2, 0, 0)), "02h"},
                 {TimeUtil::ToTimeString(TimeSpan::Zero()), "00s"},
                 {TimeUtil::ToDayHourTimeString(TimeSpan(29, 0, 0)), "1d 05h"},
                 {TimeUtil::ToDayHourTimeString(TimeSpan(0, 30, 0)), "01h"}});
}

TEST(Texts, EveryCountdownWritesTheSameSpanTheSameWay) {
    // The compact countdowns and the localised ones meet on one screen, so they share their units.
    const TimeSpan span(29, 0, 0);
    EXPECT_EQ(TimeUtil::ToDayHourTimeString(span), TimeUtil::ToDayTimeString(span));
    EXPECT_EQ(TimeUtil::ToTimeString(TimeSpan(0, 5, 9)), AppUtils::GetTwoDuration_Sec(309));
    // Days as they are, the smaller units in two digits.
    ExpectTexts({{TimeUtil::ToDayHourTimeString(span), "1d 05h"},
                 {TimeUtil::ToTimeString(TimeSpan(49, 0, 7)), "49h 00m 07s"},
                 {AppUtils::GetTwoDuration_Sec(450), "07m 30s"}});
    Localization::SetLanguage("Spanish");
    EXPECT_EQ(TimeUtil::ToDayTimeString(TimeSpan(0, 7, 30)), "07m");
    Localization::SetLanguage("English");
}

TEST(Texts, ClockTextsKeepTheirColonsWhileCountdownsWriteUnits) {
    // A clock shows hours as they are and pads only what follows a colon.
    ExpectTexts({{AppUtils::GetSimpleDuration_Sec(43187), "11:59:47"},
                 {AppUtils::GetSimpleDuration_Sec(3725), "1:02:05"},
                 {AppUtils::GetSimpleDuration_Sec(125), "2:05"},
                 {AppUtils::GetSimpleDuration_Sec(59.9f), "59"},
                 {AppUtils::GetSimpleDuration_Sec(0), "0"},
                 {AppUtils::GetSimpleDuration_Num(61200), "17:00:00"},
                 {AppUtils::GetSimpleDuration_Num(125), "0:02:05"},
                 {AppUtils::GetSimpleDuration_Num(90000), "25:00:00"},
                 {TimeUtil::ToTimeString(TimeSpan(0, 7, 30)), "07m 30s"},
                 {TimeUtil::ToDayTimeString(TimeSpan(29, 0, 0)), "1d 05h"}});
    Localization::SetLanguage("Spanish");
    EXPECT_EQ(AppUtils::GetSimpleDuration_Num(61200), "17:00:00");
    Localization::SetLanguage("English");
}

TEST(Texts, NumbersAndPricesFollowTheLanguage) {
    const auto texts = [] {
        return std::vector<std::string>{AppUtils::LocNumber(0.3f), AppUtils::LocNumber(1234.5, "N1"),
                                        AppUtils::LocPrice(0.99), AppCommonUtils::ToCostString(1250),
                                        AppCommonUtils::ToCostString(1250000 - 1)};
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"0.3", "1,234.5", "$0.99", "1.2k", "1.2m"}));
    Localization::SetLanguage("Spanish");
    EXPECT_EQ(texts(), (std::vector<std::string>{"0,3", "1.234,5", "US$ 0,99", "1,2k", "1,2m"}));
    Localization::Define("Test_Chance", "{0}%");
    EXPECT_EQ(AppUtils::LocFormat("Test_Chance", 0.3f), "0,3%") << "terms fill their numbers in the same style";
    Localization::SetLanguage("English");
}

TEST(Texts, NumbersAndPricesFollowTheRegionThatWritesTheLanguage) {
    struct Case {
        const char* language;
        const char* region;
        std::vector<std::string> texts;
    };
    // Where the region does not write the language, or names none, the language's own style holds. A bare "$" is the
    // dollar of the region's own money: only where that is the US dollar does the price go without the "US".
    const Case cases[] = {
        {"Spanish", "MX", {"1,234.5", "US$1.99"}},       {"Spanish", "ES", {"1.234,5", "1,99\u00a0US$"}},
        {"Spanish", "AR", {"1.234,5", "US$\u00a01,99"}}, {"Spanish", "GB", {"1.234,5", "US$ 1,99"}},
        {"Spanish", "", {"1.234,5", "US$ 1,99"}},        {"Spanish", "US", {"1,234.5", "$1.99"}},
        {"Spanish", "EC", {"1.234,5", "$1,99"}},         {"English", "US", {"1,234.5", "$1.99"}},
        {"English", "AU", {"1,234.5", "US$1.99"}},       {"English", "GB", {"1,234.5", "US$1.99"}},
        {"English", "CA", {"1,234.5", "US$1.99"}},       {"English", "PR", {"1,234.5", "$1.99"}},
        {"English", "ES", {"1,234.5", "US$1.99"}},       {"English", "", {"1,234.5", "$1.99"}},
    };
    for (const Case& region : cases) {
        Localization::SetLanguage(region.language);
        Localization::SetRegion(region.region);
        EXPECT_EQ((std::vector<std::string>{AppUtils::LocNumber(1234.5, "N1"), AppUtils::LocPrice(1.99)}), region.texts)
            << region.language << " in " << region.region;
    }
    Localization::SetRegion("");
    Localization::SetLanguage("English");
}

TEST(Texts, ShortAmountsNeverShowMoreThanThereIs) {
    using AppCommonUtils::ToCostString;
    ExpectTexts({{ToCostString(999), "999"},
                 {ToCostString(1250), "1.2k"},
                 {ToCostString(12345), "12.3k"},
                 {ToCostString(1'050'000), "1m"},
                 {ToCostString(99'999'999), "99.9m"},
                 {ToCostString(-5000), "-5,000"}});
}

TEST(Texts, BrokenTermsShowUpWithoutThrowing) {
    ExpectError("NoSuchTerm");
    EXPECT_EQ(AppUtils::LocFormat("NoSuchTerm"), "<color=red>NoSuchTerm</color>");
    Localization::Define("Progress", "{0} / {1}");
    ExpectError("{0} / {1}");
    EXPECT_EQ(AppUtils::LocFormat("Progress", 1), "{0} / {1}");
}

TEST(Texts, ColoursParseOrAreTransparent) {
    EXPECT_EQ(Extensions::HexToColor("872F07"), Color::Rgb(0x872F07));
    EXPECT_EQ(AppUtils::GetColorFromHtmlString("#f00"), Color::Rgb(0xFF0000));
    for (const char* text : {"", "#", "#12345", "#GGGGGG"})
        EXPECT_EQ(AppUtils::GetColorFromHtmlString(text).a, 0) << text;
}

TEST(Chance, PicksFollowWeightsAndExclusions) {
    std::vector<int> picks(4);
    for (int i = 0; i < 4000; ++i) {
        ++picks.at(AppUtils::RandomWeightedList(std::vector{0, 3, 0, 1}));
        ASSERT_EQ(AppUtils::GetNewIndex(4, {0, 2}) % 2, 1);
    }
    EXPECT_EQ(picks[0] + picks[2], 0);
    EXPECT_NEAR(picks[1], 3000, 150);
    EXPECT_EQ(AppUtils::RandomWeightedList(std::vector<int>()), -1);
}

TEST(MainThreadDispatcher, RunsActionsInOrderPastAFailure) {
    std::string order;
    std::thread([&] {
        MainThreadDispatcher::Dispatch([&] { order += "a"; });
        MainThreadDispatcher::Dispatch([] { throw std::runtime_error("boom"); });
        MainThreadDispatcher::Dispatch([&] {
            order += "b";
            MainThreadDispatcher::Dispatch([&] { order += "c"; });
        });
    }).join();
    ExpectError("Exception occurred on InvokeAction: boom");
    RunFrames();
    EXPECT_EQ(order, "ab");
    RunFrames();
    EXPECT_EQ(order, "abc");
}

}  // namespace
}  // namespace orvale
