#include "engine/scene/Memory.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

#include "bench/Benchmarks.h"
#include "bench/LateGame.h"
#include "game/app/SceneLoad.h"
#include "game/foundation/GlobalVars.h"

namespace orvale::bench {
namespace {

/// With ORVALE_BENCH_MEMORY_PHASES set, what the process holds in each part of each round: the most that a thread
/// of its own saw, reading every millisecond, and what is held at the part's end, with the heap's free bytes and the
/// images and mapped files apart.
class Phases {
public:
    Phases() {
        if (!_on) return;
        _watch = std::thread([this] {
            while (!_done) {
                const double now = StatmMb();
                for (std::atomic<double>* most : {&_most, &_frameMost}) {
                    double seen = most->load();
                    while (now > seen && !most->compare_exchange_weak(seen, now)) {
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    Phases(const Phases&) = delete;
    Phases& operator=(const Phases&) = delete;
    ~Phases() {
        _done = true;
        if (_watch.joinable()) _watch.join();
    }

    /// Ends the part before, named when it began, and begins `name`.
    void Mark(const char* name) {
        if (!_on) return;
        if (_name) {
            const struct mallinfo2 heap = mallinfo2();
            double anonymous = 0, file = 0;
            std::ifstream rollup("/proc/self/smaps_rollup");
            for (std::string field; rollup >> field;) {
                double kb = 0;
                if (field == "Anonymous:" && rollup >> kb) anonymous = kb / 1024;
                if (field == "Rss:" && rollup >> kb) file = kb / 1024;
            }
            std::printf(
                "round %2d %-10s most %7.1f end %7.1f peak %7.1f anon %7.1f other %6.1f heap %7.1f free %6.1f "
                "mapped %6.1f\n",
                _round, _name, _most.load(), StatmMb(), PeakResidentMb(), anonymous, file - anonymous,
                static_cast<double>(heap.arena) / (1 << 20), static_cast<double>(heap.fordblks) / (1 << 20),
                static_cast<double>(heap.hblkhd) / (1 << 20));
            // With "frames", each frame's most and what it ended with, of the part's first frames.
            if (!_frames.empty()) {
                std::printf("   frames");
                double last = 0;
                for (size_t frame = 0; frame < _frames.size(); ++frame) {
                    const auto [most, end] = _frames[frame];
                    if (std::abs(most - last) + std::abs(end - last) < 0.5) continue;
                    std::printf(" %zu:%.1f/%.1f", frame, most, end);
                    last = end;
                }
                std::puts("");
            }
            _frames.clear();
            std::fflush(stdout);
        }
        _most = StatmMb();
        _name = name;
    }
    void NextRound() { ++_round; }
    /// At each frame's end, once the game is there.
    void FollowFrames() {
        if (!_on || std::string_view(std::getenv("ORVALE_BENCH_MEMORY_PHASES")) != "frames") return;
        Clock::Every(Phase::EndOfFrame).Subscribe(AppScope(), [this] {
            constexpr size_t MostFrames = 2000;
            if (_frames.size() < MostFrames) _frames.emplace_back(_frameMost.load(), StatmMb());
            _frameMost = StatmMb();
        });
    }

private:
    static double StatmMb() {
        static const double pageMb = static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
        std::ifstream statm("/proc/self/statm");
        long size = 0, resident = 0;
        statm >> size >> resident;
        return static_cast<double>(resident) * pageMb;
    }

    bool _on = std::getenv("ORVALE_BENCH_MEMORY_PHASES") != nullptr;
    std::atomic<bool> _done = false;
    std::atomic<double> _most = 0;
    std::atomic<double> _frameMost = 0;
    std::vector<std::pair<double, double>> _frames;
    const char* _name = nullptr;
    int _round = 0;
    std::thread _watch;
};

Phases& Watched() {
    static Phases phases;
    return phases;
}

/// The town, the board, the botanical garden's weekly pass, and the title.
void PlayRound(LateGame& game) {
    Phases& phases = Watched();
    phases.NextRound();
    phases.Mark("board");
    game.OpenBoard();
    game.Frames(0.1f);
    phases.Mark("town");
    game.Back();
    // Back in town the game may offer something first (the VIP popup of a player who never paid).
    game.Frames(1.5f);
    game.CloseViews();
    // The season's own button leaves once its book is complete, which the late game's first round makes it: its
    // week's pass stays.
    game.Until("periodicalPassButton");
    phases.Mark("pass");
    game.Tap("periodicalPassButton");
    game.Frames(0.5f);
    phases.Mark("town2");
    game.Back();
    game.Frames(0.1f);
    phases.Mark("title");
    SceneLoad::LoadScene(SceneName::StartScene);
    game.Frames(0.1f);
    // The title may ask which of two copies to keep, this device's or the one saved online: this device's.
    const auto asked = [&] { return game.Shown("userLocal") && game.Shown("buttonSelect"); };
    game.Until([&] { return asked() || Scenes::CurrentName() == SceneName::GameScene; }, "the town or a choice");
    if (asked()) {
        game.Tap("userLocal");
        game.Tap("buttonSelect");
    }
    phases.Mark("start");
    game.Start();
    game.Settle();
    game.Frames(0.1f);
    phases.Mark("held");
}

/// What is still held once the game's own periodic collection has run.
double HeldMb() {
    orvale::Memory::Collect();
    Watched().Mark("collected");
    return ResidentMb();
}

/// What is held after each of `rounds` more rounds, the median of them: what is held swings by up to a megabyte from
/// one round to the next, half of what the goal allows 50 rounds to add, so that one reading at each end measured
/// mostly where in its swing each fell.
double HeldOver(LateGame& game, int rounds) {
    std::vector<double> held;
    for (int round = 0; round < rounds; ++round) {
        PlayRound(game);
        held.push_back(HeldMb());
    }
    std::ranges::nth_element(held, held.begin() + rounds / 2);
    return held[rounds / 2];
}

}  // namespace

void Memory() {
    // The growth is counted from the 5th round to the 55th, each the median of the five rounds about it.
    constexpr int WarmUpRounds = 2, Rounds = 50, Readings = 5;
    Watched().Mark("late game");
    LateGame game;
    Watched().FollowFrames();
    for (int round = 0; round < WarmUpRounds; ++round) PlayRound(game);
    const double before = HeldOver(game, Readings);
    for (int round = 0; round < Rounds - Readings; ++round) PlayRound(game);
    const double after = HeldOver(game, Readings);
    Report("memory, peak", PeakResidentMb(), "MB", 250);
    Report("  growth over 50 town-board-event-title rounds", 100 * (after - before) / before, "%", 1);
    Report("  held after them", after, "MB", 230);
}

}  // namespace orvale::bench
