#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>

#include "bench/Benchmarks.h"
#include "bench/LateGame.h"
#include "engine/core/Log.h"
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

/// ORVALE_BENCH_PERF="CONTROL ACK" names the two fifos of `perf record --control=fifo:CONTROL,ACK -D -1`, which then
/// samples only the frames ORVALE_BENCH_PERF_FRAMES="FIRST LAST" of each opening (0, the making's, and 1 by default),
/// and, where ORVALE_BENCH_PERF_VIEWS names some views between spaces, only theirs, in the whole sequence.
class Sampling {
public:
    Sampling() {
        const char* fifos = std::getenv("ORVALE_BENCH_PERF");
        if (!fifos) return;
        std::istringstream names(fifos);
        std::string control, ack;
        names >> control >> ack;
        _control = std::fopen(control.c_str(), "w");
        _ack = std::fopen(ack.c_str(), "r");
        std::istringstream frames(std::getenv("ORVALE_BENCH_PERF_FRAMES") ? std::getenv("ORVALE_BENCH_PERF_FRAMES")
                                                                          : "");
        frames >> _first >> _last;
        std::istringstream views(std::getenv("ORVALE_BENCH_PERF_VIEWS") ? std::getenv("ORVALE_BENCH_PERF_VIEWS") : "");
        for (std::string view; views >> view;) _views.push_back(view);
    }
    /// Before the frames of an opening of `view`.
    void Opening(const std::string& view) { _sampled = _views.empty() || std::ranges::count(_views, view) > 0; }
    /// Before frame `frame` of an opening, and after its last (`frame` past it).
    void At(int frame) {
        if (!_sampled) return;
        if (frame == _first) Tell("enable");
        if (frame == _last + 1) Tell("disable");
    }

private:
    void Tell(const char* what) {
        if (!_control || !_ack) return;
        std::fprintf(_control, "%s\n", what);
        std::fflush(_control);
        char reply[16];
        std::fgets(reply, sizeof reply, _ack);
    }

    std::FILE* _control = nullptr;
    std::FILE* _ack = nullptr;
    int _first = 0, _last = 1;
    std::vector<std::string> _views;
    bool _sampled = true;
};

/// The main thread's processor time in milliseconds, which a busy machine inflates less than the time that passes.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// With QT_LOGGING_RULES="qt.qml.gc.statistics=true;qt.qml.gc.allocatorStats=true", the script engine's collections
/// logged while a view opens, and the milliseconds that their marking and sweeping took.
struct Collections {
    Collections() {
        Log::Listen(AppScope(), [this](LogLevel, const std::string& line) {
            if (line.find("========== GC ==========") != std::string::npos) ++count;
            for (const char* phase : {"Marked object in ", "Sweeped object in "})
                if (const size_t at = line.find(phase); at != std::string::npos)
                    ms += std::atof(line.c_str() + at + std::strlen(phase)) / 1000;
        });
    }
    int count = 0;
    double ms = 0;
};

/// The milliseconds that the calling thread has waited, ready to run, for a processor: what a busy machine took.
double QueuedMs() {
    std::FILE* stats = std::fopen("/proc/thread-self/schedstat", "r");
    if (!stats) return 0;
    unsigned long long ran = 0, queued = 0;
    const bool read = std::fscanf(stats, "%llu %llu", &ran, &queued) == 2;
    std::fclose(stats);
    return read ? static_cast<double>(queued) / 1e6 : 0;
}

/// Some lists fill on the frame after they are shown. ORVALE_BENCH_POPUPS_FRAMES prints each opening's frames, the
/// making apart from the first frame's step (and the main thread's processor time in it), and each frame's step and
/// drawing (and in it the main thread's processor time, and the time it waited for a processor that the machine's
/// other work held: the rest it waited for the painters, the disk or the memory).
double LongestOpeningFrame(LateGame& game, const std::string& view) {
    constexpr int OpeningFrames = 30;
    static const bool print = std::getenv("ORVALE_BENCH_POPUPS_FRAMES") != nullptr;
    static Sampling sampling;
    static Collections collections;
    const Collections before = collections;
    std::ostringstream frames;
    frames.precision(1);
    frames << std::fixed << view;
    double longest = 0;
    sampling.Opening(view);
    for (int frame = 0; frame < OpeningFrames; ++frame) {
        sampling.At(frame);
        const double before = ThreadMs();
        const double making = frame == 0 ? TimeMs([&] { UIViewController::ShowView(view); }) : 0;
        const double makingCpu = ThreadMs() - before;
        const double step = TimeMs([&] { game.App().Step(); });
        const double drawnFrom = ThreadMs(), queuedFrom = QueuedMs();
        const double drawing = TimeMs([&] { game.App().Draw(); });
        const double drawingCpu = ThreadMs() - drawnFrom, drawingQueued = QueuedMs() - queuedFrom;
        longest = std::max(longest, making + step + drawing);
        if (frame == 0) frames << " made " << making << " (" << makingCpu << ")";
        frames << " " << frame << ":" << step << "+" << drawing << "(" << drawingCpu << "," << drawingQueued << ")";
    }
    sampling.At(OpeningFrames);
    if (collections.count > before.count)
        frames << " collected " << collections.count - before.count << " (" << collections.ms - before.ms << ")";
    if (print) std::fprintf(stderr, "%s, longest %.1f\n", frames.str().c_str(), longest);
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
