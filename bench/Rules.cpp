/*
 * Runs two benchmarks, each on a LateGame of its own: one times the board's fixed ticks and then a
 * catch-up after a long absence, the other sets the cost of a save beside that of its parts.
 * Repeated timings are reported by their median; the catch-up is timed once.
 */
#include "bench/Benchmarks.h"
#include "bench/LateGame.h"
#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "game/board/MergeBoardContent.h"
#include "game/board/MergeBoardController.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"

namespace orvale::bench {

void StepBoard() {
    constexpr int Steps = 20'000;
    constexpr TimeSpan Absence = TimeSpan::FromDays(30);
    LateGame game;
    game.OpenBoard();
    const Ref<MergeBoardContent> board = MergeBoardController::Instance->Board();

    Samples steps;
    for (int step = 0; step < Steps; ++step) steps.Add(TimeMs([&] { board->FixedTick(); }));
    // TimeMs gives milliseconds, so a median of 0.05 is reported as 50 us.
    Report("a fixed step of a full board", steps.Median() * 1000, "us", 50);

    // The clock jumps only after the steps are timed; the catch-up then gets the same span,
    // 2,592,000 seconds.
    Calendar::Jump(Absence);
    const auto catchUp = [&] { board->ItemContentManager().ProcessAllItem(Absence.TotalSeconds()); };
    Report("catching up 30 days", TimeMs(catchUp), "ms", 5);
}

void WriteSave() {
    constexpr int Saves = 100;
    LateGame game;
    UserData& user = game.Get<UserData>();
    Samples recording, writing;
    for (int save = 0; save < Saves; ++save) {
        // The two kinds of save alternate, so a slow spell of the machine falls on both.
        recording.Add(TimeMs([&] { UserProfileSaveController::Save(user, false); }));
        writing.Add(TimeMs([&] { UserProfileSaveController::Save(user, true); }));
    }
    // What the disk alone takes: a file of that size written and synced as the save is.
    const std::string bytes(user.Serialize().size(), 'x');
    Samples syncing;
    for (int save = 0; save < Saves; ++save) syncing.Add(TimeMs([&] { Files::Write(Paths::Data("sync.bin"), bytes); }));
    Report("writing the save, synced to the disk", writing.Median(), "ms", 2);
    // Each median is taken on its own, so the parts need not add up to the whole.
    Report("  of which turning it into text", recording.Median(), "ms");
    Report("  of which writing a file of its size, synced", syncing.Median(), "ms");
    Report("  its size", static_cast<double>(bytes.size()) / 1024, "kB");
}

}  // namespace orvale::bench
