#include "driver/Autoplayer.h"
#include "driver/Targets.h"
#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/JsonMapping.h"
#include "engine/base/Paths.h"
#include "engine/base/Strings.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Label.h"
#include "game/app/LanguageChoice.h"
#include "game/data/UserData.h"
#include "game/foundation/AppUtils.h"
#include "game/quests/QuestLocal.h"
#include "support/Testing.h"

#include <array>
#include <map>
#include <regex>
#include <set>

namespace orvale {
namespace {

using Pack = std::map<std::string, std::string, std::less<>>;

Pack ReadPack(const std::string& language) {
    const auto text = Files::Read(Paths::BuiltContent("lang/langpack_" + language + ".json"));
    return text ? FromJsonText<Pack>(*text) : Pack();
}

/// What of English a Spanish screen may not show: the English texts whose Spanish differs, whole, and the pieces
/// of them between their arguments that are long enough to be a phrase of their own ("The next one asks for").
/// A piece that a Spanish text holds too (a name, "VIP") is no sign of English.
struct EnglishWords {
    std::set<std::string, std::less<>> whole;
    std::vector<std::string> pieces;
    std::set<std::string, std::less<>> keys;

    EnglishWords() {
        const Pack english = ReadPack("english"), spanish = ReadPack("spanish");
        std::string allSpanish;
        std::set<std::string, std::less<>> spanishTexts;
        for (const auto& [term, text] : spanish) {
            allSpanish += text + '\n';
            spanishTexts.insert(text);
        }
        const std::regex argument(R"(\{[0-9][^}]*\}|<[^>]*>|\n)");
        for (const auto& [term, text] : english) {
            keys.insert(term);
            const auto its = spanish.find(term);
            if (its == spanish.end() || its->second == text) continue;
            if (!spanishTexts.contains(text) && text.find('{') == std::string::npos) whole.insert(text);
            for (auto piece = std::sregex_token_iterator(text.begin(), text.end(), argument, -1);
                 piece != std::sregex_token_iterator(); ++piece) {
                const std::string words(Strings::Trim(piece->str()));
                if (std::ranges::count(words, ' ') >= 2 && words.size() >= 12 &&
                    allSpanish.find(words) == std::string::npos)
                    pieces.push_back(words);
            }
        }
    }

    /// Why a text on a Spanish screen is not Spanish, or empty. A text that no term holds (a literal in the code, a
    /// name that a server keeps) is English by the small words that only English has.
    std::string FaultOf(const std::string& text) const {
        static const std::regex englishWords(R"(\b(?:the|and|you|your|with|this|that|is|are|for|of)\b)",
                                             std::regex::icase);
        if (keys.contains(text)) return "a raw term";
        if (whole.contains(text)) return "English";
        for (const std::string& piece : pieces)
            if (text.find(piece) != std::string::npos) return "English: \"" + piece + "\"";
        if (std::regex_search(text, englishWords)) return "English words";
        return {};
    }
};

/// Every text on the screen now, on the canvas and in the town.
std::set<std::string> TextsShown() {
    std::set<std::string> texts;
    for (const auto& label : Canvas::Root()->GetComponentsInChildren<Label>(false)) {
        const std::string text(Strings::Trim(label->Text()));
        if (!text.empty() && Targets::IsShown(*label->GetNode())) texts.insert(text);
    }
    return texts;
}

/// A newcomer in Spanish, played by the bot through the first chapters: every text that the game draws meanwhile, a
/// notice, a lesson's box, a button, an order or a resident's line, is in Spanish. A text that is English (a literal
/// in the code, a name that the server keeps in English) or a term's key is a fault, with the moment it was seen.
TEST(FirstHourWords, ASpanishNewcomerReadsSpanishOnEveryScreen) {
    LanguageChoice::Apply("Spanish");
    const Finally english([] { LanguageChoice::Apply("English"); });
    const EnglishWords words;
    ASSERT_GT(words.pieces.size(), 100u) << "the texts were not read";

    Driver game{{.width = 540, .height = 960}};
    game.Start();
    std::map<std::string, std::string> faults;
    std::set<std::string> seen;
    const auto look = [&] {
        for (const std::string& text : TextsShown()) {
            if (!seen.insert(text).second) continue;
            if (const std::string fault = words.FaultOf(text); !fault.empty())
                faults.emplace(text, fault + Format(", at quest {0}", game.Get<UserData>().Quest->Completed.Count()));
        }
    };
    // Past level 6, where the guilds open: about the first hour of a player's, with its lessons, orders, shop, letters,
    // season pass, and a guild of the residents' with its chat.
    constexpr int FirstHoursLevel = 7;
    Autoplayer bot(game);
    bot.PlayUntil([&] {
        look();
        return game.Get<UserData>().Level.Value() >= FirstHoursLevel;
    });
    EXPECT_GT(seen.size(), 300u) << "the bot saw too little to judge";
    for (const auto& [text, fault] : faults) ADD_FAILURE() << fault << ": " << text;
}

/// The opening's way out by bus, read on three days of the week in both languages: when Wren says when the next bus
/// is, she names the day that it is on the player's own clock, and no other day.
TEST(FirstHourWords, TheOpeningsBusLineNamesThePlayersOwnDay) {
    struct Case {
        const char* language;
        std::array<const char*, 7> days;  // from Sunday
    };
    const Case languages[] = {
        {"English", {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}},
        {"Spanish", {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"}},
    };
    const Finally english([] { LanguageChoice::Apply("English"); });
    const std::string folder = Paths::Data();
    for (const Case& language : languages) {
        for (const int daysOn : {0, 2, 4}) {
            // A newcomer each time: a game of its own, not the last one's save with the bus already asked about.
            Paths::SetData(Format("{0}/{1}-{2}", folder, language.language, daysOn));
            LanguageChoice::Apply(language.language);
            Calendar::Jump(TimeSpan::FromDays(daysOn));
            const int today = static_cast<int>(AppUtils::GetGameTime().DayOfWeek());
            Driver game{{.width = 540, .height = 960}};
            game.ReachGame();
            game.ReadUntil("answerList");
            game.Wait(1);
            // The way out by bus, whichever place its answer takes.
            const std::string bus = AppUtils::LocFormat("Dialogue/DialogueTalk_200000_6_1");
            const int answer = game.Text("answer#0") == bus ? 0 : 1;
            ASSERT_EQ(game.Text(Format("answer#{0}", answer)), bus);
            game.Tap(Format("answer#{0}", answer));
            // Hob answers the question, and then Wren speaks again.
            for (const char* speaker : {"Hob", "Wren"}) {
                for (int tap = 0; tap < 8 && game.Text("speaker") != speaker; ++tap) {
                    game.Wait(1.5f);
                    game.Tap("touchBG");
                }
                game.Wait(1.5f);
            }
            const std::string line = game.Text("line");
            SCOPED_TRACE(Format("{0}, on a {1}: \"{2}\"", language.language, language.days[today], line));
            for (int day = 0; day < 7; ++day) {
                EXPECT_EQ(line.find(language.days[day]) != std::string::npos, day == today) << language.days[day];
            }
        }
    }
}

}  // namespace
}  // namespace orvale
