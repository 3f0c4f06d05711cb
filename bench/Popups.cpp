#include <cstdlib>
#include <sstream>

#include "bench/Benchmarks.h"
#include "bench/LateGame.h"
#include "engine/scene/Templates.h"
#include "game/ui/UIViewController.h"

namespace orvale::bench {
namespace {

constexpr std::string_view Prefix = "View";
/// The kit's base, the developers' panels, and those that are nothing without a subject.
constexpr std::string_view NotOpened[] = {"View", "ViewBoardTools", "ViewDeveloper", "ViewQuestInfoItem",
                                          "ViewQuestInfoLevel"};
constexpr size_t SlowestShown = 5;
constexpr double SecondsBeforeFirstTap = 5;

/// Some lists fill on the frame after they are shown.
double LongestOpeningFrame(LateGame& game, const std::string& view) {
    constexpr int OpeningFrames = 30;
    double longest = TimeMs([&] {
        UIViewController::ShowView(view);
        game.Frame();
    });
    for (int frame = 1; frame < OpeningFrames; ++frame) longest = std::max(longest, game.Frame());
    return longest;
}

/// ORVALE_BENCH_POPUPS names the views to open, between spaces, to time or profile a few alone; by default all.
std::vector<std::string> Wanted() {
    std::vector<std::string> wanted;
    const char* names = std::getenv("ORVALE_BENCH_POPUPS");
    std::istringstream list(names ? names : "");
    for (std::string name; list >> name;) wanted.push_back(name);
    return wanted;
}

}  // namespace

void OpenPopups() {
    const std::vector<std::string> wanted = Wanted();
    LateGame game;
    // A player reaches a popup seconds after the town is shown, not in its first frames.
    game.Look(SecondsBeforeFirstTap);
    std::vector<std::pair<double, std::string>> times;
    for (const std::string& name : TemplateNames()) {
        if (!name.starts_with(Prefix) || std::ranges::count(NotOpened, name) > 0) continue;
        const std::string view = name.substr(Prefix.size());
        if (!wanted.empty() && std::ranges::count(wanted, view) == 0) continue;
        times.emplace_back(LongestOpeningFrame(game, view), view);
        game.Get<UIViewController>().HideAll();
        game.Frames(0.5f);
    }
    std::ranges::sort(times, std::greater());
    if (times.empty()) return;
    // One frame of the window's 60 a second.
    constexpr double Goal = 1000.0 / 60;
    Report("opening a popup for the first time, slowest", times[0].first, "ms", Goal);
    for (const auto& [ms, view] : std::span(times).first(std::min(SlowestShown, times.size())))
        Report("  " + view, ms, "ms");
    Report("  median of the views", times[times.size() / 2].first, "ms");
    Report("  views opened", static_cast<double>(times.size()), "");
    Report("  of them over the goal",
           static_cast<double>(std::ranges::count_if(times, [](auto& time) { return time.first > Goal; })), "");
}

}  // namespace orvale::bench
