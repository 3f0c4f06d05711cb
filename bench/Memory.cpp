#include "engine/scene/Memory.h"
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

}  // namespace

void Memory() {
    constexpr int WarmUpRounds = 3, Rounds = 50;
    LateGame game;
    for (int round = 0; round < WarmUpRounds; ++round) PlayRound(game);
    const double before = HeldMb();
    for (int round = 0; round < Rounds; ++round) PlayRound(game);
    const double after = HeldMb();
    Report("memory, peak", PeakResidentMb(), "MB", 250);
    Report("  growth over 50 town-board-event-title rounds", 100 * (after - before) / before, "%", 1);
    Report("  held after them", after, "MB", 230);
}

}  // namespace orvale::bench
