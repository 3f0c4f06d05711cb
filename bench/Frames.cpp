/*
 * Times frames while the pointer circles over the board or the town, and reads the processor load
 * of a game left alone. The drags step frame by frame through LateGame::DragAround and report
 * percentiles of its samples, while the idle readings hand control to the app's own loop until a
 * timer quits it. The board's drag is repeated over the same area in a scene of plain sprites, so
 * that the board's own share of the cost shows.
 */
#include "bench/Benchmarks.h"
#include "bench/LateGame.h"
#include "engine/base/Design.h"
#include "engine/base/Format.h"
#include "engine/scene/Input.h"
#include "engine/scene/Templates.h"
#include "game/board/design/ItemDesign.h"

namespace orvale::bench {
namespace {

constexpr int Laps = 10;
// Ten laps make 1200 samples, and the pointer goes 3 degrees round in each frame.
constexpr int FramesPerLap = 120;

/// What no board could be drawn faster than: 63 item sprites and nothing else, one of which follows the pointer.
Samples DragInBareScene(LateGame& game, const Rect& area) {
    constexpr int Columns = 7, Rows = 9, Cell = 140, Left = 50, Top = 400;
    std::string sprites;
    for (int at = 0; at < Columns * Rows; ++at) {
        sprites +=
            Format("Sprite {{ sprite: '{0}'; x: {1}; y: {2}; width: {3}; height: {3} }}\n",
                   Design::All<ItemDesign>()[at].Name, Left + at % Columns * Cell, Top + at / Columns * Cell, Cell);
    }
    DefineTemplate("BareBoard", "import Orvale\nNode { raycast: true\n" + sprites + "}");
    Scenes::LoadNow("BareBoard");
    // The last of the 63 sprites, `at` 62: column 6 and row 8, so x 890 and y 1520.
    const Ref<Node> dragged = Scenes::Root()->Children().back();
    Clock::EveryUpdate().Subscribe(dragged, [dragged] { dragged->SetPosition(Input::PointerPosition()); });
    game.Frames(1);
    return game.DragAround(area.Center(), area, Laps, FramesPerLap);
}

/// With ORVALE_BENCH_SHOTS, leaves a shot of what the window showed at the end in that folder as `shot`.
double IdlePercent(LateGame& game, std::string_view shot) {
    constexpr double SettleSeconds = 2, Seconds = 10;
    double wall = 0, processor = 0;
    // Both clocks are read at 2 s and again after the quit at 12 s, which keeps the start's work
    // out of the reading.
    Clock::After(AppScope(), SettleSeconds, [&] { wall = NowMs(), processor = ProcessorMs(); }, TimeKind::Real);
    Clock::After(AppScope(), SettleSeconds + Seconds, &Application::Quit, TimeKind::Real);
    game.App().Run();
    // A share of one core, summed over the threads: 200 ms of processor time in 10 s gives 2. It
    // is taken before the shot, whose work would count too.
    const double percent = 100 * (ProcessorMs() - processor) / (NowMs() - wall);
    if (const char* shots = std::getenv("ORVALE_BENCH_SHOTS")) game.Shot(std::string(shots) + "/" + std::string(shot));
    return percent;
}

}  // namespace

void DragOnBoard() {
    LateGame game;
    game.OpenBoard();
    game.Frames(1);
    const Vec2 corner = game.Locate("0,0"), opposite = game.Locate("6,8");
    const Rect area = Rect::Around((corner + opposite) / 2, opposite - corner);
    const Samples board = game.DragAround(game.Locate("3,4"), area, Laps, FramesPerLap);
    // This loads another scene into the same game, so the board has to be timed first.
    const Samples bare = DragInBareScene(game, area);
    Report("a frame while dragging on a full board, p99", board.Percentile(99), "ms", 4);
    Report("  median", board.Median(), "ms");
    Report("  median in a bare scene of 63 sprites", bare.Median(), "ms");
    Report("  ratio of the two", board.Median() / bare.Median(), "x", 3);
}

void PanTown() {
    LateGame game;
    game.Frames(1);
    const Vec2 window = game.App().WindowSize();
    const Samples frames = game.DragAround(window / 2, Rect::Around(window / 2, window * 0.9f), Laps, FramesPerLap);
    Report("a frame while panning the restored town, p99", frames.Percentile(99), "ms", 12);
    Report("  median", frames.Median(), "ms");
}

void Idle() {
    {
        LateGame game(Driver::Window::Real);
        game.OpenBoard();
        Report("an idle board in the real window", IdlePercent(game, "idle-board.png"), "%", 2);
    }
    LateGame game(Driver::Window::Real);
    Report("an idle town in the real window", IdlePercent(game, "idle-town.png"), "%", 2);
}

}  // namespace orvale::bench
