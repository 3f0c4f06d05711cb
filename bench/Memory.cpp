#include "engine/scene/Memory.h"

#include <algorithm>
#include <vector>

#include "bench/Benchmarks.h"
#include "bench/LateGame.h"
#include "game/app/SceneLoad.h"
#include "game/foundation/GlobalVars.h"

namespace orvale::bench {
namespace {

/// The town, the board, the botanical garden's weekly pass, and the title.
void PlayRound(LateGame& game) {
    game.OpenBoard();
    game.Frames(0.1f);
    game.Back();
    // Back in town the game may offer something first (the VIP popup of a player who never paid).
    game.Frames(1.5f);
    game.CloseViews();
    // The season's own button leaves once its book is complete, which the late game's first round makes it: its
    // week's pass stays.
    game.Until("periodicalPassButton");
    game.Tap("periodicalPassButton");
    game.Frames(0.5f);
    game.Back();
    game.Frames(0.1f);
    SceneLoad::LoadScene(SceneName::StartScene);
    game.Frames(0.1f);
    // The title may ask which of two copies to keep, this device's or the one saved online: this device's.
    const auto asked = [&] { return game.Shown("userLocal") && game.Shown("buttonSelect"); };
    game.Until([&] { return asked() || Scenes::CurrentName() == SceneName::GameScene; }, "the town or a choice");
    if (asked()) {
        game.Tap("userLocal");
        game.Tap("buttonSelect");
    }
    game.Start();
    game.Settle();
    game.Frames(0.1f);
}

/// What is still held once the game's own periodic collection has run.
double HeldMb() {
    orvale::Memory::Collect();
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
    LateGame game;
    for (int round = 0; round < WarmUpRounds; ++round) PlayRound(game);
    const double before = HeldOver(game, Readings);
    for (int round = 0; round < Rounds - Readings; ++round) PlayRound(game);
    const double after = HeldOver(game, Readings);
    Report("memory, peak", PeakResidentMb(), "MB", 250);
    Report("  growth over 50 town-board-event-title rounds", 100 * (after - before) / before, "%", 1);
    Report("  held after them", after, "MB", 230);
}

}  // namespace orvale::bench
