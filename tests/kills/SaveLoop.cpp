// The game, saving without end, for kill_test.py to kill. The coins count the saves.
// Prints the coins in the file, the coins that the game started with, and the coins of each finished save.

#include <cstdio>

#include "driver/Driver.h"
#include "engine/base/Calendar.h"
#include "game/data/UserData.h"
#include "game/data/UserProfileSaveController.h"
#include "game/data/UserProfileSaveServerController.h"

using namespace orvale;

namespace {

constexpr int SavesPerUpload = 5;

void Report(const char* what, int coins) {
    std::printf("%s %d\n", what, coins);
    std::fflush(stdout);
}

}  // namespace

int main() {
    Calendar::UseVirtual(DateTime::Now());
    Driver game;
    // Asked apart from the start, at which the server's copy could stand in for a lost file.
    const auto stored = UserProfileSaveController::Load(false);
    Report("file", stored ? stored->Gold.Value() : -1);
    game.Start();
    ReactiveInt& coins = game.Get<UserData>().Gold;
    Report("started", coins.Value());

    for (;;) {
        coins = coins.Value() + 1;
        if (!UserProfileSaveController::Instance->Save(true)) return 1;
        Report("saved", coins.Value());
        if (coins.Value() % SavesPerUpload == 0) UserProfileSaveServerController::Instance->SendToServer();
        game.App().Step();
    }
}
