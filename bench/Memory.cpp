#include "engine/scene/Memory.h"
#include "bench/Benchmarks.h"
#include "bench/LateGame.h"
#include "game/app/SceneLoad.h"
#include "game/foundation/GlobalVars.h"

namespace orvale::bench {
namespace {

/// The town, the board, the lemon grove's event board, and the title.
void PlayRound(LateGame& game) {
    game.OpenBoard();
    game.Frames(0.1f);
    game.Back();
    game.Until("lemonBoardButton");
    game.Tap("lemonBoardButton");
    game.Frames(0.5f);
    SceneLoad::LoadScene(SceneName::StartScene);
    game.Frames(0.1f);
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
    Report("  growth over 50 town-board-event-title rounds", 100 * (after - before) / before, "%", 5);
    Report("  held after them", after, "MB");
}

}  // namespace orvale::bench
