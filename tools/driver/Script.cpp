/*
 * Runs a script one line at a time: RunLine splits a line into a command word and its arguments,
 * looks the word up in the table Commands, and calls that row's function with the Driver. Short
 * commands are lambdas that pass straight on to the Driver; those that need a loop, a check or
 * parsing of their own are the functions above the table. Failure travels as an exception, so a
 * command that returns has succeeded. Help prints the same table. The code here keeps no state
 * between lines: what one command leaves for the next is in the Driver and the running game.
 */
#include "driver/Script.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "driver/Autoplayer.h"
#include "driver/Monkey.h"
#include "driver/Targets.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/net/DeepLinks.h"
#include "engine/scene/Canvas.h"
#include "game/guild/ChatController.h"
#include "game/ui/UIViewController.h"

namespace orvale::Script {
namespace {

/// What follows the command: all of it, its first word, and what follows that.
struct Words {
    // Members are initialised in the order they are declared, so all has to stay before first,
    // which is cut from it. With no space in the text, find gives npos and first is the whole of
    // it, which leaves rest empty.
    explicit Words(std::string_view text) : all(Strings::Trim(text)), first(all.substr(0, all.find(' '))) {
        // Trimmed again, so extra spaces after the first word do not count: "title   Big sale"
        // gives first "title" and rest "Big sale", whose inner space stays.
        rest = Strings::Trim(std::string_view(all).substr(first.size()));
    }

    std::string all, first, rest;
};

// A row of the table. run is a plain function pointer, so a lambda fits only if it captures
// nothing; whatever a command needs has to come through the Driver or the words.
struct Command {
    std::string_view name, arguments, help;
    void (*run)(Driver&, const Words&);
};

// Looks once and has no loop of its own, unlike Heard. The target ends at the first space, and
// everything after it is the text to look for, so the text may hold spaces but the target may not.
void Expect(Driver& driver, const Words& words) {
    const std::string text = driver.Text(words.first);
    if (!Strings::Contains(text, words.rest)) throw std::runtime_error("It reads \"" + text + "\"");
}

/// Waits until something under the target shows the text: on the wall as well as on the game's clock, since what a
/// server sends comes in its own time, of which a few of this game's seconds are a fraction.
void Heard(Driver& driver, const Words& words) {
    constexpr auto Patience = std::chrono::seconds(20);
    // The deadline is on the steady clock, which a change of the system's time does not move.
    const auto until = std::chrono::steady_clock::now() + Patience;
    for (;;) {
        // The target is looked up anew on each pass, as it may appear only later or be replaced
        // meanwhile. The test comes before the deadline check, so a text that arrives during the
        // last wait still counts.
        if (const Ref<Node> root = Targets::Find(words.first);
            root && Strings::Contains(Targets::Describe(*root), words.rest))
            return;
        if (std::chrono::steady_clock::now() > until)
            throw std::runtime_error("Nothing under " + words.first + " showed \"" + words.rest + "\"");
        // Both waits are needed: the first lets the game run on, the second lets real time pass
        // for the server. At 10 ms or more a pass, 20 s allow about 2000 passes, so some 100 game
        // seconds at most.
        driver.Wait(0.05f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

/// Waits until the guild chat has no line that waits for the server. A game that quits before the server has taken
/// its line keeps it for its next start, so a script whose lines another game is to hear ends after this.
void Sent(Driver& driver, const Words&) {
    constexpr auto Patience = std::chrono::seconds(20);
    const auto until = std::chrono::steady_clock::now() + Patience;
    // Without a chat controller there is nothing to wait for, and the count of zero ends the loop
    // at once.
    const auto waiting = [] {
        return ChatController::Instance ? ChatController::Instance->WaitingLines().size() : size_t{0};
    };
    // Counted afresh before each pass; the last count is kept for the message, which tells how
    // many lines were stuck.
    while (const size_t lines = waiting()) {
        if (std::chrono::steady_clock::now() > until)
            throw std::runtime_error(Format("{0} guild chat lines still wait for the server", lines));
        driver.Wait(0.05f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Without an argument the description starts at the canvas root, otherwise at the node that the
// target finds. It goes to standard output, and a target that finds nothing is a failure, not an
// empty tree.
void PrintTree(Driver&, const Words& words) {
    const Ref<Node> root = words.all.empty() ? Canvas::Root() : Targets::Find(words.all);
    if (!root) throw std::runtime_error("Nothing on screen is called " + words.all);
    std::fputs(Targets::Describe(*root).c_str(), stdout);
}

void Show(Driver& driver, const Words& words) {
    if (!UIViewController::Instance) throw std::runtime_error("There is no game to show it in: start one first");
    // A popup that shows one shop entry, or a text, takes it after the name.
    if (words.rest.empty()) UIViewController::ShowView(words.all);
    else UIViewController::ShowView(words.first, {words.rest});
    // Gives the view a second of game time to open before the next line of the script runs.
    driver.Wait(1);
}

// The first word is the number of actions and the rest are options in any order: "50
// avoid=shop,quit present" plays 50 actions, avoids two names and turns absences off. All options
// are read before play starts, so a misspelt one fails before the game is touched. A repeated
// favour= or avoid= replaces the list before it.
void PlayMonkey(Driver& driver, const Words& words) {
    Monkey::Bias bias;
    for (const std::string& word : Strings::Split(words.rest, ' ')) {
        const auto list = [&](std::string_view prefix) { return Strings::Split(word.substr(prefix.size()), ','); };
        if (word.starts_with("favour=")) bias.favoured = list("favour=");
        else if (word.starts_with("avoid=")) bias.avoided = list("avoid=");
        else if (word == "present") bias.absences = false;
        else if (!word.empty()) throw std::runtime_error("Not favour=, avoid= or present: " + word);
    }
    Monkey(driver, Random::Shared().NextBits(), std::move(bias)).Play(std::stoi(words.first));
}

void OpenLink(Driver& driver, const Words& words) {
    DeepLinks::Activate(words.all);
    driver.Wait(1);
}

// clang-format off
const Command Commands[] = {
    {"start", "", "through the title and the prelude into the game", [](Driver& d, const Words&) { d.Start(); }},
    {"skip", "QUESTS", "start on a made-up save, past the tutorial and this many quests", [](Driver& d, const Words& w) { d.StartPastTutorial(std::stoi(w.all)); }},
    {"settle", "", "close popups and read dialogue until nothing opens for 2 s", [](Driver& d, const Words&) { d.Settle(); }},
    {"board", "", "from the city to the main board", [](Driver& d, const Words&) { d.OpenBoard(); }},
    {"wait", "SECONDS", "", [](Driver& d, const Words& w) { d.Wait(std::stof(w.all)); }},
    {"until", "TARGET", "it is visible; fails after 60 game seconds", [](Driver& d, const Words& w) { d.Until(w.all); }},
    {"past", "TARGET", "until it is visible, closing whatever opens before it with the back key", [](Driver& d, const Words& w) { d.UntilPast(w.all); }},
    {"gone", "TARGET", "until it is not", [](Driver& d, const Words& w) { d.UntilGone(w.all); }},
    {"expect", "TARGET TEXT", "it shows this text", &Expect},
    {"hear", "TARGET TEXT", "until something under it shows this text, on the wall too; fails after 20 s", &Heard},
    {"sent", "", "until the guild chat has no line that waits for the server, on the wall too; fails after 20 s", &Sent},
    {"tap", "TARGET", "", [](Driver& d, const Words& w) { d.Tap(w.all); }},
    {"hold", "TARGET SECONDS", "", [](Driver& d, const Words& w) { d.Hold(w.first, std::stof(w.rest)); }},
    {"drag", "TARGET TARGET", "", [](Driver& d, const Words& w) { d.Drag(w.first, w.rest); }},
    {"zoom", "STEPS", "of the wheel; negative zooms out", [](Driver& d, const Words& w) { d.Zoom(std::stoi(w.all)); }},
    {"look", "NAME", "the city's camera goes to this area or object", [](Driver& d, const Words& w) { d.LookAt(w.all); }},
    {"read", "TARGET", "tap through dialogue until it is visible", [](Driver& d, const Words& w) { d.ReadUntil(w.all); }},
    {"type", "TEXT", "", [](Driver& d, const Words& w) { d.Type(w.all); }},
    {"enter", "", "the Enter key, which ends an edit", [](Driver& d, const Words&) { d.Type("\n"); }},
    {"back", "", "the back key", [](Driver& d, const Words&) { d.Back(); }},
    {"away", "SECONDS", "pause and resume", [](Driver& d, const Words& w) { d.Away(std::stof(w.all)); }},
    {"restart", "", "quit and start again", [](Driver& d, const Words&) { d.Restart(); }},
    {"relaunch", "", "quit and stop at the title", [](Driver& d, const Words&) { d.Relaunch(); }},
    {"shot", "FILE.png", "", [](Driver& d, const Words& w) { d.Shot(w.all); }},
    {"tree", "[TARGET]", "the visible named nodes: rectangle, text", &PrintTree},
    {"save", "FILE.json", "the save record as plain JSON", [](Driver& d, const Words& w) { Files::Write(w.all, d.Save().Dump(true)); }},
    {"load", "FILE.json", "restart on it", [](Driver& d, const Words& w) { d.Load(Json::Parse(Files::Read(w.all).value())); }},
    {"set", "A.B JSON", "restart with one value of the save replaced", [](Driver& d, const Words& w) { d.Set(w.first, Json::Parse(w.rest)); }},
    {"autoplay", "N|all", "play until this many more main quests are complete", [](Driver& d, const Words& w) { Autoplayer(d).Play(w.all == "all" ? Autoplayer::WholeStory : std::stoi(w.all)); }},
    {"monkey", "N [favour=A,B] [avoid=C,D] [present]", "this many random actions; now and then a tap on A or B, never on C or D; present: never away", &PlayMonkey},
    {"show", "VIEW [KEY]", "open a view by name, to look at it, with a text argument such as an offer's shop key", &Show},
    {"link", "URL", "open a link in the running game, as the system would", &OpenLink},
};
// clang-format on

}  // namespace

// Splits twice: "hold close 2" gives the command "hold" and the rest "close 2", which is split
// again into first "close" and rest "2" for the command to use. Names have to match exactly, case
// included.
void RunLine(Driver& driver, std::string_view line) {
    const Words words(line);
    // A # starts a comment only at the beginning of a line; later on it belongs to the argument,
    // as in "tap close#2".
    if (words.all.empty() || words.all.starts_with('#')) return;
    for (const Command& command : Commands) {
        if (command.name == words.first) return command.run(driver, Words(words.rest));
    }
    throw std::runtime_error("Unknown command");
}

std::string Help() {
    constexpr size_t Column = 26;
    std::string help;
    // Rows appear in table order, so a command added to the table is listed here without further
    // work.
    for (const Command& command : Commands) {
        std::string usage = Format("  {0} {1}", command.name, command.arguments);
        usage.resize(Column, ' ');
        help += usage + std::string(command.help) + "\n";
    }
    return help;
}

}  // namespace orvale::Script
